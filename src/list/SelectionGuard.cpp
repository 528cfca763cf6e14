#include "list/SelectionGuard.h"

std::optional<int> GuardSelection(ListView& list, Ui& ui) {
  if (list.Count() == 0) {
    ui.ShowMessage("Нет списка");
    return std::nullopt;
  }
  const int row = list.Selected();
  if (row < 0) {
    ui.ShowMessage("Выберите строку списка");
    return std::nullopt;
  }
  return row;
}
