// placeholder: to be written
#include "list/SelectionGuard.h"
std::optional<int> GuardSelection(ListView&, Ui&) { return std::nullopt; }
