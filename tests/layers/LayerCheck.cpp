/*
 * Checks that folders of a source tree include only downwards or on their own level, given a floor
 * number for each folder. ParseFloors turns the floor table into a Floors, ResolveInclude turns a
 * quoted name into a path, and LayerFaults takes both results and returns the faults as text. Its
 * first pass reports unplaced folders and upward includes and keeps the remaining includes as
 * edges between folders; its second pass searches those edges for circles. Nothing is kept between
 * calls.
 */
#include "LayerCheck.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>

namespace {

// Takes \r off as well, so a line of a CRLF file read in binary ends where its text does; blanks
// alone give an empty string.
std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// "a/./b/../c" as "a/c", so that beside-the-file names compare with the rest.
std::string Normal(const std::string& path) {
  std::vector<std::string> parts;
  std::stringstream stream(path);
  for (std::string part; std::getline(stream, part, '/');) {
    if (part.empty() || part == ".") continue;
    // A ".." with nothing before it to cancel stays, so "../../a" is unchanged, while
    // "win32/../platform/Disk.h" becomes "platform/Disk.h".
    if (part == ".." && !parts.empty() && parts.back() != "..") {
      parts.pop_back();
    } else {
      parts.push_back(part);
    }
  }
  std::string joined;
  for (const std::string& part : parts) joined += (joined.empty() ? "" : "/") + part;
  return joined;
}

std::string Describe(const Floors& floors, const std::string& folder) {
  // at() throws for a folder without a floor, so LayerFaults calls this only after both folders
  // are known to be placed.
  const int floor = floors.floorOf.at(folder);
  return folder + " (floor " + std::to_string(floor) + ", " + floors.what.at(floor) + ")";
}

using Edges = std::map<std::string, std::map<std::string, Include>>;

// A shortest way from `from` to `to` along the edges, empty when there is none.
std::vector<std::string> WayBetween(const Edges& edges, const std::string& from, const std::string& to) {
  // Doubles as the set of visited folders; the empty name marks the start, where the walk back
  // ends.
  std::map<std::string, std::string> cameFrom{{from, ""}};
  std::vector<std::string> frontier{from};
  while (!frontier.empty() && !cameFrom.contains(to)) {
    std::vector<std::string> next;
    for (const std::string& folder : frontier) {
      const auto out = edges.find(folder);
      if (out == edges.end()) continue;
      for (const auto& [target, include] : out->second) {
        // emplace keeps the first arrival, and each round goes one step further out, so the
        // recorded way is a shortest one and a circle cannot keep the search running.
        if (cameFrom.emplace(target, folder).second) next.push_back(target);
      }
    }
    frontier = std::move(next);
  }
  if (!cameFrom.contains(to)) return {};
  std::vector<std::string> way;
  for (std::string at = to; !at.empty(); at = cameFrom.at(at)) way.push_back(at);
  std::reverse(way.begin(), way.end());
  return way;
}

}  // namespace

Floors ParseFloors(const std::string& text) {
  Floors floors;
  std::stringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    line = Trim(line);
    if (line.empty() || line[0] == '#') continue;
    const size_t bar1 = line.find('|');
    const size_t bar2 = bar1 == std::string::npos ? bar1 : line.find('|', bar1 + 1);
    if (bar2 == std::string::npos) throw std::runtime_error("not `floor | folders | what`: " + line);
    // stoi skips leading blanks and throws when no number comes first.
    const int floor = std::stoi(line.substr(0, bar1));
    floors.what[floor] = Trim(line.substr(bar2 + 1));
    std::stringstream folders(line.substr(bar1 + 1, bar2 - bar1 - 1));
    for (std::string folder; folders >> folder;) {
      // A repeated folder throws even when both lines give it the same floor.
      if (!floors.floorOf.emplace(folder, floor).second) throw std::runtime_error("folder on two floors: " + folder);
    }
  }
  return floors;
}

std::string FolderOf(const std::string& path) {
  // Only the first part counts: "list/sub/A.h" belongs to "list".
  const size_t slash = path.find('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::string ResolveInclude(const std::string& from, const std::string& name,
                           const std::function<bool(const std::string&)>& exists) {
  const size_t slash = from.rfind('/');
  const std::string beside = Normal((slash == std::string::npos ? "" : from.substr(0, slash + 1)) + name);
  return exists(beside) ? beside : Normal(name);
}

std::vector<std::string> LayerFaults(const Floors& floors, const std::vector<Include>& includes) {
  std::vector<std::string> faults;
  std::set<std::string> unplaced;
  Edges edges;
  for (const Include& include : includes) {
    const std::string from = FolderOf(include.from);
    const std::string to = FolderOf(include.to);
    bool placed = true;
    for (const std::string& folder : {from, to}) {
      if (floors.floorOf.contains(folder)) continue;
      placed = false;
      if (unplaced.insert(folder).second) faults.push_back("src/" + folder + " has no floor (" + include.from + ")");
    }
    // The at() calls below need both floors, and an include inside one folder is no edge.
    if (!placed || from == to) continue;
    if (floors.floorOf.at(to) > floors.floorOf.at(from)) {
      faults.push_back("src/" + include.from + " includes \"" + include.to + "\": " + Describe(floors, from) +
                       " reaches up to " + Describe(floors, to));
    } else {
      // emplace keeps the first include between two folders; that one is quoted if they are part
      // of a circle.
      edges[from].emplace(to, include);
    }
  }
  // A circle through an upward include is named by that include above; what
  // is left are circles between folders of one floor. Each once, however many
  // of its folders it could start from.
  std::set<std::set<std::string>> circles;
  for (const auto& [from, targets] : edges) {
    for (const auto& [to, include] : targets) {
      // The edge closes a circle when a way leads back. If list and attributes include each other,
      // from = attributes and to = list give the way list, attributes, and with from put in front
      // attributes, list, attributes. Starting from list yields the same set of folders, so it is
      // dropped.
      std::vector<std::string> way = WayBetween(edges, to, from);
      if (way.empty()) continue;
      way.insert(way.begin(), from);
      if (!circles.insert(std::set<std::string>(way.begin(), way.end())).second) continue;
      std::string text = "circle between folders:";
      for (size_t i = 0; i + 1 < way.size(); ++i) {
        const Include& link = edges.at(way[i]).at(way[i + 1]);
        text += " src/" + link.from + " includes \"" + link.to + "\";";
      }
      text.pop_back();
      faults.push_back(text);
    }
  }
  return faults;
}
