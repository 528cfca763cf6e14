/*
 * Puts planned failures in front of the base fake disk. Each override asks Strike first: a
 * non-zero code becomes the failure in the form that call uses (a return value, an out-parameter
 * or a FileError), and only a 0 lets the base class do the work. Opened and temporary files come
 * back wrapped, so later reads, writes and closes draw on the same plans and the same counter. The
 * wrappers keep a reference to the disk, which must therefore outlive them.
 */
#include "support/FuzzDisk.h"

#include <utility>

#include "platform/FileError.h"

namespace {

class FuzzInput : public InputFile {
 public:
  FuzzInput(FuzzDisk& disk, std::unique_ptr<InputFile> file, std::string path, int64_t size)
      : disk_(disk), file_(std::move(file)), path_(std::move(path)), size_(size) {}
  int64_t Size() override { return size_; }
  void Read(char* buffer, size_t n) override {
    if (const uint32_t code = disk_.Strike(DiskCall::Read)) throw FileError(FileOp::Read, path_, code);
    file_->Read(buffer, n);
  }

 private:
  FuzzDisk& disk_;
  std::unique_ptr<InputFile> file_;
  std::string path_;
  int64_t size_;
};

class FuzzTemp : public TempFile {
 public:
  FuzzTemp(FuzzDisk& disk, std::unique_ptr<TempFile> file) : disk_(disk), file_(std::move(file)) {}
  const std::string& Path() const override { return file_->Path(); }
  void Write(const char* buffer, size_t n) override {
    if (const uint32_t code = disk_.Strike(DiskCall::Write)) {
      // A full disk takes part of a write before it refuses the rest.
      file_->Write(buffer, n / 2);
      // The half is rounded down: a refused write of 5 bytes leaves 2 in the temporary file, one
      // of 1 byte leaves none.
      throw FileError(FileOp::Write, Path(), code);
    }
    file_->Write(buffer, n);
  }
  void Close() override {
    // A refused close counts as a write failure, and the inner file is not closed here.
    if (const uint32_t code = disk_.Strike(DiskCall::Close)) throw FileError(FileOp::Write, Path(), code);
    file_->Close();
  }

 private:
  FuzzDisk& disk_;
  std::unique_ptr<TempFile> file_;
};

}  // namespace

// Asks the plans in the order they were added, and the first one that is due decides. With {Write,
// 1, 2, 5} the first write passes, the second and third return 5 and the fourth passes. A plan
// still skipping uses up one skip and lets later plans see the same call; plans behind one that
// strikes do not see it. A plan's code must not be 0, or it counts as struck while the caller goes
// ahead.
uint32_t FuzzDisk::Strike(DiskCall call) {
  for (DiskFault& fault : faults_) {
    if (fault.call != call && fault.call != DiskCall::Any) continue;
    if (fault.skip > 0) {
      --fault.skip;
      continue;
    }
    // A spent plan stays in the list; a negative count is never lowered, so it never runs out.
    if (fault.times == 0) continue;
    if (fault.times > 0) --fault.times;
    ++struck_;
    return fault.code;
  }
  return 0;
}

AttributeRead FuzzDisk::ReadAttributes(const std::string& path) {
  if (const uint32_t code = Strike(DiskCall::AttributeRead)) return AttributeRead{-1, code};
  return FakeDisk::ReadAttributes(path);
}

uint32_t FuzzDisk::FileSetAttr(const std::string& path, uint32_t attributes) {
  if (const uint32_t code = Strike(DiskCall::AttributeWrite)) {
    attributeWrites.emplace_back(path, attributes);  // a refused write was still tried
    return code;
  }
  return FakeDisk::FileSetAttr(path, attributes);
}

bool FuzzDisk::DeleteFile(const std::string& path, uint32_t* error) {
  if (const uint32_t code = Strike(DiskCall::Delete)) {
    if (error != nullptr) *error = code;
    return false;
  }
  return FakeDisk::DeleteFile(path, error);
}

void FuzzDisk::MkDir(const std::string& path) {
  if (const uint32_t code = Strike(DiskCall::MakeFolder)) throw FileError(FileOp::MakeFolder, path, code);
  FakeDisk::MkDir(path);
}

std::vector<std::string> FuzzDisk::ListFiles(const std::string& folder) {
  if (const uint32_t code = Strike(DiskCall::List)) throw FileError(FileOp::List, folder, code);
  return FakeDisk::ListFiles(folder);
}

std::unique_ptr<InputFile> FuzzDisk::OpenRead(const std::string& path) {
  if (const uint32_t code = Strike(DiskCall::Open)) throw FileError(FileOp::Open, path, code);
  std::unique_ptr<InputFile> file = FakeDisk::OpenRead(path);
  // Only the size the wrapper reports changes; reads still go to the real content.
  const auto reported = reportedSizes_.find(path);
  const int64_t size = reported == reportedSizes_.end() ? file->Size() : reported->second;
  return std::make_unique<FuzzInput>(*this, std::move(file), path, size);
}

std::unique_ptr<TempFile> FuzzDisk::CreateTempBeside(const std::string& target) {
  // No temporary file exists yet to give its name, so the error makes one up from the target.
  if (const uint32_t code = Strike(DiskCall::Create)) throw FileError(FileOp::Create, target + ".tmp", code);
  return std::make_unique<FuzzTemp>(*this, FakeDisk::CreateTempBeside(target));
}

void FuzzDisk::ReplaceFile(const std::string& from, const std::string& to) {
  if (const uint32_t code = Strike(DiskCall::Replace)) throw FileError(FileOp::Replace, to, code);
  FakeDisk::ReplaceFile(from, to);
}
