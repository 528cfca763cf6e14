#pragma once

#include <cstdint>
#include <string>

#include "fakes/FakeDisk.h"
#include "fakes/FakeListView.h"
#include "fakes/FakeUi.h"
#include "platform/Platform.h"
#include "state/ProgramState.h"

// The four markers as bytes, so that a test does not depend on the code that
// builds them.
namespace marker {
inline const std::string kFolderShown = "\x20\x20\xCF\xC0\xCF\xCA\xC0\x20\x20\x20\x20\x20\x20\x20";
inline const std::string kFolderHidden = "\x20\x20\xCF\xC0\xCF\xCA\xC0\x20\xD1\xCA\xD0\xDB\xD2\xC0";
inline const std::string kFileShown = "\x20\x20\xD4\xC0\xC9\xCB\x20\x20\x20\x20\x20\x20\x20\x20";
inline const std::string kFileHidden = "\x20\x20\xD4\xC0\xC9\xCB\x20\xD1\xCA\xD0\xDB\xD2\x20\x20";
// Fourteen bytes whose kind byte is neither folder nor file.
inline const std::string kNeither = "  NOT A MARKER";
}  // namespace marker

// A program state with its fake platform, for driving one command.
struct TestWorld {
  FakeDisk disk;
  FakeListView list;
  FakeUi ui;
  ProgramState state;
  Platform platform{disk, list, ui};

  // A folder or a file with the given attributes, some of them beyond the
  // reach of any attribute write (`sticky`).
  void AddItem(const std::string& path, bool folder, uint32_t attributes, uint32_t sticky = 0) {
    if (folder)
      disk.AddFolder(path, attributes);
    else
      disk.AddFile(path, "x", attributes);
    if (sticky != 0) disk.SetStickyBits(path, sticky);
  }
};
