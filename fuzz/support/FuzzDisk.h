#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fakes/FakeDisk.h"

// The calls of the disk that can fail on a real machine. Existence tests
// never fail: a false answer there is what a missing item looks like.
enum class DiskCall {
  Any,
  AttributeRead,
  AttributeWrite,
  Delete,
  MakeFolder,
  List,
  Open,
  Read,
  Create,
  Write,
  Close,
  Replace,
};
inline constexpr int kDiskCallKinds = 12;

// A planned failure: the calls of `call` pass `skip` times, then the next
// `times` of them fail with `code` (times < 0: every one from then on). A
// code that says the item is missing would lie about an item that is there,
// so plans use others.
struct DiskFault {
  DiskCall call = DiskCall::Any;
  int skip = 0;
  int times = 1;
  uint32_t code = 5;
};

// The fake disk with failures planned at any call and files that report a
// size other than their content's, as a file that grows or shrinks while it
// is read does (and as a 2 GiB file does, without 2 GiB of memory).
class FuzzDisk : public FakeDisk {
 public:
  void Plan(const DiskFault& fault) { faults_.push_back(fault); }
  void ClearFaults() { faults_.clear(); }
  // How many planned failures have struck so far.
  int Struck() const { return struck_; }
  void ReportSize(const std::string& path, int64_t size) { reportedSizes_[path] = size; }

  // Decides whether this call of `call` fails; 0 when it runs.
  uint32_t Strike(DiskCall call);

  AttributeRead ReadAttributes(const std::string& path) override;
  uint32_t FileSetAttr(const std::string& path, uint32_t attributes) override;
  bool DeleteFile(const std::string& path, uint32_t* error = nullptr) override;
  void MkDir(const std::string& path) override;
  std::vector<std::string> ListFiles(const std::string& folder) override;
  std::unique_ptr<InputFile> OpenRead(const std::string& path) override;
  std::unique_ptr<TempFile> CreateTempBeside(const std::string& target) override;
  void ReplaceFile(const std::string& from, const std::string& to) override;

 private:
  std::vector<DiskFault> faults_;
  std::map<std::string, int64_t> reportedSizes_;
  int struck_ = 0;
};
