// placeholder: to be written
#include "list/ListWidth.h"
void TrackEntryWidth(ProgramState&, ListView&, const std::string&) {}
void RecomputeWidestWidth(ProgramState&, ListView&) {}
