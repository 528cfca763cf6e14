#pragma once

#include <windows.h>

class TForm1;

// Handles one message the way the program's loop does: the main window sees
// it first (key router, Tab), and only what it leaves goes on to be
// translated and dispatched.
void ProcessMessage(TForm1& form, MSG& message);

// Runs until the main window is gone; returns the program's exit code.
int RunMessageLoop(TForm1& form);
