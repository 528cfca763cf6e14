#include "win32/Win32ListView.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/ListText.h"
#include "texts/Texts.h"
#include "win32/Cp1251.h"
#include "win32/ScopedWin.h"

namespace {

void CheckAdded(LRESULT result) {
  if (result == LB_ERR || result == LB_ERRSPACE) throw std::runtime_error(kListBoxFull);
}

// The screen with the measuring font selected, for as many texts as needed.
class Measurer {
 public:
  explicit Measurer(HFONT font) {
    if (screen_.Get() == nullptr) throw std::runtime_error(kNoScreenToMeasure);
    if (font != nullptr) selected_.emplace(screen_.Get(), font);
  }
  int Width(std::wstring_view text) const {
    if (text.empty()) return 0;
    SIZE size{};
    if (!::GetTextExtentPoint32W(screen_.Get(), text.data(), static_cast<int>(text.size()), &size))
      throw std::runtime_error(CallFailedText("GetTextExtentPoint32W"));
    return size.cx;
  }

 private:
  ScopedGetDC screen_{nullptr};
  std::optional<ScopedSelect> selected_;
};

}  // namespace

LRESULT Win32ListView::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::SendMessageW(listBox_, message, wParam, lParam);
}

void Win32ListView::CheckIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(Send(LB_GETCOUNT))) throw std::out_of_range(kNoSuchRow);
}

void Win32ListView::Insert(int index, const std::string& text) {
  const std::wstring wide = Widen(text);
  CheckAdded(Send(LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(wide.c_str())));
}

void Win32ListView::ReadRow(int index, std::wstring& text) const {
  // An index past the end (or below 0) has no length.
  const LRESULT length = Send(LB_GETTEXTLEN, static_cast<WPARAM>(index));
  if (length == LB_ERR) throw std::out_of_range(kNoSuchRow);
  text.resize(static_cast<size_t>(length) + 1);
  const LRESULT copied = Send(LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  if (copied == LB_ERR) throw std::out_of_range(kNoSuchRow);
  text.resize(static_cast<size_t>(copied));
}

void Win32ListView::AddRow(const std::wstring& text) const {
  CheckAdded(Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
}

int Win32ListView::Count() { return static_cast<int>(Send(LB_GETCOUNT)); }

std::string Win32ListView::Line(int index) {
  std::wstring text;
  ReadRow(index, text);
  // Every row went in through Widen, so it always narrows back exactly.
  return NarrowLossy(text);
}

void Win32ListView::SetLine(int index, const std::string& text) {
  CheckIndex(index);
  // One row takes the place of one row, so whichever row was selected, and
  // the first row in view, stay the same by index.
  const int selected = Selected();
  const LRESULT top = Send(LB_GETTOPINDEX);
  ListUpdate quiet(*this);
  // The new row goes in before the old one leaves: a list box out of room
  // then refuses it with the old row, and so the entry, still in place.
  Insert(index, text);
  Send(LB_DELETESTRING, static_cast<WPARAM>(index + 1));
  if (selected >= 0) Send(LB_SETCURSEL, static_cast<WPARAM>(selected));
  Send(LB_SETTOPINDEX, static_cast<WPARAM>(top));
}

void Win32ListView::Append(const std::string& text) { AddRow(Widen(text)); }

void Win32ListView::Delete(int index) {
  CheckIndex(index);
  Send(LB_DELETESTRING, static_cast<WPARAM>(index));
}

void Win32ListView::DeleteRows(const std::vector<int>& rows, const BetweenRows& betweenRows) {
  if (rows.empty()) return;
  const int count = Count();
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i] < 0 || rows[i] >= count || (i > 0 && rows[i] <= rows[i - 1]))
      throw std::out_of_range(kRowsNotAscending);
  }
  // Each LB_DELETESTRING moves every row after it: deleting a third of a
  // large list row by row takes quadratic time. The rows that stay are put
  // back in one go instead, where they were relative to each other.
  const int selected = Selected();
  const int top = static_cast<int>(Send(LB_GETTOPINDEX));
  const LRESULT extent = Send(LB_GETHORIZONTALEXTENT);
  std::vector<std::wstring> kept;
  kept.reserve(static_cast<size_t>(count) - rows.size());
  size_t keptBytes = 0;
  int keptSelection = -1;
  int keptTop = 0;
  size_t next = 0;
  for (int row = 0; row < count; ++row) {
    if (row > 0 && betweenRows) betweenRows();
    if (next < rows.size() && rows[next] == row) {
      ++next;
      continue;
    }
    if (row == selected) keptSelection = static_cast<int>(kept.size());
    kept.emplace_back();
    ReadRow(row, kept.back());
    if (row < top) keptTop = static_cast<int>(kept.size());
    keptBytes += (kept.back().size() + 1) * sizeof(wchar_t);
  }
  ListUpdate quiet(*this);
  Send(LB_RESETCONTENT);
  // Reserving room spares the list box a reallocation per row; it only
  // speeds things up, so its result does not matter.
  Send(LB_INITSTORAGE, kept.size(), static_cast<LPARAM>(keptBytes));
  for (size_t i = 0; i < kept.size(); ++i) {
    if (i > 0 && betweenRows) betweenRows();
    AddRow(kept[i]);
  }
  Send(LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(extent));
  if (keptSelection >= 0) Send(LB_SETCURSEL, static_cast<WPARAM>(keptSelection));
  Send(LB_SETTOPINDEX, static_cast<WPARAM>(keptTop));
}

