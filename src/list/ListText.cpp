// placeholder: to be written
#include "list/ListText.h"
std::vector<std::string> SplitListText(std::string_view) { return {}; }
std::string JoinListText(const std::vector<std::string>&) { return {}; }
