#include "MessageLoop.h"

#include "Unit1.h"

void ProcessMessage(TForm1& form, MSG& message) {
  if (form.PreTranslateMessage(message)) return;
  // TranslateMessage only reports whether it posted a character message.
  ::TranslateMessage(&message);
  ::DispatchMessageW(&message);
}

int RunMessageLoop(TForm1& form) {
  MSG message{};
  while (form.Exists()) {
    const BOOL got = ::GetMessageW(&message, nullptr, 0, 0);
    if (got == -1) return 1;
    if (got == 0) {
      // Someone asked the thread to quit; pass the request on to whoever runs
      // a loop after this one.
      ::PostQuitMessage(static_cast<int>(message.wParam));
      return static_cast<int>(message.wParam);
    }
    ProcessMessage(form, message);
  }
  return 0;
}
