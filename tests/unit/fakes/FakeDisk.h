#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Disk.h"
#include "platform/FileError.h"

// An in-memory disk that behaves as NTFS does where the program can tell:
// names compare without letter case, a folder always reads with Directory,
// an attribute write replaces the whole value, creating or writing a file
// sets Archive, and a missing item reads -1. Failures can be injected.
class FakeDisk : public Disk {
 public:
  // The process id in the names of this disk's temporary files.
  static constexpr uint32_t kProcessId = 4242;

  FakeDisk();  // with drive C: present

  // Set-up. Parents must exist (AddDrive first for other drives).
  void AddDrive(const std::string& root);        // "D:\" or "\\server\share\"
  void RemoveDrive(const std::string& root);     // unplugged: its items stay, unreachable
  void AddFolder(const std::string& path, uint32_t attributes = 0x10);
  void AddFile(const std::string& path, const std::string& content = "", uint32_t attributes = 0x20);
  void Remove(const std::string& path);          // an item and all below it
  // Bits that no attribute write can clear (compressed, encrypted, ...).
  void SetStickyBits(const std::string& path, uint32_t bits);

  // Inspection.
  bool Exists(const std::string& path) const;
  std::string Content(const std::string& path) const;  // "" if missing
  uint32_t Attributes(const std::string& path) const;  // as stored, even when unreachable
  std::vector<std::string> Names() const;               // every item, in key order

  // Failure injection.
  void RefuseAttributeWrites(const std::string& path, uint32_t code = 5);
  // Attribute reads of `path` fail with `code` (access denied, a sharing
  // violation, a device not ready, ...), whether the item is there or not.
  void FailAttributeRead(const std::string& path, uint32_t code);
  void FailOpen(const std::string& path, uint32_t code);
  void FailRead(const std::string& path, uint32_t code);
  // Reads of `path` call `thrower` instead, which throws what the test needs
  // (std::bad_alloc, say).
  void ThrowOnRead(const std::string& path, std::function<void()> thrower);
  void FailCreate(uint32_t code);                  // every CreateTempBeside fails
  void FailMkDir(uint32_t code);
  void FailDelete(const std::string& path, uint32_t code = 5);
  void FailReplace(const std::string& target, uint32_t code);
  // The next `times` opens or replaces of `path` fail with a sharing violation.
  void Busy(const std::string& path, int times);
  // Writes store at most this many more bytes in all; then a short write.
  void LimitWrites(size_t bytes);
  // Every failure injected above is gone.
  void ClearFailures();
  // Operation number n (1-based) fails instead of running; 0 = never. Either
  // starts the count again. Every call of a Disk operation counts (Pause
  // aside), and so does every Size, Read, Write and Close of an open file. A
  // failing existence test answers false, as the system's calls do; a failing
  // attribute read, attribute write or delete fails with access denied; the
  // others throw FileError(access denied).
  void FailOperation(int n);
  int OperationCount() const { return operations_; }
  // The path of the operation that FailOperation made fail; "" until one did.
  const std::string& FailedPath() const { return failedPath_; }

  // Records.
  std::vector<size_t> readSizes;
  std::vector<size_t> writeSizes;
  std::vector<std::pair<std::string, uint32_t>> attributeWrites;
  std::vector<int> pauses;
  // FileExists, DirectoryExists and attribute reads: every look at whether
  // an item is there.
  int existenceTests = 0;

  // Disk
  bool FileExists(const std::string& path) override;
  bool DirectoryExists(const std::string& path) override;
  AttributeRead ReadAttributes(const std::string& path) override;
  uint32_t FileSetAttr(const std::string& path, uint32_t attributes) override;
  bool DeleteFile(const std::string& path, uint32_t* error = nullptr) override;
  void MkDir(const std::string& path) override;
  std::vector<std::string> ListFiles(const std::string& folder) override;
  std::unique_ptr<InputFile> OpenRead(const std::string& path) override;
  std::unique_ptr<TempFile> CreateTempBeside(const std::string& target) override;
  void ReplaceFile(const std::string& from, const std::string& to) override;
  void Pause(int milliseconds) override { pauses.push_back(milliseconds); }

  // Used by the fake's files.
  void WriteBytes(const std::string& path, const char* data, size_t n);
  // Counts one operation on `path`; true when it is the one to fail.
  bool OperationFails(const std::string& path);
  // Counts one operation that throws when it fails.
  void CountOperation(const std::string& path, FileOp op);

 private:
  struct Node {
    std::string name;
    bool folder = false;
    uint32_t attributes = 0;
    uint32_t sticky = 0;
    std::string content;
  };

  static std::string Key(const std::string& path);
  static std::string ParentKey(const std::string& key);
  bool Reachable(const std::string& key) const;
  bool ParentIsFolder(const std::string& key) const;
  const Node* Find(const std::string& path) const;  // null when missing or unreachable
  Node* Find(const std::string& path);

  std::map<std::string, Node> nodes_;
  std::set<std::string> roots_;  // keys of reachable volume roots
  std::map<std::string, uint32_t> refuseAttr_, failAttrRead_, failOpen_, failRead_, failDelete_, failReplace_;
  std::map<std::string, int> busy_;
  std::map<std::string, std::function<void()>> readThrowers_;
  uint32_t failCreate_ = 0, failMkDir_ = 0;
  bool limited_ = false;
  size_t writeBudget_ = 0;
  int failAt_ = 0;
  int operations_ = 0;
  std::string failedPath_;
  uint32_t tempCounter_ = 0;
};
