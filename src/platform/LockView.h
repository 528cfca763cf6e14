#pragma once

#include <string>

// The parts of the main window that the password gate reads and switches.
class LockView {
 public:
  virtual ~LockView() = default;

  // The text of the password field (Windows-1251 bytes).
  virtual std::string PasswordText() = 0;
  // False while the field still shows the start-up prompt.
  virtual bool PasswordFieldReady() = 0;
  // Entry panel hidden, the menus "Файл", "Список", "Открыть" enabled.
  virtual void ShowOpenState() = 0;
  // Entry panel shown over the button bar, the three menus disabled.
  virtual void ShowLockedState() = 0;
  virtual void ClearPassword() = 0;
  virtual void FocusPassword() = 0;
};
