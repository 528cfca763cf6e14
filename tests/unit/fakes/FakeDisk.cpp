/*
 * Keeps a disk in memory: nodes stored under case-folded path keys, plus the set of drive roots
 * that can be reached. Tests fill it and register failures by path; the file operations then
 * consult those failures and the nodes, and pass a shared counter that can make the n-th operation
 * fail. Input handles read a copy taken when they were opened, while temp handles write through
 * the disk into the node, so the disk must outlive both. A file is replaced by CreateTempBeside,
 * Write, Close and then ReplaceFile.
 */
#include "fakes/FakeDisk.h"

#include <algorithm>

#include "files/TempFileName.h"

namespace {

constexpr uint32_t kDirectory = 0x10;
constexpr uint32_t kArchive = 0x20;
constexpr uint32_t kNormal = 0x80;
constexpr uint32_t kReadOnly = 0x01;

// Lower-cases one byte, so that paths differing only in case share a key; 0xCF becomes 0xEF, for
// example. Folding a folded byte changes nothing, so a key can be passed through again.
unsigned char Fold(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDF) return c + 32;  // Windows-1251 А..Я
  if (c == 0xA8) return 0xB8;                  // Ё
  return c;
}

bool IsRootKey(const std::string& key) {
  if (key.size() == 3 && key[1] == ':' && key[2] == '\\') return true;
  if (key.size() > 2 && key[0] == '\\' && key[1] == '\\' && key.back() == '\\') return true;
  return false;
}

class FakeInput : public InputFile {
 public:
  // The content is held by value: later writes to the file do not reach a handle that is already
  // open.
  FakeInput(FakeDisk& disk, std::string path, std::string content, uint32_t failRead,
            std::function<void()> thrower)
      : disk_(disk),
        path_(std::move(path)),
        content_(std::move(content)),
        failRead_(failRead),
        thrower_(std::move(thrower)) {}
  int64_t Size() override {
    disk_.CountOperation(path_, FileOp::Read);
    return static_cast<int64_t>(content_.size());
  }
  void Read(char* buffer, size_t n) override {
    disk_.CountOperation(path_, FileOp::Read);
    // Recorded before the failure checks below, so a read that fails there is listed too.
    disk_.readSizes.push_back(n);
    // If the callback returns without throwing, the read goes on as usual.
    if (thrower_) thrower_();
    // There are no short reads: with 10 bytes of content and position 8, asking for 4 throws and
    // leaves the position at 8.
    if (failRead_ != 0 || pos_ + n > content_.size())
      throw FileError(FileOp::Read, path_, failRead_ != 0 ? failRead_ : 38);
    std::copy_n(content_.data() + pos_, n, buffer);
    pos_ += n;
  }

 private:
  FakeDisk& disk_;
  std::string path_;
  std::string content_;
  uint32_t failRead_;
  std::function<void()> thrower_;
  size_t pos_ = 0;
};

class FakeTemp : public TempFile {
 public:
  // Holds the path rather than a node pointer, so each write looks the file up again and fails if
  // it has been deleted.
  FakeTemp(FakeDisk& disk, std::string path) : disk_(disk), path_(std::move(path)) {}
  const std::string& Path() const override { return path_; }
  void Write(const char* buffer, size_t n) override {
    disk_.CountOperation(path_, FileOp::Write);
    disk_.writeSizes.push_back(n);
    disk_.WriteBytes(path_, buffer, n);
  }
  // Counted as a write, so an injected failure can also strike when the file is closed.
  void Close() override { disk_.CountOperation(path_, FileOp::Write); }

 private:
  FakeDisk& disk_;
  std::string path_;
};

}  // namespace

FakeDisk::FakeDisk() { AddDrive("C:\\"); }

