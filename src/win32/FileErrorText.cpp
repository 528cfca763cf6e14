#include "win32/FileErrorText.h"

#include <windows.h>

#include <iterator>

#include "win32/Cp1251.h"

namespace {

// Each line is split around the file's name.
struct OpLine {
  const wchar_t* before;
  const wchar_t* after;
};

OpLine LineFor(FileOp op) {
  switch (op) {
    case FileOp::Create: return {L"Не удаётся создать файл \"", L"\"."};
    case FileOp::Open: return {L"Не удаётся открыть файл \"", L"\"."};
    case FileOp::Read: return {L"Ошибка чтения файла \"", L"\"."};
    case FileOp::Write: return {L"Ошибка записи в файл \"", L"\"."};
    case FileOp::MakeFolder: return {L"Не удаётся создать папку \"", L"\"."};
    case FileOp::Delete: return {L"Не удаётся удалить файл \"", L"\"."};
    case FileOp::Replace: return {L"Не удаётся сохранить файл \"", L"\"."};
    case FileOp::List: return {L"Не удаётся прочитать папку \"", L"\"."};
  }
  return {L"Ошибка файла \"", L"\"."};
}

std::wstring SystemReason(uint32_t code) {
  wchar_t buffer[1024] = {};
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
  const OpLine line = LineFor(error.Op());
  std::wstring text = line.before + Widen(error.Path()) + line.after + L"\n";
  const std::wstring reason = SystemReason(error.Code());
  if (!reason.empty()) text += reason + L" ";
  text += L"(код ошибки " + std::to_wstring(error.Code()) + L")";
  return text;
}
