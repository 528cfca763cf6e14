/*
 * Derives the paths of the data folder's two files from the current directory, without touching
 * the disk.
 */
#include "state/ProgramState.h"

std::string DataFolderPath(const std::string& programDir) { return programDir + "\\" + kDataFolderName; }

ProgramState MakeProgramState(const std::string& currentDirectory, const std::string& exeName) {
  ProgramState state;
  state.ProgramDir = currentDirectory;
  // A drive's root "C:\" becomes "C:", so joining does not double the backslash.
  if (!state.ProgramDir.empty() && state.ProgramDir.back() == '\\') state.ProgramDir.pop_back();
  state.ExeName = exeName;
  const std::string dataFolder = DataFolderPath(state.ProgramDir) + "\\";
  state.PasswordFilePath = dataFolder + kPasswordFileName;
  state.ListFilePath = dataFolder + kListFileName;
  return state;
}
