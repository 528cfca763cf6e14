/*
 * Derives the password and list file paths from the directory passed in.
 */
#include "app/ProgramState.h"

ProgramState MakeProgramState(const std::string& currentDirectory, const std::string& exeName) {
  ProgramState state;
  state.ProgramDir = currentDirectory;
  // A root such as "C:\" becomes "C:", so the joins below add the only separator.
  if (!state.ProgramDir.empty() && state.ProgramDir.back() == '\\') state.ProgramDir.pop_back();
  state.ExeName = exeName;
  const std::string dataFolder = state.ProgramDir + "\\" + kDataFolderName + "\\";
  state.PasswordFilePath = dataFolder + kPasswordFileName;
  state.ListFilePath = dataFolder + kListFileName;
  return state;
}
