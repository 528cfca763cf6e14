#pragma once

#include <string>
#include <string_view>
#include <vector>

// The text of a list view (ListView::Text and SetText), the same for every
// implementation: lines split at CR LF, a lone CR or a lone LF, ending at the
// first NUL; a final line break adds no empty line.
std::vector<std::string> SplitListText(std::string_view text);
// Every line followed by CR LF.
std::string JoinListText(const std::vector<std::string>& lines);
