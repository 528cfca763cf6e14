#include "platform/win32/Win32ListView.h"

#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/ListText.h"
#include "platform/win32/Cp1251.h"
#include "platform/win32/ScopedWin.h"

namespace {

// Turns drawing off for one scope and back on at its end, also when a row
// cannot be added: thousands of rows then cost one repaint, not thousands.
class RedrawOff {
 public:
  explicit RedrawOff(HWND window) : window_(window) { ::SendMessageW(window_, WM_SETREDRAW, FALSE, 0); }
  ~RedrawOff() {
    ::SendMessageW(window_, WM_SETREDRAW, TRUE, 0);
    // Nothing to do if the repaint cannot be queued: the next one draws all.
    ::InvalidateRect(window_, nullptr, TRUE);
  }
  RedrawOff(const RedrawOff&) = delete;
  RedrawOff& operator=(const RedrawOff&) = delete;

 private:
  HWND window_;
};

void CheckAdded(LRESULT result) {
  if (result == LB_ERR || result == LB_ERRSPACE) throw std::runtime_error("the list box cannot take another row");
}

}  // namespace

LRESULT Win32ListView::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::SendMessageW(listBox_, message, wParam, lParam);
}

void Win32ListView::CheckIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(Send(LB_GETCOUNT))) throw std::out_of_range("no such list row");
}

void Win32ListView::Insert(int index, const std::string& text) {
  const std::wstring wide = Widen(text);
  CheckAdded(Send(LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(wide.c_str())));
}

int Win32ListView::Count() { return static_cast<int>(Send(LB_GETCOUNT)); }

std::string Win32ListView::Line(int index) {
  CheckIndex(index);
  const LRESULT length = Send(LB_GETTEXTLEN, static_cast<WPARAM>(index));
  if (length == LB_ERR) throw std::out_of_range("no such list row");
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const LRESULT copied = Send(LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  if (copied == LB_ERR) throw std::out_of_range("no such list row");
  text.resize(static_cast<size_t>(copied));
  // Every row went in through Widen, so it always narrows back exactly.
  return NarrowLossy(text);
}

void Win32ListView::SetLine(int index, const std::string& text) {
  CheckIndex(index);
  // One row takes the place of one row, so whichever row was selected, and
  // the first row in view, stay the same by index.
  const int selected = Selected();
  const LRESULT top = Send(LB_GETTOPINDEX);
  RedrawOff quiet(listBox_);
  Send(LB_DELETESTRING, static_cast<WPARAM>(index));
  Insert(index, text);
  if (selected >= 0) Send(LB_SETCURSEL, static_cast<WPARAM>(selected));
  Send(LB_SETTOPINDEX, static_cast<WPARAM>(top));
}

void Win32ListView::Append(const std::string& text) {
  const std::wstring wide = Widen(text);
  CheckAdded(Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str())));
}

void Win32ListView::Delete(int index) {
  CheckIndex(index);
  Send(LB_DELETESTRING, static_cast<WPARAM>(index));
}

void Win32ListView::Clear() { Send(LB_RESETCONTENT); }

std::string Win32ListView::Text() {
  std::vector<std::string> lines;
  const int count = Count();
  lines.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) lines.push_back(Line(i));
  return JoinListText(lines);
}

void Win32ListView::SetText(const std::string& text) {
  const std::vector<std::string> lines = SplitListText(text);
  RedrawOff quiet(listBox_);
  Send(LB_RESETCONTENT);
  // Reserving room first spares the list box a reallocation per row; it only
  // speeds things up, so its result does not matter.
  Send(LB_INITSTORAGE, lines.size(), static_cast<LPARAM>(text.size() * sizeof(wchar_t)));
  for (const std::string& line : lines) Append(line);
}

int Win32ListView::Selected() { return static_cast<int>(Send(LB_GETCURSEL)); }

void Win32ListView::Select(int index) {
  CheckIndex(index);
  Send(LB_SETCURSEL, static_cast<WPARAM>(index));
}

int Win32ListView::TextWidth(const std::string& text) {
  if (text.empty()) return 0;
  const std::wstring wide = Widen(text);
  ScopedGetDC screen(nullptr);
  if (screen.Get() == nullptr) throw std::runtime_error("no screen device context to measure text");
  // Without a measuring font, the font the list box draws with is the next best.
  HFONT font = font_ != nullptr ? font_ : reinterpret_cast<HFONT>(Send(WM_GETFONT));
  std::optional<ScopedSelect> selected;
  if (font != nullptr) selected.emplace(screen.Get(), font);
  SIZE size{};
  if (!::GetTextExtentPoint32W(screen.Get(), wide.c_str(), static_cast<int>(wide.size()), &size)) {
    throw std::runtime_error("GetTextExtentPoint32W failed");
  }
  return size.cx;
}

void Win32ListView::SetHorizontalExtent(int pixels) {
  Send(LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(pixels > 0 ? pixels : 0));
}

void Win32ListView::Focus() {
  // SetFocus returns the window that had the focus before; not needed here.
  ::SetFocus(listBox_);
}
