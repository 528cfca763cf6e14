// The main window as a screen reader sees it in-process through oleacc: each
// drawn button an accessible push button of its own in both window states,
// its default action pressing it through the same path as a click, refused
// where a click is refused; the password field named where the platform
// lets a program name a standard control.
#include <gtest/gtest.h>

#include <windows.h>
#include <oleacc.h>

#include <string>
#include <string_view>
#include <vector>

#include "expected/DesignValues.h"
#include "support/Accessible.h"
#include "support/DesignChecks.h"
#include "support/FormHarness.h"
#include "support/Text.h"

namespace {

const std::wstring kFolderMarker = L"  ПАПКА       ";
const std::wstring kHiddenFolderMarker = L"  ПАПКА СКРЫТА";
constexpr DWORD kSystemHidden = FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_HIDDEN;

// The published identities (MinGW's import libraries define some of them
// twice, so they are spelt out).
constexpr IID kAccPropServicesInterface{0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
constexpr GUID kNameProperty{0x608d3df8, 0x8128, 0x4aa7, {0xa4, 0x28, 0xf5, 0x5e, 0x49, 0x26, 0x72, 0x91}};
constexpr GUID kHelpProperty{0xc831e11f, 0x44db, 0x4a99, {0x97, 0x68, 0xcb, 0x8f, 0x97, 0x8b, 0x72, 0x31}};

namespace look = design::main_window;
const std::wstring kPress = look::kPressAction.wide;

// The drawn buttons of the design, each with the program's handle of it.
struct DesignButton {
  ControlId id;
  const look::Control* design;
  bool onEntryPanel() const { return std::string_view(design->parent) == "Panel2"; }
};

std::vector<DesignButton> DrawnButtons() {
  std::vector<DesignButton> buttons;
  for (const look::Control& control : look::kControls) {
    if (control.kind == look::Kind::Button) buttons.push_back({ControlIdOf(control.name), &control});
  }
  return buttons;
}

class Form1Accessible : public testing::Test {
 protected:
  FormHarness harness;

  std::wstring Photos() const { return harness.Folder() / L"Photos"; }
  bool Locked() const { return ::IsWindowVisible(harness.Control(ControlId::Panel2)) != FALSE; }

  // The open window with Photos listed, shown and selected.
  void OpenWithPhotos() {
    harness.Folder().MakeFolder(L"Photos");
    harness.Unlock("secret7");
    harness.Drop({Photos()});
    ASSERT_EQ(harness.ListLines(), std::vector<std::wstring>{Photos() + kFolderMarker});
  }

  // A later run of the program: locked, with Photos saved in the list file and
  // the password typed (not yet entered).
  void LockedWithASavedList() {
    OpenWithPhotos();
    harness.PressKey(VK_F5);
    harness.Restart();
    harness.FirePromptTimer();
    harness.TypeKeys("secret7");
    ASSERT_TRUE(Locked());
  }

  // Asks for the default action as a screen reader does; the answer comes
  // before the press runs, which the pump then lets happen.
  HRESULT DefaultAction(ControlId button) {
    ComRef<IAccessible> object = AccessibleOf(harness.Control(button));
    if (!object) return E_NOINTERFACE;
    return object->accDoDefaultAction(Self());
  }
};

TEST_F(Form1Accessible, EachDrawnButtonIsAPushButtonWithItsCaptionHintAndPlaceUnavailableWhileItCannotAct) {
  harness.Folder().MakeFolder(L"Photos");
  const int dpi = harness.Form().Dpi();
  ASSERT_EQ(DrawnButtons().size(), 7u) << "Panel3 to Panel9";
  for (const bool open : {false, true}) {
    if (open) harness.Unlock("secret7");
    ASSERT_EQ(Locked(), !open);
    for (const DesignButton& button : DrawnButtons()) {
      SCOPED_TRACE(std::string(open ? "open" : "locked") + ", " + button.design->name);
      HWND hwnd = harness.Control(button.id);
      const ReadAccessible read = ReadClientObject(hwnd);
      ASSERT_EQ(read.found, S_OK);
      EXPECT_EQ(read.role, ROLE_SYSTEM_PUSHBUTTON);
      EXPECT_EQ(read.name, button.design->caption.wide);
      EXPECT_EQ(read.description, button.design->hint.wide);
      EXPECT_EQ(read.defaultAction, kPress);
      // The entry panel covers the bar while locked and hides with the
      // Открыть button when open. Never focusable: no button is a Tab stop.
      const bool acts = button.onEntryPanel() != open;
      const LONG expected = acts ? 0 : button.onEntryPanel() ? STATE_SYSTEM_UNAVAILABLE | STATE_SYSTEM_INVISIBLE
                                                             : STATE_SYSTEM_UNAVAILABLE;
      EXPECT_EQ(StateNames(read.state), StateNames(expected));
      RECT onScreen{};
      ::GetWindowRect(hwnd, &onScreen);
      EXPECT_TRUE(::EqualRect(&read.location, &onScreen))
          << read.location.left << "," << read.location.top << " " << read.location.right - read.location.left << "x"
          << read.location.bottom - read.location.top;
      EXPECT_EQ(read.location.right - read.location.left, ::MulDiv(button.design->box.width, dpi, 96));
      EXPECT_EQ(read.location.bottom - read.location.top, ::MulDiv(button.design->box.height, dpi, 96));
    }
  }
}

TEST_F(Form1Accessible, TheBarsThatHoldTheButtonsAreNoButtons) {
  for (ControlId bar : {ControlId::Panel1, ControlId::Panel2}) {
    const ReadAccessible read = ReadClientObject(harness.Control(bar));
    ASSERT_EQ(read.found, S_OK);
    EXPECT_NE(read.role, ROLE_SYSTEM_PUSHBUTTON) << static_cast<int>(bar);
    EXPECT_EQ(read.defaultAction, L"") << static_cast<int>(bar);
  }
}

TEST_F(Form1Accessible, TheDefaultActionRunsWhatAClickRunsOnceTheCallerHasItsAnswer) {
  OpenWithPhotos();
  const struct {
    ControlId button;
    const char* label;
    bool hidden;
  } presses[] = {{ControlId::Panel7, "СКРЫТЬ", true}, {ControlId::Panel6, "ПОКАЗАТЬ", false}};
  for (const auto& press : presses) {
    SCOPED_TRACE(press.label);
    ASSERT_EQ(DefaultAction(press.button), S_OK);
    harness.Pump();
    EXPECT_EQ((AttributesOf(Photos()) & kSystemHidden) == kSystemHidden, press.hidden);
    EXPECT_EQ(harness.ListLines(),
              std::vector<std::wstring>{Photos() + (press.hidden ? kHiddenFolderMarker : kFolderMarker)});
  }
  EXPECT_EQ(harness.Form().Panel(ControlId::Panel7).Inner(), BevelKind::Space) << "the pressed look is undone";

  // A command that opens a box must not hold the screen reader up.
  ::SendMessageW(harness.Control(ControlId::ListBox1), LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
  ASSERT_EQ(DefaultAction(ControlId::Panel7), S_OK);
  EXPECT_TRUE(harness.Catcher().Windows().empty()) << "the box came before the answer";
  harness.Pump();
  EXPECT_EQ(harness.Catcher().Messages(), std::vector<std::wstring>{design::messages::kChooseARow.wide});

  harness.Catcher().Clear();
  ASSERT_EQ(DefaultAction(ControlId::Panel5), S_OK);  // УДАЛИТЬ, with no row selected
  harness.Pump();
  EXPECT_EQ(harness.Catcher().Messages(), std::vector<std::wstring>{design::messages::kChooseARow.wide});
}

TEST_F(Form1Accessible, TheDefaultActionDoesNothingWhereAClickCannotAct) {
  LockedWithASavedList();
  const std::string listFile = ReadWholeFile(harness.ListFile());
  const std::string passwordFile = ReadWholeFile(harness.PasswordFile());
  const DWORD photos = AttributesOf(Photos());
  auto expectNothingDone = [&](bool locked) {
    EXPECT_TRUE(harness.Catcher().Windows().empty()) << "no box, no dialog";
    EXPECT_EQ(Locked(), locked);
    EXPECT_EQ(ReadWholeFile(harness.ListFile()), listFile);
    EXPECT_EQ(ReadWholeFile(harness.PasswordFile()), passwordFile);
    EXPECT_EQ(AttributesOf(Photos()), photos);
  };

  for (const DesignButton& button : DrawnButtons()) {
    if (button.onEntryPanel()) continue;
    SCOPED_TRACE(std::string("locked, ") + button.design->name);
    ASSERT_EQ(DefaultAction(button.id), S_OK);
    harness.Pump();
    expectNothingDone(true);
    EXPECT_TRUE(harness.ListLines().empty());
  }

  // The one button that acts while locked: the typed password opens the list.
  ASSERT_EQ(DefaultAction(ControlId::Panel3), S_OK);
  harness.Pump();
  ASSERT_FALSE(Locked());
  ASSERT_EQ(harness.ListLines(), std::vector<std::wstring>{Photos() + kFolderMarker});

  // Open, the unlock acts no more: no second load, no second pass.
  ::SendMessageW(harness.Control(ControlId::ListBox1), LB_DELETESTRING, 0, 0);
  ASSERT_EQ(DefaultAction(ControlId::Panel3), S_OK);
  harness.Pump();
  expectNothingDone(false);
  EXPECT_TRUE(harness.ListLines().empty()) << "the list was not loaded again";
}

TEST_F(Form1Accessible, AnObjectHeldPastItsWindowAnswersNothingAndPressesNothing) {
  ComRef<IAccessible> object = AccessibleOf(harness.Control(ControlId::Panel3));
  ASSERT_TRUE(object);
  harness.Restart();
  BSTR name = nullptr;
  EXPECT_EQ(object->get_accName(Self(), &name), RPC_E_DISCONNECTED);
  EXPECT_EQ(name, nullptr);
  EXPECT_EQ(object->accDoDefaultAction(Self()), RPC_E_DISCONNECTED);
}

// A fake of the platform's annotation service that records what it is told.
class RecordingAnnotations : public IAccPropServices {
 public:
  struct Text {
    HWND hwnd;
    DWORD object;
    DWORD child;
    GUID property;
    std::wstring text;
  };
  std::vector<Text> set;
  std::vector<HWND> cleared;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override {
    if (id == __uuidof(IUnknown) || id == kAccPropServicesInterface) {
      *out = this;
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  // Lives on the test's stack; the count only has to balance.
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
  ULONG STDMETHODCALLTYPE Release() override { return --references; }

  HRESULT STDMETHODCALLTYPE SetHwndPropStr(HWND hwnd, DWORD object, DWORD child, MSAAPROPID property,
                                           LPCWSTR text) override {
    set.push_back({hwnd, object, child, property, text});
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE ClearHwndProps(HWND hwnd, DWORD, DWORD, const MSAAPROPID*, int) override {
    cleared.push_back(hwnd);
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE SetPropValue(const BYTE*, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetPropServer(const BYTE*, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                          AnnoScope) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE ClearProps(const BYTE*, DWORD, const MSAAPROPID*, int) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetHwndProp(HWND, DWORD, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetHwndPropServer(HWND, DWORD, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                              AnnoScope) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE ComposeHwndIdentityString(HWND, DWORD, DWORD, BYTE**, DWORD*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE DecomposeHwndIdentityString(const BYTE*, DWORD, HWND*, DWORD*, DWORD*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE SetHmenuProp(HMENU, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetHmenuPropStr(HMENU, DWORD, MSAAPROPID, LPCWSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetHmenuPropServer(HMENU, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                               AnnoScope) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE ClearHmenuProps(HMENU, DWORD, const MSAAPROPID*, int) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE ComposeHmenuIdentityString(HMENU, DWORD, BYTE**, DWORD*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE DecomposeHmenuIdentityString(const BYTE*, DWORD, HMENU*, DWORD*) override {
    return E_NOTIMPL;
  }

  ULONG references = 1;
};

// Wine's service refuses every annotation (E_NOTIMPL), so what the window
// asks of the service is read from a fake in its place.
TEST(Form1AccessibleNames, ThePasswordFieldIsNamedAndTheNamesGoWithTheWindow) {
  RecordingAnnotations annotations;
  HWND edit = nullptr;
  {
    FormHarness harness;
    edit = harness.Control(ControlId::Edit1);
    annotations.AddRef();
    harness.Form().ReplaceAccessibleNames(ComRef<IAccPropServices>::Adopt(&annotations));
    ASSERT_EQ(annotations.set.size(), 2u);
    for (const auto& text : annotations.set) {
      EXPECT_EQ(text.hwnd, edit);
      EXPECT_EQ(text.object, static_cast<DWORD>(OBJID_CLIENT));
      EXPECT_EQ(text.child, static_cast<DWORD>(CHILDID_SELF));
    }
    EXPECT_TRUE(annotations.set[0].property == kNameProperty);
    EXPECT_EQ(annotations.set[0].text, design::main_window::kPasswordFieldName.wide);
    EXPECT_TRUE(annotations.set[1].property == kHelpProperty);
    EXPECT_EQ(annotations.set[1].text, design::main_window::kPasswordFieldHelp.wide);
    EXPECT_TRUE(annotations.cleared.empty());
  }
  EXPECT_EQ(annotations.cleared, std::vector<HWND>{edit}) << "a later window with the same handle is not named";
  EXPECT_EQ(annotations.references, 1u);
}

}  // namespace
