// One file of a multipart post.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace coral {

// The constructors throw std::invalid_argument for a file that is missing and for an empty argument.
class GVFileItem {
 public:
  explicit GVFileItem(const std::filesystem::path& file);
  GVFileItem(std::string file_name, std::string content);
  GVFileItem(std::string file_name, std::string content, std::string mime_type);

  // The name given, or the file's full path.
  const std::string& GetFileName() const { return file_name_; }
  // A file is read at the first call.
  const std::string& GetContent() const;
  // The type given, or what the content looks like.
  std::string GetMimeType() const;

 private:
  std::string file_name_;
  std::string mime_type_;
  mutable std::optional<std::string> content_;
};

// By parameter name.
using GVFiles = std::vector<std::pair<std::string, GVFileItem>>;

}  // namespace coral
