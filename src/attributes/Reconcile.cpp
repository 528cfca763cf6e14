#include "attributes/Reconcile.h"

#include <map>
#include <stdexcept>
#include <vector>

#include "attributes/Attributes.h"
#include "list/Entry.h"
#include "list/ListWidth.h"
#include "list/ManyRowsChange.h"
#include "platform/FileError.h"
#include "platform/HourglassCursor.h"
#include "platform/ListText.h"
#include "texts/Texts.h"

namespace {

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

// Whether each volume answered, asked once per pass: an offline share can
// take seconds to say no, and a list may hold many entries on it.
class VolumeAnswers {
 public:
  explicit VolumeAnswers(Disk& disk) : disk_(disk) {}

  // False only when the path has a volume root and that root is not there
  // now; a path without one is judged by its item alone.
  bool Reachable(const std::string& path) {
    std::optional<std::string> root = VolumeRoot(path);
    if (!root) return true;
    std::string key;
    for (char c : *root) key.push_back(AsciiLower(c));
    auto known = answers_.find(key);
    if (known != answers_.end()) return known->second;
    const bool answered = disk_.DirectoryExists(*root);
    answers_.emplace(std::move(key), answered);
    return answered;
  }

 private:
  Disk& disk_;
  std::map<std::string, bool> answers_;
};

// One attribute read answers both whether the item is there, as a folder or
// as a file, and whether it is hidden.
bool PresentAs(EntryKind kind, int32_t attributes) {
  if (attributes == -1) return false;
  const bool folder = (static_cast<uint32_t>(attributes) & kAttrDirectory) != 0;
  return folder == (kind == EntryKind::Folder);
}

// Whether a read that found no item of the entry's kind says that the item is
// gone: an item of the other kind stands there, or the system says there is
// no such name. Any other failure (access denied, a sharing violation, a
// device not ready) says nothing of the item, which may still be hidden there.
bool SaysGone(const AttributeRead& read) { return read.attributes != -1 || MeansNoSuchItem(read.error); }

}  // namespace

std::optional<std::string> VolumeRoot(const std::string& path) {
  if (path.size() >= 3 && IsAsciiLetter(path[0]) && path[1] == ':' && path[2] == '\\') return path.substr(0, 3);
  if (path.size() < 3 || path[0] != '\\' || path[1] != '\\') return std::nullopt;
  const size_t serverEnd = path.find('\\', 2);
  if (serverEnd == std::string::npos || serverEnd == 2) return std::nullopt;
  const std::string server = path.substr(2, serverEnd - 2);
  // "\\?\" and "\\.\" name devices and raw paths, not a server.
  if (server == "?" || server == ".") return std::nullopt;
  const size_t shareEnd = path.find('\\', serverEnd + 1);
  if (shareEnd == serverEnd + 1) return std::nullopt;
  if (shareEnd == std::string::npos) {
    if (serverEnd + 1 == path.size()) return std::nullopt;
    return path + "\\";
  }
  return path.substr(0, shareEnd + 1);
}

namespace {

// The pass over the list view's rows, whose texts `rows` are. One body for
// both row sources: the pass is the largest piece of the program's code.
void Reconcile(ProgramState& state, Platform& platform, FocusList focus, const std::vector<std::string_view>& rows) {
  {
    HourglassCursor hourglass(platform.ui);
    VolumeAnswers volumes(platform.disk);
    const BetweenRows stayResponsive = [&platform] { platform.ui.StayResponsive(); };
    // The rows stay as they are until the end of the pass, so the entry that
    // started at row i is still found there; the gone ones leave in one go.
    std::vector<int> gone;
    for (size_t i = 0; i < rows.size(); ++i) {
      if (i > 0) stayResponsive();
      const std::string_view text = rows[i];
      const EntryKind kind = KindOf(text);
      if (kind == EntryKind::Neither) continue;
      const std::string path = PathOf(text);
      const AttributeRead read = platform.disk.ReadAttributes(path);
      if (!PresentAs(kind, read.attributes)) {
        // An unreadable item, an unplugged drive or an offline share must not
        // cost the user the entries of what is hidden there.
        if (SaysGone(read) && volumes.Reachable(path)) gone.push_back(static_cast<int>(i));
        continue;
      }
      const bool markedHidden = StateOf(text) == EntryState::Hidden;
      const bool hiddenOnDisk = IsHiddenOnDisk(read.attributes);
      // A refused write leaves the item as it is; the pass goes on.
      if (markedHidden && !hiddenOnDisk)
        (void)platform.disk.FileSetAttr(path, kHiddenAttributes);
      else if (!markedHidden && hiddenOnDisk)
        (void)platform.disk.FileSetAttr(path, kShownAttributes);
    }
    if (!gone.empty()) {
      ListUpdate quiet(platform.list);
      ChangeManyRows(state, [&] { platform.list.DeleteRows(gone, stayResponsive); });
      RecomputeWidestWidth(state, platform.list, stayResponsive);
      state.ListModified = true;
      if (platform.list.Count() > 0) platform.list.Select(0);
    } else {
      // Selecting one row redraws two at most: cheaper with drawing on.
      platform.list.Select(0);
    }
  }
  if (focus == FocusList::Yes) platform.list.Focus();
}

}  // namespace

void ReconcileEntries(ProgramState& state, Platform& platform, FocusList focus) {
  const int count = platform.list.Count();
  if (count == 0) return;
  std::vector<std::string> lines;
  lines.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) lines.push_back(platform.list.Line(i));
  Reconcile(state, platform, focus, std::vector<std::string_view>(lines.begin(), lines.end()));
}

void ReconcileEntries(ProgramState& state, Platform& platform, FocusList focus, std::string_view rows) {
  const int count = platform.list.Count();
  if (count == 0) return;
  const std::vector<std::string_view> lines = ListLines(rows);
  // Rows that are not the list view's would remove the wrong entries.
  if (lines.size() != static_cast<size_t>(count)) throw std::logic_error(kRowsTheListLacks);
  Reconcile(state, platform, focus, lines);
}
