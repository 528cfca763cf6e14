#include <windows.h>
#include <commctrl.h>
#include <ole2.h>

#include <exception>
#include <string>

#include "MessageLoop.h"
#include "Unit1.h"
#include "texts/Texts.h"
#include "win32/Cp1251.h"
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

// `what` is Windows-1251, as every text of the program. Should even the
// conversion fail (no memory left), the box goes without the detail.
void ReportStartFailure(const std::string& what) noexcept {
  try {
    const std::wstring text = kStartFailedLine + Widen(what);
    ::MessageBoxW(nullptr, text.c_str(), kStartFailedCaption, MB_OK | MB_ICONERROR);
    return;
  } catch (...) {
    // The first line alone still says that the start failed.
  }
  ::MessageBoxW(nullptr, kStartFailedLine, kStartFailedCaption, MB_OK | MB_ICONERROR);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  // A second start in a folder where the program already runs only brings
  // that copy forward: two copies would save over each other's list.
  SingleCopy copy(HomeFolderInstanceNames(), SingleCopy::kPatienceMs);
  if (copy.OtherCopyRuns()) return 0;

  const OleSession ole;
  if (!ole.Ok()) {
    ReportStartFailure(CallFailedText("OleInitialize"));
    return 1;
  }
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
  if (!::InitCommonControlsEx(&controls)) {
    ReportStartFailure(CallFailedText("InitCommonControlsEx"));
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
