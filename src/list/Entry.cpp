// placeholder: to be written
#include "list/Entry.h"
std::string_view Marker(EntryKind, EntryState) { return {}; }
std::string PathOf(std::string_view) { return {}; }
EntryKind KindOf(std::string_view) { return EntryKind::Neither; }
EntryState StateOf(std::string_view) { return EntryState::Shown; }
std::string MakeEntry(std::string_view, EntryKind, EntryState) { return {}; }
