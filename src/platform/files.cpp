#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <QStandardPaths>
#include <QString>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "base/text.h"
#include "platform/device.h"

namespace coral {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOrdinaryMode = 0666;
constexpr mode_t kOwnerOnlyMode = 0600;
constexpr size_t kReadBlockBytes = 64 * 1024;

class OutputFile {
 public:
  OutputFile(fs::path path, int flags, mode_t mode)
      : path_(std::move(path)), descriptor_(open(path_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, mode)) {
    if (descriptor_ < 0) Fail();
  }
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile() { close(descriptor_); }

  void Write(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
      if (written < 0 && errno != EINTR) Fail();
      if (written > 0) bytes.remove_prefix(written);
    }
  }

  void Flush() const {
    if (fsync(descriptor_) != 0) Fail();
  }

 private:
  [[noreturn]] void Fail() const {
    throw fs::filesystem_error("cannot write", path_, std::error_code(errno, std::generic_category()));
  }

  fs::path path_;
  int descriptor_;
};

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
  const std::unique_ptr<FILE, int (*)(FILE*)> stream(std::fopen(file.c_str(), "rbe"), &std::fclose);
  if (!stream) return std::nullopt;
  std::string bytes;
  std::string block(kReadBlockBytes, '\0');
  while (const size_t count = std::fread(block.data(), 1, block.size(), stream.get())) bytes.append(block, 0, count);
  if (std::ferror(stream.get())) return std::nullopt;
  return bytes;
}

void WriteFileAtomically(const fs::path& file, std::string_view bytes, FileAccess access) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  const fs::path temporary = file.parent_path() / ("." + SecureRandomHex(8) + ".tmp");
  try {
    const OutputFile output(temporary, O_EXCL, access == FileAccess::OwnerOnly ? kOwnerOnlyMode : kOrdinaryMode);
    output.Write(bytes);
    output.Flush();
    fs::rename(temporary, file);
  } catch (const fs::filesystem_error&) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    throw;
  }
}

void ClearPlaceForFile(const fs::path& file) {
  std::error_code missing;
  // A link is left alone: what it leads to is not the program's.
  if (fs::is_directory(fs::symlink_status(file, missing))) fs::remove_all(file);
}

void AppendToFile(const fs::path& file, std::string_view bytes) {
  OutputFile(file, O_APPEND, kOrdinaryMode).Write(bytes);
}

bool IsSafeRelativePath(std::string_view name) {
  const auto is_barred = [](unsigned char c) { return c < ' ' || c == '\x7F' || c == '\\'; };
  const auto is_no_name = [](const std::string& step) { return step.empty() || step == "." || step == ".."; };
  return std::ranges::none_of(name, is_barred) && std::ranges::none_of(Split(name, '/'), is_no_name);
}

fs::path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

fs::path DefaultDataFolder() {
  return fs::path(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString()) / "coral-gunner";
}

}  // namespace coral
