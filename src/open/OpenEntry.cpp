// placeholder: to be written
#include "open/OpenEntry.h"
void OpenSelected(Platform&) {}
void OpenSelectedFile(Platform&) {}
void OpenContainingFolder(Platform&) {}
void OpenSelectedFolder(Platform&) {}
std::string ExtractFileDir(const std::string&) { return {}; }
