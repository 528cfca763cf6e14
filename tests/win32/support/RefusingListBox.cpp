/*
 * Subclasses a list box so that additions beyond a row limit are counted and refused, while
 * everything else goes on to the control unchanged.
 */
#include "support/RefusingListBox.h"

#include <commctrl.h>

#include <stdexcept>

namespace {

constexpr UINT_PTR kSubclassId = 0x4F58;

}  // namespace

RefusingListBox::RefusingListBox(HWND listBox, int rows) : listBox_(listBox), rows_(rows) {
  if (!::SetWindowSubclass(listBox_, &RefusingListBox::Proc, kSubclassId, reinterpret_cast<DWORD_PTR>(this))) {
    throw std::runtime_error("SetWindowSubclass failed");
  }
}

RefusingListBox::~RefusingListBox() {
  // A list box that is already gone has no subclass left to remove.
  (void)::RemoveWindowSubclass(listBox_, &RefusingListBox::Proc, kSubclassId);
}

LRESULT CALLBACK RefusingListBox::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                       DWORD_PTR self) {
  auto* refusing = reinterpret_cast<RefusingListBox*>(self);
  // The count is asked of the list box itself at each addition, so deleted rows make room again:
  // with a limit of 2 the third row is refused, but fits after one deletion.
  if ((message == LB_ADDSTRING || message == LB_INSERTSTRING) &&
      ::DefSubclassProc(hwnd, LB_GETCOUNT, 0, 0) >= refusing->rows_) {
    ++refusing->refused_;
    return LB_ERRSPACE;
  }
  return ::DefSubclassProc(hwnd, message, wParam, lParam);
}
