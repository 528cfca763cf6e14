/*
 * Turns a FileError into the wide text of an error box. FileErrorText lets LineFor pick the
 * wording from the operation, sets the path between its two halves, and asks SystemReason about
 * the same code that it prints as a number at the end.
 */
#include "win32/FileErrorText.h"

#include <windows.h>

#include <iterator>

#include "texts/Texts.h"
#include "win32/Cp1251.h"

namespace {

FileErrorLine LineFor(FileOp op) {
  switch (op) {
    case FileOp::Create: return kCannotCreateFile;
    case FileOp::Open: return kCannotOpenFile;
    case FileOp::Read: return kCannotReadFile;
    case FileOp::Write: return kCannotWriteFile;
    case FileOp::MakeFolder: return kCannotMakeFolder;
    case FileOp::Delete: return kCannotDeleteFile;
    case FileOp::Replace: return kCannotSaveFile;
    case FileOp::List: return kCannotListFolder;
  }
  // Reached only by a value that no case names.
  return kFileFailed;
}

std::wstring SystemReason(uint32_t code) {
  wchar_t buffer[1024] = {};
  // No arguments are passed, so inserts such as %1 must stay as they stand; a failed call gives
  // length 0 and so an empty reason, which FileErrorText leaves out.
  const DWORD length = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                                        buffer, static_cast<DWORD>(std::size(buffer)), nullptr);
  std::wstring reason(buffer, length);
  // The system's texts end in a line break, which would leave the code alone
  // on a line of its own.
  while (!reason.empty() && (reason.back() == L'\r' || reason.back() == L'\n' || reason.back() == L' ')) {
    reason.pop_back();
  }
  return reason;
}

}  // namespace

std::wstring FileErrorText(const FileError& error) {
  const FileErrorLine line = LineFor(error.Op());
  std::wstring text = line.before + Widen(error.Path()) + line.after + L"\n";
  const std::wstring reason = SystemReason(error.Code());
  if (!reason.empty()) text += reason + L" ";
  text += Widen(kErrorCodeBefore) + std::to_wstring(error.Code()) + Widen(kErrorCodeAfter);
  return text;
}