// Brings a path to the form used in the maps: folded case and no trailing separator, except on a
// root. "C:\Dir\" becomes "c:\dir", while "C:\" becomes "c:\".
std::string FakeDisk::Key(const std::string& path) {
  std::string key;
  key.reserve(path.size());
  // The loop variable is unsigned because bytes above 0x7F could be negative as plain char and
  // would miss the ranges in Fold.
  for (unsigned char c : path) key.push_back(static_cast<char>(Fold(c)));
  while (key.size() > 1 && key.back() == '\\' && !IsRootKey(key)) key.pop_back();
  return key;
}

// Returns an empty string when there is no parent. "c:\a\b" gives "c:\a", but "c:\a" gives "c:\"
// with its separator, since roots are stored that way.
std::string FakeDisk::ParentKey(const std::string& key) {
  if (IsRootKey(key)) return "";
  auto cut = key.find_last_of('\\');
  if (cut == std::string::npos) return "";
  std::string parent = key.substr(0, cut + 1);
  return IsRootKey(parent) ? parent : parent.substr(0, cut);
}

bool FakeDisk::Reachable(const std::string& key) const {
  for (const auto& root : roots_)
    if (key.compare(0, root.size(), root) == 0 || key + "\\" == root) return true;
  return false;
}

bool FakeDisk::ParentIsFolder(const std::string& key) const {
  std::string parent = ParentKey(key);
  if (parent.empty()) return false;
  if (IsRootKey(parent)) return roots_.count(parent) != 0;
  auto it = nodes_.find(parent);
  return it != nodes_.end() && it->second.folder;
}

// Finds nothing on a drive that has been removed, even though its nodes are still stored.
const FakeDisk::Node* FakeDisk::Find(const std::string& path) const {
  std::string key = Key(path);
  if (key.empty() || !Reachable(key)) return nullptr;
  auto it = nodes_.find(key);
  return it == nodes_.end() ? nullptr : &it->second;
}

FakeDisk::Node* FakeDisk::Find(const std::string& path) {
  return const_cast<Node*>(static_cast<const FakeDisk*>(this)->Find(path));
}

// Accepts the root with or without its separator: "D:" and "D:\" both end up as "d:\".
void FakeDisk::AddDrive(const std::string& root) {
  std::string key = Key(root);
  if (key.back() != '\\') key += '\\';
  roots_.insert(key);
  Node node;
  node.name = root;
  node.folder = true;
  node.attributes = kDirectory | 0x06;  // drive roots read System + Hidden
  nodes_[key] = node;
}

// Only the root goes; the nodes stay, so adding the drive again brings its files back.
void FakeDisk::RemoveDrive(const std::string& root) {
  std::string key = Key(root);
  if (key.back() != '\\') key += '\\';
  roots_.erase(key);
}

void FakeDisk::AddFolder(const std::string& path, uint32_t attributes) {
  Node node;
  node.name = path;
  node.folder = true;
  node.attributes = attributes | kDirectory;
  nodes_[Key(path)] = node;
}

void FakeDisk::AddFile(const std::string& path, const std::string& content, uint32_t attributes) {
  Node node;
  node.name = path;
  node.attributes = attributes & ~kDirectory;
  // Normal stands for having no other attribute, so a file never has the value 0.
  if (node.attributes == 0) node.attributes = kNormal;
  node.content = content;
  nodes_[Key(path)] = node;
}

void FakeDisk::Remove(const std::string& path) {
  std::string key = Key(path);
  for (auto it = nodes_.begin(); it != nodes_.end();) {
    // The separator in the comparison keeps neighbours apart: removing "c:\a" also takes "c:\a\x"
    // but leaves "c:\ab".
    if (it->first == key || it->first.compare(0, key.size() + 1, key + "\\") == 0)
      it = nodes_.erase(it);
    else
      ++it;
  }
}

// FileSetAttr adds these bits to whatever it is asked to store, so it cannot clear them. A path
// that does not exist is ignored.
void FakeDisk::SetStickyBits(const std::string& path, uint32_t bits) {
  auto it = nodes_.find(Key(path));
  if (it == nodes_.end()) return;
  it->second.sticky = bits;
  it->second.attributes |= bits;
}

