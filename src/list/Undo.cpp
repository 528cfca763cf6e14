// placeholder: to be written
#include "list/Undo.h"
void UndoChanges(ProgramState&, Platform&) {}
