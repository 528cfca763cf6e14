#pragma once

#include <string>
#include <vector>

// Cases of ListView::DeleteRows, for the fake and for the real list box alike.
struct DeleteRowsCase {
  const char* label;
  std::vector<std::string> before;
  int selected;
  std::vector<int> rows;
  std::vector<std::string> after;
  int selectedAfter;
};

inline const std::vector<DeleteRowsCase> kDeleteRowsCases{
    {"SelectedRowDeleted", {"a", "b", "c", "d", "e"}, 2, {1, 2}, {"a", "d", "e"}, -1},
    {"SelectedRowBelowMovesUp", {"a", "b", "c", "d", "e"}, 4, {0, 2}, {"b", "d", "e"}, 2},
    {"SelectedRowAboveStays", {"a", "b", "c", "d", "e"}, 0, {3, 4}, {"a", "b", "c"}, 0},
    {"NoneSelected", {"a", "b", "c"}, -1, {0}, {"b", "c"}, -1},
    {"EveryRow", {"a", "b", "c"}, 1, {0, 1, 2}, {}, -1},
    {"NoRow", {"a", "b"}, 1, {}, {"a", "b"}, 1},
};

// Rows that DeleteRows refuses on a list of three, deleting nothing.
inline const std::vector<std::vector<int>> kBadRowsToDelete{{2, 1}, {1, 1}, {3}, {-1}};