// Like Content and Attributes below, this looks at the nodes directly. It counts no operation and
// still sees files on a removed drive.
bool FakeDisk::Exists(const std::string& path) const { return nodes_.count(Key(path)) != 0; }

std::string FakeDisk::Content(const std::string& path) const {
  auto it = nodes_.find(Key(path));
  return it == nodes_.end() ? std::string() : it->second.content;
}

uint32_t FakeDisk::Attributes(const std::string& path) const {
  auto it = nodes_.find(Key(path));
  return it == nodes_.end() ? 0xFFFFFFFFu : it->second.attributes;
}

std::vector<std::string> FakeDisk::Names() const {
  std::vector<std::string> names;
  for (const auto& [key, node] : nodes_)
    if (!IsRootKey(key)) names.push_back(node.name);
  return names;
}

void FakeDisk::RefuseAttributeWrites(const std::string& path, uint32_t code) { refuseAttr_[Key(path)] = code; }
void FakeDisk::FailAttributeRead(const std::string& path, uint32_t code) { failAttrRead_[Key(path)] = code; }
void FakeDisk::FailOpen(const std::string& path, uint32_t code) { failOpen_[Key(path)] = code; }
void FakeDisk::FailRead(const std::string& path, uint32_t code) { failRead_[Key(path)] = code; }
void FakeDisk::ThrowOnRead(const std::string& path, std::function<void()> thrower) {
  readThrowers_[Key(path)] = std::move(thrower);
}
void FakeDisk::FailCreate(uint32_t code) { failCreate_ = code; }
void FakeDisk::FailMkDir(uint32_t code) { failMkDir_ = code; }
void FakeDisk::FailDelete(const std::string& path, uint32_t code) { failDelete_[Key(path)] = code; }
void FakeDisk::FailReplace(const std::string& target, uint32_t code) { failReplace_[Key(target)] = code; }
// OpenRead and ReplaceFile draw on the same count for a path: with 2, the first two attempts fail
// and the third goes on.
void FakeDisk::Busy(const std::string& path, int times) { busy_[Key(path)] = times; }
// The budget is shared by all files. The separate flag lets 0 mean that no byte fits.
void FakeDisk::LimitWrites(size_t bytes) {
  limited_ = true;
  writeBudget_ = bytes;
}
void FakeDisk::ClearFailures() {
  for (auto* failures : {&refuseAttr_, &failAttrRead_, &failOpen_, &failRead_, &failDelete_, &failReplace_})
    failures->clear();
  busy_.clear();
  readThrowers_.clear();
  failCreate_ = 0;
  failMkDir_ = 0;
  limited_ = false;
  // Also restarts the operation count and forgets the failed path. Files, sticky bits and recorded
  // calls are kept.
  FailOperation(0);
}

// Counting starts again from here, so 3 makes the third operation after this call fail, and only
// that one. With 0 none fails.
void FakeDisk::FailOperation(int n) {
  failAt_ = n;
  operations_ = 0;
  failedPath_.clear();
}

bool FakeDisk::OperationFails(const std::string& path) {
  ++operations_;
  if (failAt_ == 0 || operations_ != failAt_) return false;
  failedPath_ = path;
  return true;
}

// For operations that report by exception; those that report through their result call
// OperationFails themselves.
void FakeDisk::CountOperation(const std::string& path, FileOp op) {
  if (OperationFails(path)) throw FileError(op, path, error_code::kAccessDenied);
}

void FakeDisk::WriteBytes(const std::string& path, const char* data, size_t n) {
  Node* node = Find(path);
  if (node == nullptr) throw FileError(FileOp::Write, path, error_code::kFileNotFound);
  size_t stored = n;
  if (limited_) {
    // With a budget of 10, two writes of 6 store 6 and then 4. The second one throws, but its 4
    // bytes stay in the file.
    stored = std::min(n, writeBudget_);
    writeBudget_ -= stored;
  }
  node->content.append(data, stored);
  node->attributes = (node->attributes & ~kNormal) | kArchive;
  if (stored < n) throw FileError(FileOp::Write, path, error_code::kDiskFull);
}

