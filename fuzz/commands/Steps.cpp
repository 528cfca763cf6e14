#include "commands/Steps.h"

#include <cstdint>
#include <iterator>
#include <optional>
#include <string>

#include "app/CommandDispatch.h"
#include "app/CommandTable.h"
#include "app/EventBoundary.h"
#include "app/Form1Commands.h"
#include "app/KeyRouter.h"
#include "attributes/HideShow.h"
#include "attributes/Undo.h"
#include "gate/Unlock.h"
#include "list/AddRemove.h"
#include "list/ListFile.h"
#include "list/SessionEnd.h"
#include "open/OpenEntry.h"
#include "platform/FileError.h"

namespace {

enum class Op : uint8_t {
  Key,
  Command,  // a menu item's id or a button's click, in any state
  ClickRow,
  Drop,
  CloseBox,
  SessionEnd,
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
  MakeForeignFile,
  LimitListBox,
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
// Names the shell hands over that Windows-1251 cannot hold (UTF-8).
const char* const kRefusedNames[] = {"C:\\\xE4\xB8\xAD\xE6\x96\x87", "C:\\Caf\xC3\xA9.txt",
                                     "C:\\emoji \xF0\x9F\x98\x80.txt"};

const uint16_t kKeys[] = {0x0D, 0x20, 'X', 'Z', 0x74, 'B', 'N', 'M', 0x2E, 'A', 0x10, 0x1B};

const char* const kPasswords[] = {"pw", "new", "PW", "", "\xEF\xE0\xF0"};

// Whole attribute values a user or another program may leave on an item.
const uint32_t kAttributes[] = {0x20, 0x00, 0x06, 0x07, 0x26, 0x01, 0x02, 0x04, 0x27, 0x16, 0x2006};
// Bits no attribute write can clear: read-only media, compressed, encrypted.
const uint32_t kStickyBits[] = {0, 0x01, 0x800, 0x4000};

const uint32_t kErrorCodes[] = {error_code::kAccessDenied, error_code::kSharingViolation, error_code::kDiskFull};

std::string Path(ByteReader& input) {
  const uint8_t pick = input.Byte();
  if (pick < 0xF0) return kPaths[pick % std::size(kPaths)];
  std::string path = kRoots[input.Byte() % std::size(kRoots)];
  const int length = input.Byte() % 6 + 1;
  for (int i = 0; i < length; ++i) path += kNameAlphabet[input.Byte() % (sizeof(kNameAlphabet) - 1)];
  return path;
}

// One name from the shell: a path the logic can hold, or one it must refuse.
void AddShellName(ByteReader& input, ShellNames& names, StepRecord& record) {
  const uint8_t pick = input.Byte();
  if ((pick & 1) != 0) {
    names.refused.push_back(kRefusedNames[(pick >> 1) % std::size(kRefusedNames)]);
    return;
  }
  names.paths.push_back(Path(input));
  record.offered.push_back(names.paths.back());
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

// As the window runs a command: behind the program's event boundary, which
// reports whatever the command throws.
template <class Command>
void Guarded(CommandWorld& world, StepRecord& record, Command command) {
  record.failed = !RunWindowCommand(world.state, world.platform, world.lock, command);
}

void CloseAndStartAgain(CommandWorld& world, StepRecord& record) {
  SaveList(world.state, world.platform);
  world.Restart();
  record.restarted = true;
}

// What only the window can do: the close is the program's end and a new
// start on the same disk; the help window is text, nothing else.
class SessionWindow final : public WindowActions {
 public:
  SessionWindow(CommandWorld& world, StepRecord& record) : world_(world), record_(record) {}
  void RequestClose() override { CloseAndStartAgain(world_, record_); }
  void ShowHelp() override {}

 private:
  CommandWorld& world_;
  StepRecord& record_;
};

StepKind KindOf(CommandId command) {
  switch (command) {
    case CommandId::Unlock: return StepKind::Unlock;
    case CommandId::AddFolder: return StepKind::AddFolder;
    case CommandId::AddFiles: return StepKind::AddFiles;
    case CommandId::Hide: return StepKind::Hide;
    case CommandId::Show: return StepKind::Show;
    case CommandId::Exit: return StepKind::Close;
    case CommandId::Save: return StepKind::Save;
    case CommandId::DeleteSelected: return StepKind::DeleteSelected;
    case CommandId::DeleteAll: return StepKind::DeleteAll;
    case CommandId::Undo: return StepKind::Undo;
    case CommandId::ChangePassword: return StepKind::ChangePassword;
    case CommandId::OpenSelected:
    case CommandId::OpenFile:
    case CommandId::OpenContainingFolder:
    case CommandId::OpenFolder: return StepKind::Open;
    case CommandId::None:
    case CommandId::Help: break;
  }
  return StepKind::Nothing;
}

// As the window runs a command that any route brought, through the program's
// own dispatch with the window's state.
StepRecord RunCommand(CommandWorld& world, CommandId command, StepRecord record = {}) {
  record.kind = KindOf(command);
  record.command = command;
  if (command == CommandId::Unlock) record.typed = world.lock.password;
  SessionWindow window(world, record);
  CommandContext context{world.state, world.platform, world.lock, window};
  const WindowState state = world.lock.locked ? WindowState::Locked : WindowState::Open;
  const CommandRun run = DispatchCommand(
      state, command,
      [&](CommandHandler handler) {
        record.reachedHandler = true;
        handler(context);
      },
      [&](auto&& command) { return RunWindowCommand(world.state, world.platform, world.lock, command); });
  record.failed = run == CommandRun::Failed;
  return record;
}

// A menu item's id or a click on a button, sent in whatever state the window
// is in, as any program on the desktop can post them: to a disabled menu, to
// a button the entry panel covers.
StepRecord RunSentCommand(CommandWorld& world, ByteReader& input) {
  const auto rows = CommandTable();
  const CommandRow& row = rows[input.Byte() % rows.size()];
  StepRecord record;
  if (row.id == CommandId::AddFolder) {
    const uint8_t answer = input.Byte();
    std::optional<ShellNames> chosen;
    if ((answer & 7) != 0) AddShellName(input, chosen.emplace(), record);
    world.ui.folderAnswers = {chosen};
  } else if (row.id == CommandId::AddFiles) {
    const int count = input.Byte() % 4;
    std::optional<ShellNames> chosen;
    if (count > 0) chosen.emplace();
    for (int i = 0; i < count; ++i) AddShellName(input, *chosen, record);
    world.ui.fileAnswers = {chosen};
  }
  return RunCommand(world, row.id, record);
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
    case Op::MakeForeignFile:
      world.MakeForeignFile(input.Byte());
      break;
    case Op::LimitListBox: {
      const uint8_t rows = input.Byte();
      world.LimitListBox(rows >= 0xC0 ? -1 : rows % 12);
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
  StepRecord record;
  switch (op) {
    case Op::Key: {
      const uint8_t pick = input.Byte();
      const uint16_t key =
          pick >= 0xF0 ? static_cast<uint16_t>(input.Byte() | (input.Byte() << 8)) : kKeys[pick % std::size(kKeys)];
      const KeyRoute route = RouteKey(key, world.lock.locked ? WindowState::Locked : WindowState::Open);
      return RunCommand(world, route.command);
    }
    case Op::Command:
      return RunSentCommand(world, input);
    case Op::ClickRow: {
      record.kind = StepKind::UserAction;
      const uint8_t pick = input.Byte();
      if (world.list.Count() > 0) world.list.Select(pick == 0xFF ? -1 : pick % world.list.Count());
      return record;
    }
    case Op::Drop: {
      record.kind = StepKind::Drop;
      ShellNames dropped;
      AddShellName(input, dropped, record);
      Guarded(world, record, [&] { DropItem(world.state, world.platform, dropped, world.lock.locked); });
      return record;
    }
    case Op::CloseBox:
      record.kind = StepKind::Close;
      Guarded(world, record, [&] { CloseAndStartAgain(world, record); });
      return record;
    case Op::SessionEnd:
      // Windows ends the session, and the program with it, once the list is
      // saved; a failed save holds the end up.
      record.kind = StepKind::Close;
      Guarded(world, record, [&] {
        if (!AnswerSessionEnd(world.state, world.platform, false)) return;
        world.Restart();
        record.restarted = true;
      });
      return record;
    case Op::Kill:
      record.kind = StepKind::Kill;
      world.Restart();
      record.restarted = true;
      return record;
    case Op::TypePassword: {
      record.kind = StepKind::UserAction;
      const std::string text = Password(input);
      if (world.lock.locked) world.lock.password = text;
      return record;
    }
    case Op::TimerFires:
      record.kind = StepKind::UserAction;
      world.lock.ready = true;
      return record;
    default:
      return RunWorldChange(world, op, input);
  }
}
