// A pack of files that is mounted in memory, where templates, pictures and sounds are read from it as ":/..." paths.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace coral {

class Archive;
using ArchivePtr = std::shared_ptr<const Archive>;

// An archive is a signature, the MD5 of the rest, and a binary Qt resource file. Its files stay mounted for as long as
// anybody holds it.
class Archive {
 public:
  static std::string Seal(std::string_view resource_file);
  // Mounts the files below `root` ("/hall"), beside those of other archives there. Null for bytes that are cut,
  // damaged or no archive: Qt trusts a resource file blindly, so it never sees them.
  static ArchivePtr Open(std::string bytes, std::string root);

  Archive(const Archive&) = delete;
  Archive& operator=(const Archive&) = delete;
  ~Archive();

  // The file's ":/..." path, when something below the root has that name.
  std::optional<std::string> Find(std::string_view name) const;
  std::optional<std::string> Read(std::string_view name) const;

 private:
  Archive(std::string bytes, std::string root);
  const unsigned char* ResourceFile() const;

  std::unique_ptr<const std::string> bytes_;
  std::string root_;
  // The files that this archive holds, by their names below the root.
  std::set<std::string, std::less<>> files_;
};

}  // namespace coral
