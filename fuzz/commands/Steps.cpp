#include "commands/Steps.h"

#include <cstdint>
#include <iterator>
#include <optional>
#include <string>

#include "app/KeyRouter.h"
#include "attributes/HideShow.h"
#include "gate/Unlock.h"
#include "list/AddRemove.h"
#include "list/ListFile.h"
#include "list/Undo.h"
#include "open/OpenEntry.h"
#include "platform/FileError.h"

namespace {

enum class Op : uint8_t {
  Key,
  ClickRow,
  AddFolder,
  AddFiles,
  Drop,
  DeleteAll,
  Undo,
  ChangePassword,
  Close,
  Kill,
  TypePassword,
  TimerFires,
  MakeItem,
  RemoveItem,
  SetItemAttributes,
  ToggleVolume,
  PlanFault,
  ClearFaults,
  SpoilPasswordFile,
  Count,
};

// Items in one of a few folders on three volumes, so that steps often meet
// the same item: twice listed, a file where a folder was, the program's own
// file (also in another spelling), the data folder and the list file.
const char* const kPaths[] = {
    "C:\\A",
    "C:\\A\\b.txt",
    "C:\\\xD4\xEE\xF2\xEE",
    "C:\\\xD4\xEE\xF2\xEE\\c d.doc",
    "D:\\d",
    "D:\\d\\e.txt",
    "D:\\f.txt",
    "\\\\srv\\share\\g",
    "\\\\srv\\share\\g\\h.txt",
    "C:\\A\\sp  ",
    "C:\\gone.txt",
    "C:\\P\\Ombrix.exe",
    "C:\\p\\OMBRIX.EXE",
    "C:\\P\\Latent list",
    "C:\\P\\Latent list\\Latent list OX.ini",
    "",
};
const char* const kRoots[] = {"C:\\", "D:\\", "\\\\srv\\share\\"};
// Name characters, the marker's kind and state bytes among them.
const char kNameAlphabet[] = "abz09 .-_\xCF\xD4\xD0\xDB\xC0\xE0\xFF";

const uint16_t kKeys[] = {0x0D, 0x20, 'X', 'Z', 0x74, 'B', 'N', 'M', 0x2E, 'A', 0x10, 0x1B};

const char* const kPasswords[] = {"pw", "new", "PW", "", "\xEF\xE0\xF0"};

// Whole attribute values a user or another program may leave on an item.
const uint32_t kAttributes[] = {0x20, 0x00, 0x06, 0x07, 0x26, 0x01, 0x02, 0x04, 0x27, 0x16, 0x2006};
// Bits no attribute write can clear: read-only media, compressed, encrypted.
const uint32_t kStickyBits[] = {0, 0x01, 0x800, 0x4000};

const uint32_t kErrorCodes[] = {error_code::kAccessDenied, error_code::kSharingViolation, error_code::kDiskFull,
                                error_code::kPathNotFound};

std::string Path(ByteReader& input) {
  const uint8_t pick = input.Byte();
  if (pick < 0xF0) return kPaths[pick % std::size(kPaths)];
  std::string path = kRoots[input.Byte() % std::size(kRoots)];
  const int length = input.Byte() % 6 + 1;
  for (int i = 0; i < length; ++i) path += kNameAlphabet[input.Byte() % (sizeof(kNameAlphabet) - 1)];
  return path;
}

std::string Password(ByteReader& input) {
  const uint8_t pick = input.Byte();
  if (pick >= 0xF0) return std::string(100 + (pick & 1), 'p');
  return kPasswords[pick % std::size(kPasswords)];
}

bool IsVolumeRoot(const std::string& path) {
  for (const char* root : kRoots)
    if (path == root) return true;
  return false;
}

bool InDataFolder(const CommandWorld& world, const std::string& path) {
  const std::string folder = world.DataFolder();
  return path.size() >= folder.size() && path.compare(0, folder.size(), folder) == 0;
}

// Runs one command behind the window's event boundary.
template <class Command>
bool Guarded(StepRecord& record, Command command) {
  try {
    command();
    return true;
  } catch (const FileError&) {
    record.failed = true;
    return false;
  }
}

StepRecord RunKey(CommandWorld& world, uint16_t key) {
  StepRecord record;
  ProgramState& state = world.state;
  Platform& platform = world.platform;
  const KeyRoute route = RouteKey(key, world.lock.locked);
  switch (route.command) {
    case KeyCommand::None:
      break;
    case KeyCommand::Unlock:
      record.kind = StepKind::Unlock;
      record.typed = world.lock.password;
      Guarded(record, [&] { Unlock(state, platform, world.lock); });
      break;
    case KeyCommand::OpenSelected:
      record.kind = StepKind::Open;
      Guarded(record, [&] { OpenSelected(platform); });
      break;
    case KeyCommand::Hide:
      record.kind = StepKind::Hide;
      Guarded(record, [&] { HideSelected(state, platform); });
      break;
    case KeyCommand::Show:
      record.kind = StepKind::Show;
      Guarded(record, [&] { ShowSelected(state, platform); });
      break;
    case KeyCommand::Save:
      record.kind = StepKind::Save;
      Guarded(record, [&] { SaveList(state, platform); });
      break;
    case KeyCommand::OpenFile:
      record.kind = StepKind::Open;
      Guarded(record, [&] { OpenSelectedFile(platform); });
      break;
    case KeyCommand::OpenContainingFolder:
      record.kind = StepKind::Open;
      Guarded(record, [&] { OpenContainingFolder(platform); });
      break;
    case KeyCommand::OpenFolder:
      record.kind = StepKind::Open;
      Guarded(record, [&] { OpenSelectedFolder(platform); });
      break;
    case KeyCommand::DeleteSelected:
      record.kind = StepKind::DeleteSelected;
      Guarded(record, [&] { DeleteSelected(state, platform); });
      break;
  }
  return record;
}

// The commands of the menus "Файл" and "Список", disabled while locked.
StepRecord RunMenuCommand(CommandWorld& world, Op op, ByteReader& input) {
  StepRecord record;
  ProgramState& state = world.state;
  Platform& platform = world.platform;
  switch (op) {
    case Op::AddFolder: {
      record.kind = StepKind::AddFolder;
      const bool cancel = (input.Byte() & 7) == 0;
      if (!cancel) record.offered.push_back(Path(input));
      world.ui.folderAnswers = {cancel ? std::nullopt : std::optional<std::string>(record.offered.front())};
      Guarded(record, [&] { AddFolder(state, platform); });
      break;
    }
    case Op::AddFiles: {
      record.kind = StepKind::AddFiles;
      const int count = input.Byte() % 4;
      for (int i = 0; i < count; ++i) record.offered.push_back(Path(input));
      world.ui.fileAnswers = {count == 0 ? std::nullopt : std::optional(record.offered)};
      Guarded(record, [&] { AddFiles(state, platform); });
      break;
    }
    case Op::DeleteAll:
      record.kind = StepKind::DeleteAll;
      Guarded(record, [&] { DeleteAll(state, platform); });
      break;
    case Op::Undo:
      record.kind = StepKind::Undo;
      Guarded(record, [&] { UndoChanges(state, platform); });
      break;
    case Op::ChangePassword:
      record.kind = StepKind::ChangePassword;
      Guarded(record, [&] { ChangePassword(state, platform, world.lock); });
      break;
    default:
      break;
  }
  return record;
}

StepRecord RunWorldChange(CommandWorld& world, Op op, ByteReader& input) {
  StepRecord record;
  record.kind = StepKind::World;
  FuzzDisk& disk = world.disk;
  switch (op) {
    case Op::MakeItem: {
      const std::string path = Path(input);
      const bool folder = (input.Byte() & 1) != 0;
      const uint32_t attributes = kAttributes[input.Byte() % std::size(kAttributes)];
      if (path.empty() || InDataFolder(world, path) || disk.Exists(path) || !world.Reachable(path)) break;
      // Only where a folder holds it, as in a real file system: the folder
      // below a volume's root is made when it is missing.
      const std::string parent = path.substr(0, path.find_last_of('\\'));
      if (!IsVolumeRoot(parent + "\\") && !disk.DirectoryExists(parent)) {
        if (disk.Exists(parent)) break;
        disk.AddFolder(parent);
      }
      if (folder)
        disk.AddFolder(path, attributes);
      else
        disk.AddFile(path, "x", attributes);
      disk.SetStickyBits(path, kStickyBits[input.Byte() % std::size(kStickyBits)]);
      break;
    }
    case Op::RemoveItem: {
      const std::string path = Path(input);
      if (!path.empty() && !InDataFolder(world, path) && path != kProgramDir && world.Reachable(path))
        disk.Remove(path);
      break;
    }
    case Op::SetItemAttributes: {
      const std::string path = Path(input);
      const uint32_t attributes = kAttributes[input.Byte() % std::size(kAttributes)];
      if (path.empty() || InDataFolder(world, path) || !disk.Exists(path)) break;
      if (disk.DirectoryExists(path))
        disk.AddFolder(path, attributes);
      else if (disk.FileExists(path))
        disk.AddFile(path, "x", attributes);
      break;
    }
    case Op::ToggleVolume:
      if ((input.Byte() & 1) != 0) {
        world.secondDrivePlugged = !world.secondDrivePlugged;
        if (world.secondDrivePlugged) disk.AddDrive(kSecondDrive); else disk.RemoveDrive(kSecondDrive);
      } else {
        world.sharePlugged = !world.sharePlugged;
        if (world.sharePlugged) disk.AddDrive(kShare); else disk.RemoveDrive(kShare);
      }
      break;
    case Op::PlanFault: {
      DiskFault fault;
      fault.call = static_cast<DiskCall>(input.Byte() % kDiskCallKinds);
      fault.skip = input.Byte() % 8;
      const uint8_t times = input.Byte();
      fault.times = times >= 0xC0 ? -1 : times % 3 + 1;
      fault.code = kErrorCodes[input.Byte() % std::size(kErrorCodes)];
      disk.Plan(fault);
      break;
    }
    case Op::ClearFaults:
      disk.ClearFaults();
      break;
    case Op::SpoilPasswordFile: {
      // Another program truncates it, writes too much, or the user deletes it
      // to get back in after forgetting the password.
      const std::string& path = world.state.PasswordFilePath;
      if (!disk.DirectoryExists(world.DataFolder())) break;
      switch (input.Byte() % 3) {
        case 0: disk.AddFile(path, ""); break;
        case 1: disk.AddFile(path, std::string(101, 'q')); break;
        default: disk.Remove(path); break;
      }
      break;
    }
    default:
      break;
  }
  return record;
}

}  // namespace

