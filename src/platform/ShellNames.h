#pragma once

#include <string>
#include <vector>

// Names that the shell handed over (folder browser, file dialog, drop), each
// kind in the shell's order.
struct ShellNames {
  // Those that Windows-1251 can hold, as its bytes.
  std::vector<std::string> paths;
  // Those it cannot, as UTF-8: the logic can reach nothing through them, and
  // keeps them only to show them back to the user.
  std::vector<std::string> refused;

  friend bool operator==(const ShellNames&, const ShellNames&) = default;
};
