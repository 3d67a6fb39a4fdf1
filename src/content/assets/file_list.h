// The archive lines of a file list, "ab_file_list.ftxt": a line "<name>|<hash>|<length>" for each archive, beside
// header lines that hold "#".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace coral {

struct FileNode {
  std::string file_path;
  std::string hash;
  int32_t length = 0;
};

// In list order.
struct FileList {
  std::vector<FileNode> nodes;

  const FileNode* Find(std::string_view name) const;
};

// Lines that are no archive lines, or whose length is no number, are skipped. A name or hash that would lead out of
// the folder, a name listed twice or a length below 0 makes a list from outside malformed: `error` says why, and the
// result is empty; so does a list without archives. With `strict` unset such lines are skipped instead, as for the list
// on the device.
FileList ParseFileList(std::string_view text, bool strict, std::string* error = nullptr);
// name_hash.bundle, where the archive is stored.
std::string ArchiveFileName(const FileNode& node);

}  // namespace coral
