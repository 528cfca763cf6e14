// placeholder: to be written
#include "list/AddRemove.h"
void AddFolder(ProgramState&, Platform&) {}
void AddFiles(ProgramState&, Platform&) {}
void DropItem(ProgramState&, Platform&, const std::string&, bool) {}
void DeleteSelected(ProgramState&, Platform&) {}
void DeleteAll(ProgramState&, Platform&) {}
