#pragma once

#include <windows.h>

#include "platform/Ui.h"

// The help window: a fixed-size modal window with the instructions and a
// Закрыть button. Its window class is "TForm2".
class TForm2 {
 public:
  // Builds a fresh help window owned by `owner`, shows it modally, centred on
  // the screen, and returns once it has closed and been destroyed. The owner
  // takes no input meanwhile. It asks `ui` whether high contrast is on.
  static void ShowModal(HINSTANCE instance, HWND owner, Ui& ui);
};