void Win32ListView::Clear() { Send(LB_RESETCONTENT); }

std::string Win32ListView::Text() {
  // One buffer for the whole text, each row narrowed straight into it.
  std::string text;
  std::wstring row;
  const int count = Count();
  for (int i = 0; i < count; ++i) {
    ReadRow(i, row);
    AppendNarrowLossy(row, text);
    text += "\r\n";
  }
  return text;
}

void Win32ListView::SetText(const std::string& text, const BetweenRows& betweenRows) {
  // One buffer as long as the longest line serves every row, made before the
  // old rows go: past that only the list box itself can run out of room.
  size_t lines = 0;
  size_t longest = 0;
  ForEachListLine(text, [&](std::string_view line) {
    ++lines;
    longest = std::max(longest, line.size());
  });
  std::wstring row;
  row.reserve(longest);
  ListUpdate quiet(*this);
  Send(LB_RESETCONTENT);
  // As in DeleteRows: the result of reserving room does not matter.
  Send(LB_INITSTORAGE, lines, static_cast<LPARAM>(text.size() * sizeof(wchar_t)));
  bool first = true;
  ForEachListLine(text, [&](std::string_view line) {
    if (!first && betweenRows) betweenRows();
    first = false;
    WidenInto(line, row);
    AddRow(row);
  });
}

int Win32ListView::Selected() { return static_cast<int>(Send(LB_GETCURSEL)); }

void Win32ListView::Select(int index) {
  CheckIndex(index);
  Send(LB_SETCURSEL, static_cast<WPARAM>(index));
}

HFONT Win32ListView::MeasuringFont() const {
  // Without a measuring font, the font the list box draws with is the next best.
  return font_ != nullptr ? font_ : reinterpret_cast<HFONT>(Send(WM_GETFONT));
}

int Win32ListView::TextWidth(const std::string& text) {
  if (text.empty()) return 0;
  return Measurer(MeasuringFont()).Width(Widen(text));
}

int Win32ListView::WidestLineWidth(const BetweenRows& betweenRows) {
  const int count = Count();
  if (count == 0) return 0;
  // One screen and one font selection for every row: getting them per row
  // costs more than the measuring itself.
  const Measurer measurer(MeasuringFont());
  std::wstring row;
  int widest = 0;
  for (int i = 0; i < count; ++i) {
    if (i > 0 && betweenRows) betweenRows();
    ReadRow(i, row);
    widest = std::max(widest, measurer.Width(row));
  }
  return widest;
}

void Win32ListView::SetHorizontalExtent(int pixels) {
  const WPARAM extent = static_cast<WPARAM>(pixels > 0 ? pixels : 0);
  // Under Wine every change shows and hides the scroll bar, which costs a
  // frame change and a repaint; the same value is no change.
  if (static_cast<WPARAM>(Send(LB_GETHORIZONTALEXTENT)) == extent) return;
  Send(LB_SETHORIZONTALEXTENT, extent);
}

void Win32ListView::BeginUpdate() {
  // Thousands of rows then cost one repaint, not thousands.
  if (updateDepth_++ == 0) Send(WM_SETREDRAW, FALSE);
}

void Win32ListView::EndUpdate() {
  if (--updateDepth_ > 0) return;
  Send(WM_SETREDRAW, TRUE);
  // Nothing to do if the repaint cannot be queued: the next one draws all.
  ::InvalidateRect(listBox_, nullptr, TRUE);
}

void Win32ListView::Focus() {
  // SetFocus returns the window that had the focus before; not needed here.
  ::SetFocus(listBox_);
}
