// The program's start as Ombrix.exe makes it (the single-copy guard, OLE, the
// common controls, the main window shown and named to later starts) up to the
// first complete paint of its window. Prints that moment on the performance
// counter and ends. Started by start_bench.
#include <windows.h>
#include <commctrl.h>
#include <ole2.h>

#include <cstdio>

#include "BenchClock.h"
#include "MessageLoop.h"
#include "Unit1.h"
#include "win32/SingleCopy.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  SingleCopy copy(HomeFolderInstanceNames(), SingleCopy::kPatienceMs);
  if (copy.OtherCopyRuns()) return 1;
  const HRESULT ole = ::OleInitialize(nullptr);
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
  if (FAILED(ole) || !::InitCommonControlsEx(&controls)) return 1;
  {
    TForm1 form(instance);
    form.Show(showCommand);
    copy.Publish(form.Handle());
    // The queue runs dry only once every window has painted.
    MSG message{};
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) ProcessMessage(form, message);
    char line[32];
    std::snprintf(line, sizeof line, "%.3f", NowMs());
    WriteOut(line);
  }
  ::OleUninitialize();
  return 0;
}
