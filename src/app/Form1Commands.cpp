/*
 * Adapts the main window's commands to the one signature the command table stores, passing on just
 * the parts of the context each needs. No handler checks the window's state or catches exceptions:
 * DispatchCommand tests the state before the call, and a throw passes through to the caller.
 */
#include "app/Form1Commands.h"

#include "attributes/HideShow.h"
#include "attributes/Undo.h"
#include "gate/Unlock.h"
#include "list/AddRemove.h"
#include "list/ListFile.h"
#include "open/OpenEntry.h"

void Panel3Click(CommandContext& c) { Unlock(c.state, c.platform, c.view); }
void mmopClick(CommandContext& c) { AddFolder(c.state, c.platform); }
void mmofClick(CommandContext& c) { AddFiles(c.state, c.platform); }
void mmcClick(CommandContext& c) { HideSelected(c.state, c.platform); }
void mmpClick(CommandContext& c) { ShowSelected(c.state, c.platform); }
void mmvClick(CommandContext& c) { c.window.RequestClose(); }
void mmsClick(CommandContext& c) { SaveListCommand(c.state, c.platform); }
void mmuClick(CommandContext& c) { DeleteSelected(c.state, c.platform); }
void mmuvClick(CommandContext& c) { DeleteAll(c.state, c.platform); }
void mmoClick(CommandContext& c) { UndoChanges(c.state, c.platform); }
void mmiClick(CommandContext& c) { ChangePassword(c.state, c.platform, c.view); }
void mmc3Click(CommandContext& c) { c.window.ShowHelp(); }
// Not a recursion: the argument is a Platform, not a CommandContext, so overload resolution picks
// the other OpenSelected. Passing `c` itself would call this handler again without end.
void OpenSelected(CommandContext& c) { OpenSelected(c.platform); }
void mmb1Click(CommandContext& c) { OpenSelectedFile(c.platform); }
void mmn1Click(CommandContext& c) { OpenContainingFolder(c.platform); }
void mmm1Click(CommandContext& c) { OpenSelectedFolder(c.platform); }
