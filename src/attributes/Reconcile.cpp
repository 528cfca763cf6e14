// placeholder: to be written
#include "attributes/Reconcile.h"
void ReconcileEntries(ProgramState&, Platform&, bool) {}
std::optional<std::string> VolumeRoot(const std::string&) { return std::nullopt; }
