#include <windows.h>
#include <commctrl.h>
#include <ole2.h>

#include <exception>
#include <string>

#include "MessageLoop.h"
#include "Unit1.h"
#include "win32/SingleCopy.h"

namespace {

// The folder browser needs OLE on the thread that runs it.
class OleSession {
 public:
  OleSession() : ok_(SUCCEEDED(::OleInitialize(nullptr))) {}
  ~OleSession() {
    if (ok_) ::OleUninitialize();
  }
  OleSession(const OleSession&) = delete;
  OleSession& operator=(const OleSession&) = delete;
  bool Ok() const { return ok_; }

 private:
  bool ok_;
};

void ReportStartFailure(const char* what) {
  std::wstring text = L"Ombrix could not start: ";
  for (const char* c = what; *c != '\0'; ++c) text.push_back(static_cast<unsigned char>(*c));
  ::MessageBoxW(nullptr, text.c_str(), L"Ombrix", MB_OK | MB_ICONERROR);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  // A second start in a folder where the program already runs only brings
  // that copy forward: two copies would save over each other's list.
  SingleCopy copy(HomeFolderInstanceNames(), SingleCopy::kPatienceMs);
  if (copy.OtherCopyRuns()) return 0;

  const OleSession ole;
  if (!ole.Ok()) {
    ReportStartFailure("OleInitialize failed");
    return 1;
  }
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
  if (!::InitCommonControlsEx(&controls)) {
    ReportStartFailure("InitCommonControlsEx failed");
    return 1;
  }
  try {
    TForm1 Form1(instance);
    Form1.Show(showCommand);
    copy.Publish(Form1.Handle());
    return RunMessageLoop(Form1);
  } catch (const std::exception& error) {
    ReportStartFailure(error.what());
    return 1;
  }
}
