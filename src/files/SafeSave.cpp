#include "files/SafeSave.h"

#include <utility>

#include "platform/FileError.h"

namespace {

// An antivirus or an indexer that opens a file just written holds it for a
// moment; ten tries with a growing pause (25 ms, 50 ms, ... 250 ms) outlast
// such a hold without keeping the user waiting long on a file that stays busy.
constexpr int kRetries = 10;
constexpr int kRetryStepMs = 25;

template <class Operation, class IsBriefHold>
decltype(auto) Retrying(Disk& disk, Operation operation, IsBriefHold isBriefHold) {
  for (int retry = 0;; ++retry) {
    try {
      return operation();
    } catch (const FileError& error) {
      if (retry >= kRetries || !isBriefHold(error.Code())) throw;
    }
    disk.Pause(kRetryStepMs * (retry + 1));
  }
}

// Those holds show up as a sharing violation, and on a replace also as access
// denied.
bool IsBriefHoldOnReplace(uint32_t code) {
  return code == error_code::kSharingViolation || code == error_code::kAccessDenied;
}

bool IsBriefHoldOnOpen(uint32_t code) { return code == error_code::kSharingViolation; }

void Discard(Disk& disk, std::unique_ptr<TempFile> temp, const std::string& tempPath) {
  temp.reset();  // closes the handle, without which the file cannot be deleted
  // Not reported: the failure that brought us here is what the user must hear
  // about, and a stale temporary file never blocks a later save.
  (void)disk.DeleteFile(tempPath);
}

}  // namespace

void SaveFileSafely(Disk& disk, const std::string& target, const std::vector<std::string_view>& transfers) {
  std::unique_ptr<TempFile> temp;
  try {
    temp = disk.CreateTempBeside(target);
  } catch (const FileError& error) {
    throw FileError(error.Op(), target, error.Code());
  }
  const std::string tempPath = temp->Path();
  try {
    for (const std::string_view transfer : transfers) temp->Write(transfer.data(), transfer.size());
    temp->Close();
    temp.reset();
    Retrying(disk, [&] { disk.ReplaceFile(tempPath, target); }, IsBriefHoldOnReplace);
  } catch (const FileError& error) {
    Discard(disk, std::move(temp), tempPath);
    throw FileError(error.Op(), target, error.Code());
  } catch (...) {
    Discard(disk, std::move(temp), tempPath);
    throw;
  }
}

std::unique_ptr<InputFile> OpenReadRetrying(Disk& disk, const std::string& path) {
  return Retrying(disk, [&] { return disk.OpenRead(path); }, IsBriefHoldOnOpen);
}
