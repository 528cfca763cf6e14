#include "platform/FailureReport.h"

#include <exception>
#include <new>
#include <string>

#include "platform/FileError.h"
#include "texts/Texts.h"

namespace {

// The exception being handled, in words for the second line of the message.
std::string CurrentFailureDetail() {
  try {
    throw;
  } catch (const std::bad_alloc&) {
    return kOutOfMemory;
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return kUnknownException;
  }
}

}  // namespace

void ReportCurrentFailure(Ui& ui, const char* line, const char* secondLine) noexcept {
  try {
    try {
      throw;
    } catch (const FileError& error) {
      ui.ShowFileError(error);
    } catch (...) {
      std::string text = line;
      if (secondLine != nullptr) text = text + "\n" + secondLine;
      ui.ShowMessage(text + "\n" + CurrentFailureDetail());
    }
  } catch (...) {
    // See the header: nothing is left that could tell the user.
  }
}
