#include "account/web/gv_file_item.h"

#include "account/web/gv_exception.h"
#include "account/web/gv_util.h"
#include "base/format.h"
#include "platform/files.h"

namespace coral {
namespace {

std::string NotEmpty(std::string argument, std::string_view name) {
  if (argument.empty()) throw std::invalid_argument(Format("{0} is missing", name));
  return argument;
}

}  // namespace

GVFileItem::GVFileItem(const std::filesystem::path& file) {
  if (!std::filesystem::is_regular_file(file)) throw std::invalid_argument("fileInfo is null or not exists!");
  file_name_ = std::filesystem::absolute(file).string();
}

GVFileItem::GVFileItem(std::string file_name, std::string content)
    : file_name_(NotEmpty(std::move(file_name), "fileName")), content_(NotEmpty(std::move(content), "content")) {}

GVFileItem::GVFileItem(std::string file_name, std::string content, std::string mime_type)
    : GVFileItem(std::move(file_name), std::move(content)) {
  mime_type_ = NotEmpty(std::move(mime_type), "mimeType");
}

const std::string& GVFileItem::GetContent() const {
  if (!content_) content_ = ReadFile(file_name_);
  if (!content_) throw GVException("cannot read " + file_name_);
  return *content_;
}

std::string GVFileItem::GetMimeType() const {
  return mime_type_.empty() ? std::string(gv_util::GetMimeType(GetContent())) : mime_type_;
}

}  // namespace coral
