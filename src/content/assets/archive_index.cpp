#include "content/assets/archive_index.h"

#include <optional>

#include "base/text.h"

namespace coral {
namespace {

Outline ParseOutline(std::string_view text) {
  Outline outline;
  std::vector<std::string>* items = nullptr;
  for (const std::string& line : SplitLines(text)) {
    if (line.empty()) continue;
    if (line.starts_with('\t')) {
      // Items before the first name belong to nothing.
      if (items) items->push_back(line.substr(1));
    } else {
      items = &outline[line];
    }
  }
  return outline;
}

}  // namespace

std::string WriteOutline(const Outline& outline) {
  std::string text;
  for (const auto& [name, items] : outline) {
    text.append(name).push_back('\n');
    for (const std::string& item : items) text.append("\t").append(item).push_back('\n');
  }
  return text;
}

Manifest ParseManifest(std::string_view text) { return ParseOutline(text); }

AssetMap ParseAssetMap(std::string_view text) {
  // Lines in file order, so that the last mention of a path wins over the name order of the outline.
  AssetMap map;
  std::optional<std::string> archive;
  for (const std::string& line : SplitLines(text)) {
    if (line.empty()) continue;
    if (!line.starts_with('\t')) {
      archive = line;
    } else if (archive) {
      map.insert_or_assign(line.substr(1), *archive);
    }
  }
  return map;
}

}  // namespace coral
