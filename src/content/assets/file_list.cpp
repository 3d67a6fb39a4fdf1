#include "content/assets/file_list.h"

#include <optional>
#include <set>

#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "content/assets/asset_config.h"
#include "platform/files.h"

namespace coral {
namespace {

constexpr size_t kArchiveFields = 3;

}  // namespace

const FileNode* FileList::Find(std::string_view name) const {
  for (const FileNode& node : nodes) {
    if (node.file_path == name) return &node;
  }
  return nullptr;
}

std::string ArchiveFileName(const FileNode& node) {
  return node.file_path + "_" + node.hash + std::string(AssetConfig::kBundlePostFix);
}

FileList ParseFileList(std::string_view text, bool strict, std::string* error) {
  FileList list;
  std::set<std::string, std::less<>> names;
  const auto malformed = [&](std::string why) {
    if (error) *error = std::move(why);
    return FileList{};
  };
  for (const std::string& line : Split(text, '\n')) {
    if (line.empty() || Contains(line, "#")) continue;
    const std::vector<std::string> fields = Split(line, '|');
    if (fields.size() < kArchiveFields) continue;
    const std::optional<int32_t> length = ParseInt(fields[2]);
    if (!length) continue;
    // No file has fewer than no bytes: such a length could never be met, and the archive would be fetched for ever.
    if (*length < 0) {
      if (strict) return malformed(Format("the file list gives the archive \"{0}\" a length below 0", line));
      continue;
    }
    FileNode node{fields[0], fields[1], *length};
    // The name and the hash become a path in the data folder; subfolders are allowed, nothing that leads out of it.
    if (!IsSafeRelativePath(ArchiveFileName(node))) {
      if (strict) return malformed(Format("the file list names the archive \"{0}\", which is no safe path", line));
      log::Error("skipped the archive \"{0}\" of the local file list, which is no safe path", line);
      continue;
    }
    if (!names.insert(node.file_path).second) {
      if (strict) return malformed(Format("the file list names the archive {0} twice", node.file_path));
      continue;
    }
    list.nodes.push_back(std::move(node));
  }
  if (strict && list.nodes.empty()) return malformed("the file list names no archive");
  return list;
}

}  // namespace coral