const char* StepName(StepKind kind) {
  switch (kind) {
    case StepKind::Nothing: return "nothing";
    case StepKind::Unlock: return "unlock";
    case StepKind::Hide: return "hide";
    case StepKind::Show: return "show";
    case StepKind::Save: return "save";
    case StepKind::Open: return "open";
    case StepKind::DeleteSelected: return "delete";
    case StepKind::DeleteAll: return "delete all";
    case StepKind::Undo: return "undo";
    case StepKind::ChangePassword: return "change password";
    case StepKind::Close: return "close";
    case StepKind::Kill: return "kill";
    case StepKind::AddFolder: return "add folder";
    case StepKind::AddFiles: return "add files";
    case StepKind::Drop: return "drop";
    case StepKind::UserAction: return "user";
    case StepKind::World: return "world";
  }
  return "?";
}

StepRecord RunStep(CommandWorld& world, ByteReader& input) {
  const auto op = static_cast<Op>(input.Byte() % static_cast<uint8_t>(Op::Count));
  switch (op) {
    case Op::Key: {
      const uint8_t pick = input.Byte();
      const uint16_t key =
          pick >= 0xF0 ? static_cast<uint16_t>(input.Byte() | (input.Byte() << 8)) : kKeys[pick % std::size(kKeys)];
      return RunKey(world, key);
    }
    case Op::ClickRow: {
      StepRecord record;
      record.kind = StepKind::UserAction;
      const uint8_t pick = input.Byte();
      if (world.list.Count() > 0) world.list.Select(pick == 0xFF ? -1 : pick % world.list.Count());
      return record;
    }
    case Op::Drop: {
      StepRecord record;
      record.kind = StepKind::Drop;
      record.offered.push_back(Path(input));
      Guarded(record, [&] { DropItem(world.state, world.platform, record.offered.front(), world.lock.locked); });
      return record;
    }
    case Op::AddFolder:
    case Op::AddFiles:
    case Op::DeleteAll:
    case Op::Undo:
    case Op::ChangePassword:
      if (world.lock.locked) return {};
      return RunMenuCommand(world, op, input);
    case Op::Close: {
      StepRecord record;
      record.kind = StepKind::Close;
      if (Guarded(record, [&] { SaveList(world.state, world.platform); })) {
        world.Restart();
        record.restarted = true;
      }
      return record;
    }
    case Op::Kill: {
      StepRecord record;
      record.kind = StepKind::Kill;
      world.Restart();
      record.restarted = true;
      return record;
    }
    case Op::TypePassword: {
      StepRecord record;
      record.kind = StepKind::UserAction;
      const std::string text = Password(input);
      if (world.lock.locked) world.lock.password = text;
      return record;
    }
    case Op::TimerFires: {
      StepRecord record;
      record.kind = StepKind::UserAction;
      world.lock.ready = true;
      return record;
    }
    default:
      return RunWorldChange(world, op, input);
  }
}
