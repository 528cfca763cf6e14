// placeholder: to be written
#include "files/SafeSave.h"
void SaveFileSafely(Disk&, const std::string&, const std::vector<std::string_view>&) {}
std::unique_ptr<InputFile> OpenReadRetrying(Disk& disk, const std::string& path) { return disk.OpenRead(path); }
