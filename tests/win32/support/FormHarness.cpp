/*
 * Runs the real form on the test's thread and plays the user. Most input is posted to a window and
 * then pumped, while keys are handed to Deliver directly; both end in ProcessMessage as long as
 * the form exists. A message box opened on the way runs its own loop inside Pump, where the
 * catcher's timer answers it, so an input method returns after the box is gone. Calls belong on
 * the thread that made the harness, since focus, key state and message queue are per thread.
 */
#include "support/FormHarness.h"

#include <commctrl.h>
#include <ole2.h>
#include <shlobj.h>

#include <cctype>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "MessageLoop.h"

namespace {

// Changes this thread's key table, not the keyboard itself. The table is read first so that other
// keys and toggles keep their state, and the general and left-hand codes are set together so that
// a query for either agrees.
void SetModifierState(unsigned modifiers) {
  BYTE keys[256] = {};
  ::GetKeyboardState(keys);
  auto set = [&](int key, bool down) { keys[key] = down ? 0x80 : 0; };
  set(VK_SHIFT, modifiers & FormHarness::kShift);
  set(VK_LSHIFT, modifiers & FormHarness::kShift);
  set(VK_CONTROL, modifiers & FormHarness::kControl);
  set(VK_LCONTROL, modifiers & FormHarness::kControl);
  set(VK_MENU, modifiers & FormHarness::kAlt);
  set(VK_LMENU, modifiers & FormHarness::kAlt);
  ::SetKeyboardState(keys);
}

// Builds the lParam of a key message: repeat count 1 in the low word, the scan code from bit 16,
// Alt held in bit 29, and for a release bits 30 and 31 (was down, is going up). With scan code
// 0x1C a press gives 0x001C0001 and a release 0xC01C0001.
LPARAM KeyData(WORD virtualKey, bool alt, bool up) {
  const UINT scan = ::MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC);
  LPARAM data = 1 | (static_cast<LPARAM>(scan & 0xFF) << 16);
  if (alt) data |= LPARAM{1} << 29;
  if (up) data |= (LPARAM{1} << 30) | (LPARAM{1} << 31);
  return data;
}

}  // namespace

// OLE is initialised before the body runs, so it is ready when Start creates the form.
FormHarness::FormHarness() : ole_(::OleInitialize(nullptr)) {
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
  ::InitCommonControlsEx(&controls);
  Start();
}

void FormHarness::Start() {
  form_ = std::make_unique<TForm1>(::GetModuleHandleW(nullptr));
  form_->Show(SW_SHOWNORMAL);
  Pump();
}

void FormHarness::Restart() {
  // The old form must be gone before Start makes the next one; assigning over it would build the
  // new form first. The Pump between them clears what the old window left in the queue.
  form_.reset();
  Pump();
  Start();
}

void FormHarness::Close() {
  ::PostMessageW(Window(), WM_CLOSE, 0, 0);
  Pump();
}

FormHarness::~FormHarness() {
  // Destroyed by hand because members are destroyed only after this body, when OLE would already
  // be shut down.
  form_.reset();
  Pump();
  SetModifierState(kNone);
  if (SUCCEEDED(ole_)) ::OleUninitialize();
}

void FormHarness::Deliver(MSG message) {
  // Messages for other windows of the thread can still arrive once the form is gone; they take the
  // plain route.
  if (form_ && form_->Exists()) {
    ProcessMessage(*form_, message);
  } else {
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
}

void FormHarness::Pump() {
  MSG message{};
  while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    // A quit message is dropped, not obeyed, so that closing the form does not cut the pumping
    // short.
    if (message.message == WM_QUIT) continue;
    Deliver(message);
  }
}

bool FormHarness::PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // The condition is tested before the clock, so one that already holds succeeds without pumping.
  // The limit is looked at only between rounds, and a long Pump may overrun it.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    Pump();
    // Wakes for the next message or after a short while, whichever comes first.
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
  return true;
}

void FormHarness::FirePromptTimer() {
  ::PostMessageW(Window(), WM_TIMER, TForm1::kTimer1, 0);
  Pump();
}

void FormHarness::SendKey(UINT message, WORD virtualKey, bool alt) {
  HWND target = ::GetFocus();
  if (target == nullptr || !form_->Exists()) target = Window();
  if (target == nullptr) return;
  const bool up = message == WM_KEYUP || message == WM_SYSKEYUP;
  // Delivered directly, not posted, so that it is handled under the key state just set and ahead
  // of anything queued. The Pump afterwards runs the messages it gave rise to.
  Deliver(MSG{target, message, virtualKey, KeyData(virtualKey, alt, up), static_cast<DWORD>(::GetMessageTime()), {}});
  Pump();
}