bool FakeDisk::FileExists(const std::string& path) {
  ++existenceTests;
  // An injected failure looks just like a missing file here, since the result has no room for an
  // error code.
  if (OperationFails(path)) return false;
  const Node* node = Find(path);
  return node != nullptr && !node->folder;
}

bool FakeDisk::DirectoryExists(const std::string& path) {
  ++existenceTests;
  if (OperationFails(path)) return false;
  const Node* node = Find(path);
  return node != nullptr && node->folder;
}

AttributeRead FakeDisk::ReadAttributes(const std::string& path) {
  ++existenceTests;
  if (OperationFails(path)) return AttributeRead{-1, error_code::kAccessDenied};
  const std::string key = Key(path);
  // Checked before the node is looked up, so a failure can also be set for a path that does not
  // exist.
  auto failed = failAttrRead_.find(key);
  if (failed != failAttrRead_.end()) return AttributeRead{-1, failed->second};
  const Node* node = Find(path);
  if (node != nullptr) return AttributeRead{static_cast<int32_t>(node->attributes), 0};
  // A name missing from a folder that is there is "file not found"; one whose
  // folder is missing, or whose drive is (as Windows answers for a drive
  // letter that is not plugged in), is "path not found".
  const bool inAFolder = Reachable(key) && ParentIsFolder(key);
  return AttributeRead{-1, inAFolder ? error_code::kFileNotFound : error_code::kPathNotFound};
}

uint32_t FakeDisk::FileSetAttr(const std::string& path, uint32_t attributes) {
  // Recorded first, so refused and failed attempts are in the list as well.
  attributeWrites.emplace_back(path, attributes);
  if (OperationFails(path)) return error_code::kAccessDenied;
  Node* node = Find(path);
  if (node == nullptr) return Reachable(Key(path)) ? error_code::kFileNotFound : error_code::kPathNotFound;
  auto refused = refuseAttr_.find(Key(path));
  if (refused != refuseAttr_.end()) return refused->second;
  // The caller cannot change whether this is a folder: the directory bit is dropped here and put
  // back below for folders only.
  uint32_t value = (attributes & ~kDirectory) | node->sticky;
  if (node->folder) {
    value |= kDirectory;
  } else {
    // Normal is valid only alone: 0x81 is stored as 0x01, and 0 as 0x80.
    value &= ~kNormal;
    if (value == 0) value = kNormal;
  }
  node->attributes = value;
  return 0;
}

bool FakeDisk::DeleteFile(const std::string& path, uint32_t* error) {
  // The error pointer may be null. It is written only on failure, so after a success it keeps its
  // old value.
  auto fail = [&](uint32_t code) {
    if (error != nullptr) *error = code;
    return false;
  };
  if (OperationFails(path)) return fail(error_code::kAccessDenied);
  Node* node = Find(path);
  if (node == nullptr) return fail(error_code::kFileNotFound);
  if (node->folder) return fail(error_code::kAccessDenied);
  auto refused = failDelete_.find(Key(path));
  if (refused != failDelete_.end()) return fail(refused->second);
  nodes_.erase(Key(path));
  return true;
}

void FakeDisk::MkDir(const std::string& path) {
  CountOperation(path, FileOp::MakeFolder);
  std::string key = Key(path);
  if (failMkDir_ != 0) throw FileError(FileOp::MakeFolder, path, failMkDir_);
  if (!Reachable(key)) throw FileError(FileOp::MakeFolder, path, error_code::kPathNotFound);
  // A file of that name blocks the new folder just as a folder does.
  if (nodes_.count(key) != 0) throw FileError(FileOp::MakeFolder, path, error_code::kAlreadyExists);
  // One level is made at a time, so the parent has to be there already.
  if (!ParentIsFolder(key)) throw FileError(FileOp::MakeFolder, path, error_code::kPathNotFound);
  AddFolder(path);
}

