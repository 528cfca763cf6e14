// placeholder: to be written
#include "gate/PasswordFile.h"
void StorePassword(Disk&, const std::string&, const KeyStream&, const std::string&) {}
PasswordCheck CheckPassword(Disk&, const std::string&, const KeyStream&, const std::string&) { return PasswordCheck::Wrong; }