void FormHarness::PressKey(WORD virtualKey, unsigned modifiers) {
  const bool alt = (modifiers & kAlt) != 0;
  // Held Shift and Ctrl show only in the keyboard state; Alt also comes as
  // its own key-down and key-up around the chord, as from the keyboard.
  SetModifierState(modifiers & ~kAlt);
  if (alt) {
    SetModifierState(modifiers);
    SendKey(WM_SYSKEYDOWN, VK_MENU, true);
  }
  SendKey(alt ? WM_SYSKEYDOWN : WM_KEYDOWN, virtualKey, alt);
  // Alt is let go first, as X delivers a chord typed at speed; the key's own
  // release then comes as a plain key-up.
  SetModifierState(modifiers & ~kAlt);
  // The key may have closed the window, so its existence is checked again before each release.
  if (alt && form_->Exists()) SendKey(WM_KEYUP, VK_MENU, false);
  if (form_->Exists()) SendKey(WM_KEYUP, virtualKey, false);
  SetModifierState(kNone);
}

void FormHarness::TypeKeys(const std::string& keys) {
  for (char key : keys) {
    // The virtual-key codes of letters and digits equal their upper-case ASCII codes: 'a' becomes
    // 0x41, the A key. The cast keeps a negative char from reaching toupper.
    const int upper = std::toupper(static_cast<unsigned char>(key));
    if (!std::isalnum(upper)) throw std::invalid_argument("TypeKeys takes letters and digits");
    PressKey(static_cast<WORD>(upper));
  }
}

void FormHarness::Unlock(const std::string& password) {
  FirePromptTimer();
  TypeKeys(password);
  PressKey(VK_RETURN);
}

void FormHarness::MenuCommand(UINT command) {
  ::PostMessageW(Window(), WM_COMMAND, MAKEWPARAM(command, 0), 0);
  Pump();
}

void FormHarness::PressLeft(ControlId button, POINT at) {
  ::PostMessageW(Control(button), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  Pump();
}

void FormHarness::ReleaseLeft(ControlId button, POINT at) {
  // With the mouse captured the release goes to the button wherever it is.
  ::PostMessageW(Control(button), WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
  Pump();
}

void FormHarness::Click(ControlId button, POINT down, POINT up) {
  PressLeft(button, down);
  ReleaseLeft(button, up);
}

void FormHarness::Click(ControlId button) {
  const SIZE size = ClientSize(Control(button));
  const POINT centre{size.cx / 2, size.cy / 2};
  Click(button, centre, centre);
}

void FormHarness::Drop(const std::vector<std::wstring>& names) {
  // Starts at 1 for the null that ends the list; each name adds its own null. "a" and "bc" need 1
  // + 2 + 3 = 6 characters.
  size_t characters = 1;
  for (const std::wstring& name : names) characters += name.size() + 1;
  const size_t bytes = sizeof(DROPFILES) + characters * sizeof(wchar_t);
  HGLOBAL memory = ::GlobalAlloc(GHND, bytes);
  if (memory == nullptr) throw std::runtime_error("GlobalAlloc failed");
  auto* header = static_cast<DROPFILES*>(::GlobalLock(memory));
  header->pFiles = sizeof(DROPFILES);
  header->fWide = TRUE;
  auto* text = reinterpret_cast<wchar_t*>(reinterpret_cast<BYTE*>(header) + sizeof(DROPFILES));
  for (const std::wstring& name : names) {
    std::memcpy(text, name.c_str(), (name.size() + 1) * sizeof(wchar_t));
    text += name.size() + 1;
  }
  *text = L'\0';
  ::GlobalUnlock(memory);
  // The window's DragFinish frees the memory.
  ::PostMessageW(Window(), WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0);
  Pump();
}

std::vector<std::wstring> FormHarness::ListLines() const {
  HWND list = Control(ControlId::ListBox1);
  const LRESULT count = ::SendMessageW(list, LB_GETCOUNT, 0, 0);
  std::vector<std::wstring> lines;
  for (LRESULT i = 0; i < count; ++i) {
    const LRESULT length = ::SendMessageW(list, LB_GETTEXTLEN, i, 0);
    // LB_GETTEXT also writes a terminating null, which LB_GETTEXTLEN does not count; the resize
    // below cuts it off.
    std::wstring line(static_cast<size_t>(length) + 1, L'\0');
    ::SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(line.data()));
    line.resize(static_cast<size_t>(length));
    lines.push_back(line);
  }
  return lines;
}

// Gives LB_ERR (-1) when no line is selected.
int FormHarness::ListSelection() const {
  return static_cast<int>(::SendMessageW(Control(ControlId::ListBox1), LB_GETCURSEL, 0, 0));
}

RECT RectInParent(HWND hwnd) {
  RECT rect{};
  ::GetWindowRect(hwnd, &rect);
  ::MapWindowPoints(nullptr, ::GetParent(hwnd), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

SIZE ClientSize(HWND hwnd) {
  RECT rect{};
  ::GetClientRect(hwnd, &rect);
  // A client rectangle starts at 0,0, so its right and bottom are the size.
  return SIZE{rect.right, rect.bottom};
}

POINT CentreOf(HWND hwnd) {
  const SIZE size = ClientSize(hwnd);
  return POINT{size.cx / 2, size.cy / 2};
}
