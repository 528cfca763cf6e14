// The main window as it starts: its controls, their places and looks, the
// menu tree, the locked state, and how the layout follows a resize.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "Form1Menu.h"
#include "support/FormHarness.h"
#include "support/Menus.h"
#include "support/PanelProbe.h"
#include "support/Text.h"

namespace {

LOGFONTW FontOf(HWND hwnd) {
  LOGFONTW font{};
  auto handle = reinterpret_cast<HFONT>(::SendMessageW(hwnd, WM_GETFONT, 0, 0));
  ::GetObjectW(handle, sizeof font, &font);
  return font;
}

std::string Describe(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right - r.left) + "x" +
         std::to_string(r.bottom - r.top);
}

std::string Describe(long left, long top, long width, long height) {
  return Describe(RECT{left, top, left + width, top + height});
}

class Form1Look : public testing::Test {
 protected:
  FormHarness harness;
  TForm1& form = harness.Form();

  bool AtDesignDensity() const { return form.Dpi() == 96; }
};

TEST_F(Form1Look, StartsLockedWithThePromptAndOnlyHelpUsable) {
  EXPECT_EQ(ClassNameOf(harness.Window()), L"TForm1");
  EXPECT_EQ(WindowText(harness.Window()), L"Ombrix ");
  EXPECT_TRUE(::IsWindowVisible(harness.Control(ControlId::Panel2)));
  EXPECT_TRUE(harness.ListLines().empty());

  HWND edit = harness.Control(ControlId::Edit1);
  EXPECT_EQ(WindowText(edit), L"              Введите пароль");
  EXPECT_EQ(WindowText(edit).size(), 28u);
  EXPECT_NE(::GetWindowLongPtrW(edit, GWL_STYLE) & ES_READONLY, 0);
  EXPECT_EQ(::SendMessageW(edit, EM_GETPASSWORDCHAR, 0, 0), 0) << "the prompt shows unmasked";
  EXPECT_EQ(FontOf(edit).lfHeight, -::MulDiv(13, form.Dpi(), 96));
  EXPECT_EQ(::GetFocus(), edit);
  EXPECT_NE(::GetWindowLongPtrW(harness.Window(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0)
      << "drops are accepted from the first showing";

  HMENU bar = ::GetMenu(harness.Window());
  ASSERT_EQ(::GetMenuItemCount(bar), 4);
  EXPECT_FALSE(MenuEnabled(bar, 0)) << "Файл";
  EXPECT_FALSE(MenuEnabled(bar, 1)) << "Список";
  EXPECT_TRUE(MenuEnabled(bar, 2)) << "Справка";
  EXPECT_FALSE(MenuEnabled(bar, 3)) << "Открыть";
}

TEST_F(Form1Look, MenuTreeHasItsCaptionsInOrderWithoutShortcuts) {
  struct Expected {
    const wchar_t* menu;
    std::vector<const wchar_t*> items;  // nullptr: a separator
  };
  const std::vector<Expected> expected{
      {L"Файл", {L"Открыть папку", L"Открыть файл", L"Скрыть - X", L"Показать - Z", L"Выход"}},
      {L"Список", {L"Сохранить ", L"Удалить - Delete", L"Удалить всё", L"Отменить изменения", L"Изменить пароль"}},
      {L"Справка", {}},
      {L"Открыть", {L"Открыть файл - B, Enter", L"Открыть папку с файлом - N", nullptr, L"Открыть папку - M, Enter"}},
  };
  HMENU bar = ::GetMenu(harness.Window());
  ASSERT_EQ(::GetMenuItemCount(bar), static_cast<int>(expected.size()));
  for (size_t m = 0; m < expected.size(); ++m) {
    SCOPED_TRACE(Utf8(expected[m].menu));
    EXPECT_EQ(MenuText(bar, static_cast<int>(m)), expected[m].menu);
    HMENU menu = ::GetSubMenu(bar, static_cast<int>(m));
    if (expected[m].items.empty()) {
      EXPECT_EQ(menu, nullptr) << "an item of the bar itself";
      EXPECT_EQ(::GetMenuItemID(bar, static_cast<int>(m)), MenuCommandId(CommandId::Help));
      continue;
    }
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(::GetMenuItemCount(menu), static_cast<int>(expected[m].items.size()));
    for (size_t i = 0; i < expected[m].items.size(); ++i) {
      const UINT state = ::GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
      if (expected[m].items[i] == nullptr) {
        EXPECT_NE(state & MF_SEPARATOR, 0u) << "item " << i;
        continue;
      }
      const std::wstring caption = MenuText(menu, static_cast<int>(i));
      EXPECT_EQ(caption, expected[m].items[i]);
      EXPECT_EQ(caption.find_first_of(L"\t&"), std::wstring::npos) << "no accelerator or mnemonic";
      EXPECT_FALSE(MenuEnabled(menu, static_cast<int>(i))) << Utf8(caption) << ": disabled while locked";
    }
  }
}

TEST_F(Form1Look, ControlsStandWhereTheDescriptionPutsThem) {
  if (!AtDesignDensity()) GTEST_SKIP() << "the pixel figures hold at 96 dpi only";
  EXPECT_EQ(ClientSize(harness.Window()).cx, 564);
  EXPECT_EQ(ClientSize(harness.Window()).cy, 372);

  struct Place {
    ControlId id;
    const char* name;
    long left, top, width, height;
  };
  const Place places[] = {
      {ControlId::ListBox1, "ListBox1", 4, 4, 564, 330}, {ControlId::Panel1, "Panel1", -96, 340, 664, 33},
      {ControlId::Panel6, "Panel6", 112, 4, 80, 25},     {ControlId::Panel7, "Panel7", 200, 4, 80, 25},
      {ControlId::Panel9, "Panel9", 298, 4, 80, 25},     {ControlId::Panel5, "Panel5", 396, 4, 80, 25},
      {ControlId::Panel8, "Panel8", 484, 4, 80, 25},     {ControlId::Panel4, "Panel4", 572, 4, 80, 25},
      {ControlId::Panel2, "Panel2", 4, 340, 564, 33},    {ControlId::Edit1, "Edit1", 4, 4, 457, 24},
      {ControlId::Panel3, "Panel3", 468, 4, 90, 25},
  };
  for (const Place& place : places) {
    EXPECT_EQ(Describe(RectInParent(harness.Control(place.id))),
              Describe(place.left, place.top, place.width, place.height))
        << place.name;
  }

  // Seen from the window, the buttons of the bar stand left to right.
  const ControlId buttons[] = {ControlId::Panel6, ControlId::Panel7, ControlId::Panel9,
                               ControlId::Panel5, ControlId::Panel8, ControlId::Panel4};
  const long windowX[] = {16, 104, 202, 300, 388, 476};
  for (size_t i = 0; i < 6; ++i) {
    RECT rect{};
    ::GetWindowRect(harness.Control(buttons[i]), &rect);
    ::MapWindowPoints(nullptr, harness.Window(), reinterpret_cast<POINT*>(&rect), 2);
    EXPECT_EQ(rect.left, windowX[i]) << "button " << i;
  }
}

TEST_F(Form1Look, EntryPanelCoversTheButtonBarWhileLocked) {
  for (ControlId button : {ControlId::Panel6, ControlId::Panel4}) {
    RECT rect{};
    ::GetWindowRect(harness.Control(button), &rect);
    POINT centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    ::ScreenToClient(harness.Window(), &centre);
    EXPECT_EQ(::ChildWindowFromPointEx(harness.Window(), centre, CWP_SKIPINVISIBLE), harness.Control(ControlId::Panel2));
  }
}

TEST_F(Form1Look, ListBoxFieldAndButtonsHaveTheirLooks) {
  HWND list = harness.Control(ControlId::ListBox1);
  const LONG_PTR style = ::GetWindowLongPtrW(list, GWL_STYLE);
  EXPECT_EQ(style & (LBS_SORT | LBS_MULTIPLESEL | LBS_EXTENDEDSEL), 0) << "one selection, unsorted";
  // The scroll bars' style bits come and go with the content, so they are
  // not checked here.
  EXPECT_NE(style & LBS_NOTIFY, 0);
  EXPECT_NE(style & LBS_NOINTEGRALHEIGHT, 0);
  EXPECT_NE(::GetWindowLongPtrW(list, GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
  EXPECT_EQ(::SendMessageW(list, LB_GETITEMHEIGHT, 0, 0), ::MulDiv(16, form.Dpi(), 96));

  struct FontCase {
    ControlId id;
    const char* name;
  };
  for (const FontCase& c : {FontCase{ControlId::ListBox1, "ListBox1"}, FontCase{ControlId::Edit1, "Edit1"}}) {
    const LOGFONTW font = FontOf(harness.Control(c.id));
    EXPECT_EQ(font.lfHeight, -::MulDiv(13, form.Dpi(), 96)) << c.name;
    EXPECT_EQ(font.lfCharSet, RUSSIAN_CHARSET) << c.name;
    EXPECT_STREQ(font.lfFaceName, L"MS Sans Serif") << c.name;
  }

  HWND edit = harness.Control(ControlId::Edit1);
  EXPECT_EQ(::SendMessageW(edit, EM_GETLIMITTEXT, 0, 0), 100);
  // The field asks its parent, the entry panel, for its colours, as a static
  // while read-only and as an edit afterwards.
  for (UINT ask : {UINT{WM_CTLCOLORSTATIC}, UINT{WM_CTLCOLOREDIT}}) {
    ScopedGetDC dc(edit);
    auto brush = reinterpret_cast<HBRUSH>(
        ::SendMessageW(harness.Control(ControlId::Panel2), ask, reinterpret_cast<WPARAM>(dc.Get()),
                       reinterpret_cast<LPARAM>(edit)));
    LOGBRUSH colour{};
    ASSERT_NE(::GetObjectW(brush, sizeof colour, &colour), 0) << ask;
    EXPECT_EQ(colour.lbColor, RGB(255, 255, 255)) << ask;
    EXPECT_EQ(::GetBkColor(dc.Get()), RGB(255, 255, 255)) << ask;
    EXPECT_EQ(::GetTextColor(dc.Get()), RGB(0, 0, 128)) << ask;
  }

  for (ControlId button : {ControlId::Panel3, ControlId::Panel4, ControlId::Panel5, ControlId::Panel6,
                           ControlId::Panel7, ControlId::Panel8, ControlId::Panel9}) {
    EXPECT_EQ(form.Panel(button).Outer(), BevelKind::Raised);
    EXPECT_EQ(form.Panel(button).Inner(), BevelKind::Space);
    EXPECT_EQ(::GetWindowLongPtrW(harness.Control(button), GWL_STYLE) & WS_TABSTOP, 0) << "no tab stop";
  }
  for (ControlId bar : {ControlId::Panel1, ControlId::Panel2}) {
    EXPECT_EQ(form.Panel(bar).Outer(), BevelKind::Raised);
    EXPECT_EQ(form.Panel(bar).Inner(), BevelKind::None);
  }

  EXPECT_NE(::GetClassLongPtrW(harness.Window(), GCLP_HICON), 0);
  EXPECT_NE(::GetClassLongPtrW(harness.Window(), GCLP_HICONSM), 0);
}

// Every tooltip window of this thread that `owner` owns.
std::vector<HWND> TooltipsOwnedBy(HWND owner) {
  struct Search {
    HWND owner;
    std::vector<HWND> found;
  } search{owner, {}};
  ::EnumThreadWindows(
      ::GetCurrentThreadId(),
      [](HWND hwnd, LPARAM data) -> BOOL {
        auto* search = reinterpret_cast<Search*>(data);
        if (ClassNameOf(hwnd) == TOOLTIPS_CLASSW && ::GetWindow(hwnd, GW_OWNER) == search->owner)
          search->found.push_back(hwnd);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

TEST_F(Form1Look, ButtonsShowTheirHintsThroughOneTooltip) {
  const std::vector<HWND> tooltips = TooltipsOwnedBy(harness.Window());
  ASSERT_EQ(tooltips.size(), 1u);
  HWND tooltip = tooltips.front();
  for (const ControlDescription& row : MainFormControls()) {
    SCOPED_TRACE(row.name);
    HWND control = harness.Control(row.id);
    if (std::wstring(row.hint).empty()) {
      EXPECT_EQ(panel_probe::FindTooltipOf(control), nullptr);
      continue;
    }
    EXPECT_EQ(panel_probe::FindTooltipOf(control), tooltip);
    EXPECT_EQ(panel_probe::HintOf(tooltip, control), row.hint);
  }

  // Открыть is the one button that shows while locked.
  HWND open = harness.Control(ControlId::Panel3);
  const POINT centre = CentreOf(open);
  const POINT away = panel_probe::OnScreen(harness.Control(ControlId::ListBox1), 40, 40);
  EXPECT_TRUE(panel_probe::TooltipShowsOnRest(tooltip, away, panel_probe::OnScreen(open, centre.x, centre.y)));
  TTTOOLINFOW current{};
  current.cbSize = TTTOOLINFOW_V2_SIZE;
  ASSERT_TRUE(::SendMessageW(tooltip, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&current)));
  EXPECT_EQ(current.uId, reinterpret_cast<UINT_PTR>(open));
}

// The window takes its colours and fonts from its description, so that
// editing a row of the table is what changes the screen.
TEST_F(Form1Look, ColoursAndFontsComeFromTheDescription) {
  const int bevel = ::MulDiv(kButtonBevelWidth, form.Dpi(), 96);
  for (const ControlDescription& row : MainFormControls()) {
    SCOPED_TRACE(row.name);
    HWND control = harness.Control(row.id);
    switch (row.kind) {
      case ControlKind::Bar:
      case ControlKind::Button: {
        const panel_probe::ClientImage image(control);
        // Just inside the bevel rings, left of any caption.
        EXPECT_EQ(image.At(2 * bevel + 1, image.Height() / 2), row.colour);
        break;
      }
      case ControlKind::Edit:
      case ControlKind::ListBox: {
        const LOGFONTW font = FontOf(control);
        EXPECT_EQ(font.lfHeight, -::MulDiv(DescriptionOf(row.font).designPixels, form.Dpi(), 96));
        EXPECT_STREQ(font.lfFaceName, DescriptionOf(row.font).face);
        if (row.colour == kSystemColour) break;
        ScopedGetDC dc(control);
        const UINT ask = row.kind == ControlKind::Edit ? WM_CTLCOLOREDIT : WM_CTLCOLORLISTBOX;
        auto brush = reinterpret_cast<HBRUSH>(::SendMessageW(::GetParent(control), ask,
                                                             reinterpret_cast<WPARAM>(dc.Get()),
                                                             reinterpret_cast<LPARAM>(control)));
        LOGBRUSH colour{};
        ASSERT_NE(::GetObjectW(brush, sizeof colour, &colour), 0);
        EXPECT_EQ(colour.lbColor, row.colour);
        EXPECT_EQ(::GetBkColor(dc.Get()), row.colour);
        EXPECT_EQ(::GetTextColor(dc.Get()), row.textColour);
        break;
      }
    }
  }
  harness.FirePromptTimer();
  const LOGFONTW password = FontOf(harness.Control(ControlId::Edit1));
  EXPECT_EQ(password.lfHeight, -::MulDiv(DescriptionOf(FontRole::Password).designPixels, form.Dpi(), 96));
}

TEST_F(Form1Look, BackgroundIsTheFormColour) {
  const SIZE client = ClientSize(harness.Window());
  ScopedGetDC screen(harness.Window());
  HDC memory = ::CreateCompatibleDC(screen.Get());
  ScopedGdiObject<HBITMAP> bitmap(::CreateCompatibleBitmap(screen.Get(), client.cx, client.cy));
  {
    ScopedSelect selected(memory, bitmap.Get());
    ::SendMessageW(harness.Window(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(memory), 0);
    EXPECT_EQ(::GetPixel(memory, 1, 1), RGB(0, 217, 217));
    EXPECT_EQ(::GetPixel(memory, client.cx - 1, client.cy - 1), RGB(0, 217, 217));
  }
  ::DeleteDC(memory);
}

TEST_F(Form1Look, OpensCentredAndRefusesToShrinkBelowItsMinimum) {
  RECT window{};
  ::GetWindowRect(harness.Window(), &window);
  const long width = window.right - window.left;
  const long height = window.bottom - window.top;
  std::cout << "outer size at creation: " << width << " x " << height << " at " << form.Dpi() << " dpi\n";
  EXPECT_NEAR((window.left + window.right) / 2, ::GetSystemMetrics(SM_CXSCREEN) / 2, 1);
  EXPECT_NEAR((window.top + window.bottom) / 2, ::GetSystemMetrics(SM_CYSCREEN) / 2, 1);

  MINMAXINFO info{};
  ::SendMessageW(harness.Window(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  // The window starts at its smallest size: the one that holds the design
  // client area (580 x 430 with the standard frame of Windows 10).
  EXPECT_EQ(info.ptMinTrackSize.x, width);
  EXPECT_EQ(info.ptMinTrackSize.y, height);
}

// Where each control stands in the window's client area of a given size,
// from its anchors: the list view and the entry panel reach 4 px beyond the
// right edge and the bars 1 px beyond the bottom at every size.
std::vector<std::pair<ControlId, RECT>> ExpectedLayout(SIZE c) {
  return {
      {ControlId::ListBox1, RECT{4, 4, c.cx + 4, c.cy - 38}},
      {ControlId::Panel1, RECT{c.cx - 660, c.cy - 32, c.cx + 4, c.cy + 1}},
      {ControlId::Panel6, RECT{c.cx - 548, c.cy - 28, c.cx - 468, c.cy - 3}},
      {ControlId::Panel4, RECT{c.cx - 88, c.cy - 28, c.cx - 8, c.cy - 3}},
      {ControlId::Panel2, RECT{4, c.cy - 32, c.cx + 4, c.cy + 1}},
      {ControlId::Edit1, RECT{8, c.cy - 28, c.cx - 99, c.cy - 4}},
      {ControlId::Panel3, RECT{c.cx - 92, c.cy - 28, c.cx - 2, c.cy - 3}},
  };
}

TEST_F(Form1Look, ResizingStretchesTheListAndKeepsTheButtonsAtTheRightAndBottom) {
  if (!AtDesignDensity()) GTEST_SKIP() << "the pixel figures hold at 96 dpi only";
  HWND window = harness.Window();
  RECT outer{};
  ::GetWindowRect(window, &outer);
  const SIZE grown{outer.right - outer.left + 200, outer.bottom - outer.top + 120};
  const SIZE smallest{580, 430};
  for (const SIZE& size : {grown, smallest}) {
    ::SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    harness.Pump();
    const SIZE client = ClientSize(window);
    SCOPED_TRACE("client " + std::to_string(client.cx) + "x" + std::to_string(client.cy));
    for (const auto& [id, expected] : ExpectedLayout(client)) {
      RECT rect{};
      ::GetWindowRect(harness.Control(id), &rect);
      ::MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
      EXPECT_EQ(Describe(rect), Describe(expected)) << DescriptionOf(id).name;
    }
  }
}

}  // namespace
