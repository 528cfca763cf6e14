// placeholder: to be written
#include "attributes/HideShow.h"
void HideSelected(ProgramState&, Platform&) {}
void ShowSelected(ProgramState&, Platform&) {}