std::vector<std::string> FakeDisk::ListFiles(const std::string& folder) {
  CountOperation(folder, FileOp::List);
  const Node* node = Find(folder);
  if (node == nullptr || !node->folder) throw FileError(FileOp::List, folder, error_code::kPathNotFound);
  const std::string key = Key(folder);
  std::vector<std::string> names;
  for (const auto& [childKey, child] : nodes_) {
    // Keeps only files directly inside the folder; subfolders and what they contain are left out.
    if (child.folder || IsRootKey(childKey) || ParentKey(childKey) != key) continue;
    names.push_back(child.name.substr(child.name.find_last_of('\\') + 1));
  }
  return names;
}

std::unique_ptr<InputFile> FakeDisk::OpenRead(const std::string& path) {
  CountOperation(path, FileOp::Open);
  std::string key = Key(path);
  auto busy = busy_.find(key);
  if (busy != busy_.end() && busy->second > 0) {
    --busy->second;
    throw FileError(FileOp::Open, path, error_code::kSharingViolation);
  }
  auto failed = failOpen_.find(key);
  if (failed != failOpen_.end()) throw FileError(FileOp::Open, path, failed->second);
  const Node* node = Find(path);
  if (node == nullptr)
    throw FileError(FileOp::Open, path, Reachable(key) ? error_code::kFileNotFound : error_code::kPathNotFound);
  if (node->folder) throw FileError(FileOp::Open, path, error_code::kAccessDenied);
  auto readFails = failRead_.find(key);
  auto thrower = readThrowers_.find(key);
  // Read failures are handed to the handle instead of being raised here, so the open succeeds and
  // the first Read fails. Failures set later do not affect this handle.
  return std::make_unique<FakeInput>(*this, path, node->content, readFails == failRead_.end() ? 0 : readFails->second,
                                     thrower == readThrowers_.end() ? nullptr : thrower->second);
}

std::unique_ptr<TempFile> FakeDisk::CreateTempBeside(const std::string& target) {
  // As on Windows, a name left by an earlier run is skipped, never reused.
  std::string path;
  do {
    // The counter moves on with each try and is not set back when the creation fails, so a name is
    // not offered twice.
    path = TempFileName(target, kProcessId, ++tempCounter_);
  } while (Exists(path));
  CountOperation(path, FileOp::Create);
  if (failCreate_ != 0) throw FileError(FileOp::Create, path, failCreate_);
  std::string key = Key(path);
  if (!Reachable(key) || !ParentIsFolder(key)) throw FileError(FileOp::Create, path, error_code::kPathNotFound);
  AddFile(path, "", kArchive);
  return std::make_unique<FakeTemp>(*this, path);
}

void FakeDisk::ReplaceFile(const std::string& from, const std::string& to) {
  CountOperation(to, FileOp::Replace);
  std::string toKey = Key(to);
  // Both the busy count and the registered failure go by the target, not by the temp file.
  auto busy = busy_.find(toKey);
  if (busy != busy_.end() && busy->second > 0) {
    --busy->second;
    throw FileError(FileOp::Replace, to, error_code::kSharingViolation);
  }
  auto failed = failReplace_.find(toKey);
  if (failed != failReplace_.end()) throw FileError(FileOp::Replace, to, failed->second);
  Node* source = Find(from);
  if (source == nullptr) throw FileError(FileOp::Replace, to, error_code::kFileNotFound);
  Node* target = Find(to);
  // A read-only target is refused, so that attribute has to be cleared first. A missing target is
  // fine and makes this a plain rename.
  if (target != nullptr && (target->folder || (target->attributes & kReadOnly) != 0))
    throw FileError(FileOp::Replace, to, error_code::kAccessDenied);
  if (!ParentIsFolder(toKey)) throw FileError(FileOp::Replace, to, error_code::kPathNotFound);
  // Copied before the erase, which would leave source dangling. Content, attributes and sticky
  // bits all come from the source; nothing of the old target survives.
  Node moved = *source;
  moved.name = to;
  nodes_.erase(Key(from));
  nodes_[toKey] = moved;
}
