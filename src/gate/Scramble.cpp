// placeholder: to be written
#include "gate/Scramble.h"
#include "gate/ScrambleKeyConfig.h"
std::string_view ScrambleKey() { return OMBRIX_SCRAMBLE_KEY; }
KeyStream MakeKeyStream(std::string_view) { return {}; }
void ScramblePassword(const KeyStream&, PasswordBuffer&, int) {}
