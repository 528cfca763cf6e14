/*
 * Builds a temporary file's name and recognises it again by stripping the file name and suffix
 * from its ends. The two functions must change together, or leftovers go unmatched.
 */
#include "files/TempFileName.h"

namespace {

// A 32-bit number as std::to_string writes it: 1 to 10 digits, no leading
// zero (process id 0 is the system's, never a program's).
bool IsWrittenNumber(std::string_view digits) {
  if (digits.empty() || digits.size() > 10 || digits.front() == '0') return false;
  // Ten digits at most keep this below 10^10, so it cannot overflow and the final range check is
  // exact.
  uint64_t value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  return value <= UINT32_MAX;
}

constexpr std::string_view kSuffix = ".tmp";

}  // namespace

std::string TempFileName(const std::string& target, uint32_t processId, uint32_t number) {
  return target + "." + std::to_string(processId) + "-" + std::to_string(number) + std::string(kSuffix);
}

bool IsTempFileNameOf(std::string_view name, std::string_view fileName) {
  // Keeps the index and the subtractions below in range: for "a.txt" a name needs at least 11
  // characters.
  if (name.size() <= fileName.size() + 1 + kSuffix.size()) return false;
  if (name.substr(0, fileName.size()) != fileName || name[fileName.size()] != '.') return false;
  if (name.substr(name.size() - kSuffix.size()) != kSuffix) return false;
  const std::string_view numbers = name.substr(fileName.size() + 1, name.size() - fileName.size() - 1 - kSuffix.size());
  const size_t dash = numbers.find('-');
  if (dash == std::string_view::npos) return false;
  return IsWrittenNumber(numbers.substr(0, dash)) && IsWrittenNumber(numbers.substr(dash + 1));
}
