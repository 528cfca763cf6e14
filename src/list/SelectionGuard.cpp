/*
 * Tests for an empty list before the selection, so each case gets its own message.
 */
#include "list/SelectionGuard.h"

#include "texts/Texts.h"

std::optional<int> GuardSelection(ListView& list, Ui& ui) {
  if (list.Count() == 0) {
    ui.ShowMessage(kNoList);
    return std::nullopt;
  }
  const int row = list.Selected();
  if (row < 0) {
    ui.ShowMessage(kChooseARow);
    return std::nullopt;
  }
  return row;
}
