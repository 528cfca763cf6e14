#pragma once

#include <optional>

#include "platform/ListView.h"
#include "platform/Ui.h"

// "Нет списка" for an empty list, "Выберите строку списка" with no row
// selected; otherwise the selected row.
std::optional<int> GuardSelection(ListView& list, Ui& ui);
