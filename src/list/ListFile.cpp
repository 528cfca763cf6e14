// placeholder: to be written
#include "list/ListFile.h"
void SaveList(ProgramState&, Platform&) {}
void LoadList(ProgramState&, Platform&) {}
