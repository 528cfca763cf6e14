#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

// The floor of each folder of src/ and what each floor holds.
struct Floors {
  std::map<std::string, int> floorOf;
  std::map<int, std::string> what;
};

// Reads floors.txt; a line it cannot read is an error, not a folder left out.
Floors ParseFloors(const std::string& text);

// One #include "..." of a source file: both paths relative to src/.
struct Include {
  std::string from;
  std::string to;
};

// The folder of a path relative to src/, "." for src/ itself.
std::string FolderOf(const std::string& path);

// The file an #include "name" in `from` names, as the compilers find it: beside
// the including file first, then under src/ (the one include directory). A
// name found in neither place (a generated header) counts as under src/.
std::string ResolveInclude(const std::string& from, const std::string& name,
                           const std::function<bool(const std::string&)>& exists);

// Every include that points up a floor, every folder without a floor, and
// every circle between folders, each as one line for the developer.
std::vector<std::string> LayerFaults(const Floors& floors, const std::vector<Include>& includes);
