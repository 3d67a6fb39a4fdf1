#include "content/tables/config_package.h"

#include <optional>

#include "base/log.h"
#include "content/tables/table_set.h"
#include "platform/files.h"
#include "platform/gzip.h"

namespace coral {
namespace {

constexpr char kFormatVersion = 1;

void LogFault(std::string_view fault) { log::Error("加载config.pkg失败：{0}", fault); }

// Takes a text and its NUL off the front of `rest`.
std::optional<std::string_view> TakeText(std::string_view& rest) {
  const size_t end = rest.find('\0');
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view text = rest.substr(0, end);
  rest.remove_prefix(end + 1);
  return text;
}

TableTexts ReadPairs(std::string_view rest) {
  TableTexts texts;
  while (!rest.empty()) {
    const auto name = TakeText(rest);
    const auto text = TakeText(rest);
    if (!name || !text) {
      LogFault("it ends in the middle of a table");
      break;
    }
    texts[std::string(*name)] = *text;
  }
  return texts;
}

}  // namespace

TableTexts ReadConfigPackage(std::string_view package) {
  const auto content = Gunzip(package, kMaxConfigPackageBytes);
  if (!content || content->empty()) {
    LogFault(content ? "it is empty" : "it is damaged, cut short or too large");
    return {};
  }
  if (content->front() != kFormatVersion) return {};
  return ReadPairs(std::string_view(*content).substr(1));
}

std::string WriteConfigPackage(const TableTexts& texts) {
  std::string content(1, kFormatVersion);
  for (const auto& [name, text] : texts) {
    for (const std::string_view piece : {std::string_view(name), std::string_view(text)}) {
      if (piece.find('\0') != std::string_view::npos) throw TableError(Format("the table {0} holds a NUL", name));
      content.append(piece).push_back('\0');
    }
  }
  if (content.size() > kMaxConfigPackageBytes) throw TableError("the tables are too large for a package");
  return Gzip(content);
}

TableTexts ReadTableFolder(const std::filesystem::path& folder) {
  TableTexts texts;
  for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder)) {
    if (file.extension() != ".json") continue;
    auto text = ReadFile(file);
    if (!text) throw TableError(Format("cannot read {0}", file.string()));
    texts[file.stem().string()] = *std::move(text);
  }
  return texts;
}

}  // namespace coral
