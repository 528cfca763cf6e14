#pragma once

#include "platform/Ui.h"

// Shows the hourglass for as long as it lives, so a long pass that ends by an
// exception does not leave the pointer stuck on it.
class HourglassCursor {
 public:
  explicit HourglassCursor(Ui& ui) : ui_(ui) { ui_.SetCursor(MouseCursor::Hourglass); }
  ~HourglassCursor() { ui_.SetCursor(MouseCursor::Default); }
  HourglassCursor(const HourglassCursor&) = delete;
  HourglassCursor& operator=(const HourglassCursor&) = delete;

 private:
  Ui& ui_;
};
