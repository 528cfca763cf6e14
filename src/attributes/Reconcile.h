#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Platform.h"
#include "state/ProgramState.h"

// Whether the list view takes the keyboard focus once the pass is done.
enum class FocusList { No, Yes };

// One pass that makes the disk follow the list: entries whose item is gone
// leave the list, every other item gets the attributes its marker states.
// Entries on a volume that does not answer stay untouched, and so do entries
// whose item cannot be read for any reason but its absence. A failure while
// the gone rows leave marks the list incomplete (ListIncomplete) and is
// thrown on.
void ReconcileEntries(ProgramState& state, Platform& platform, FocusList focus);
// The same pass over a list view that holds exactly the lines of `rows`, as
// it does right after SetText(rows): each row is read from that text instead
// of back from the list view. Throws std::logic_error, before it changes
// anything, when the list view holds another number of rows.
void ReconcileEntries(ProgramState& state, Platform& platform, FocusList focus, std::string_view rows);

// "C:\" for "C:\x\y", "\\server\share\" for "\\server\share\x"; nullopt for
// paths of any other form.
std::optional<std::string> VolumeRoot(const std::string& path);
