#pragma once

#include <cstdint>
#include <string>

// What DropKind holds: the kind of item a drop has left for the add command.
enum DropKindValue : int32_t { kNoDrop = 0, kDroppedFolder = 1, kDroppedFile = 2 };

// The main window's program state, shared by its handlers. Strings are
// Windows-1251 bytes.
struct ProgramState {
  std::string ProgramDir;
  std::string SavedListText;
  std::string ListFilePath;
  std::string PasswordFilePath;
  std::string ExeName;
  std::string DroppedPath;
  int32_t SavedWidth = 0;
  int32_t DropKind = kNoDrop;
  int32_t WidestWidth = 0;
  bool ListModified = false;
  bool PasswordChangePending = false;
  // Set while the list view may lack entries of the list it stands for: the
  // last unlock could not read the list file, or a change of many rows at
  // once failed half-way. No save may write the list view then: only a load
  // that succeeds clears it.
  bool ListIncomplete = false;

  friend bool operator==(const ProgramState&, const ProgramState&) = default;
};

// The data folder's name and the two files in it.
inline constexpr const char* kDataFolderName = "Latent list";
inline constexpr const char* kPasswordFileName = "Password OX.ini";
inline constexpr const char* kListFileName = "Latent list OX.ini";

// The data folder under the program's home folder.
std::string DataFolderPath(const std::string& programDir);

// Fixes the four paths from the current directory and the program's path.
ProgramState MakeProgramState(const std::string& currentDirectory, const std::string& exeName);
