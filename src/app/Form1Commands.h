#pragma once

#include "platform/LockView.h"
#include "platform/Platform.h"
#include "state/ProgramState.h"

// What only the window itself can do for a command.
class WindowActions {
 public:
  // Closes the main window as its close box does: FormClose decides.
  virtual void RequestClose() = 0;
  // The help window, modal over the main window.
  virtual void ShowHelp() = 0;

 protected:
  ~WindowActions() = default;
};

// Everything a command of the main window acts on.
struct CommandContext {
  ProgramState& state;
  Platform& platform;
  LockView& view;
  WindowActions& window;
};

using CommandHandler = void (*)(CommandContext&);

// The handlers of the main window's commands, by the names of their events,
// one per command; the command table names each in its row, and nothing else
// calls them.
void Panel3Click(CommandContext& context);
void mmopClick(CommandContext& context);
void mmofClick(CommandContext& context);
void mmcClick(CommandContext& context);
void mmpClick(CommandContext& context);
void mmvClick(CommandContext& context);
void mmsClick(CommandContext& context);
void mmuClick(CommandContext& context);
void mmuvClick(CommandContext& context);
void mmoClick(CommandContext& context);
void mmiClick(CommandContext& context);
void mmc3Click(CommandContext& context);
void OpenSelected(CommandContext& context);
void mmb1Click(CommandContext& context);
void mmn1Click(CommandContext& context);
void mmm1Click(CommandContext& context);
