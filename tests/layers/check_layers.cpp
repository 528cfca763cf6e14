// Fails when an #include "..." in src/ points up a floor, names a folder that
// has no floor, or closes a circle between folders: check_layers SRC FLOORS
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "LayerCheck.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are, \r included, which ParseFloors trims. An empty file
// gives an empty string.
std::string ReadAll(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

std::vector<Include> IncludesUnder(const fs::path& src) {
  // extension() gives the last suffix alone, so "Config.h.in" counts as ".in"; the comparison
  // heeds letter case.
  static const std::set<std::string> kSources{".h", ".cpp", ".rc", ".in"};
  // Matches quoted includes only, so angle-bracket headers do not count. The re delimiter is
  // needed because the pattern itself holds )", which would end a plain raw string.
  static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
  const auto exists = [&](const std::string& path) { return fs::is_regular_file(src / path); };
  // In name order, so that a run's faults come in the same order every time.
  std::set<fs::path> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src)) {
    if (entry.is_regular_file() && kSources.contains(entry.path().extension().string())) files.insert(entry.path());
  }
  std::vector<Include> includes;
  for (const fs::path& file : files) {
    // Forward slashes on every platform, because FolderOf and ResolveInclude split at '/'.
    const std::string from = file.lexically_relative(src).generic_string();
    std::stringstream lines(ReadAll(file));
    std::smatch match;
    for (std::string line; std::getline(lines, line);) {
      if (std::regex_search(line, match, kInclude)) includes.push_back({from, ResolveInclude(from, match[1], exists)});
    }
  }
  return includes;
}

}  // namespace

// Returns 0 when there are no faults, 1 when there are some and 2 for wrong arguments or an
// exception, so a caller can tell a broken rule from a run that could not finish. Faults go to
// stdout, errors to stderr.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: check_layers SRC FLOORS\n";
    return 2;
  }
  try {
    const std::vector<Include> includes = IncludesUnder(argv[1]);
    const std::vector<std::string> faults = LayerFaults(ParseFloors(ReadAll(argv[2])), includes);
    for (const std::string& fault : faults) std::cout << "layers: " << fault << "\n";
    if (!faults.empty()) {
      std::cout << "layers: " << faults.size() << " fault(s); the floors are in " << argv[2] << "\n";
      return 1;
    }
    std::set<std::string> folders;
    // Counts the folders that hold at least one quoted include; a folder without one does not show
    // in the number.
    for (const Include& include : includes) folders.insert(FolderOf(include.from));
    std::cout << "layers: " << includes.size() << " includes in " << folders.size()
              << " folders, none pointing up a floor, no circle between folders\n";
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "check_layers: " << error.what() << "\n";
    return 2;
  }
}
