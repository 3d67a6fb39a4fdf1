#include "account/web/gv_request_validator.h"

#include "account/web/gv_exception.h"
#include "base/format.h"
#include "base/json.h"
#include "base/text.h"
#include "base/utf8.h"

namespace coral::gv_request_validator {
namespace {

constexpr const char* kErrCodeParamMissing = "8";
constexpr const char* kErrCodeParamInvalid = "9";
constexpr std::string_view kErrMsgParamMissing = "缺少参数:{0}";
constexpr std::string_view kErrMsgParamInvalid = "参数不合法:{0}";

void Check(std::string_view name, bool valid) {
  if (!valid) throw GVException(kErrCodeParamInvalid, Format(kErrMsgParamInvalid, name));
}

}  // namespace

void ValidateRequired(std::string_view name, const Value& value) {
  if (value.IsNull() || value == "") throw GVException(kErrCodeParamMissing, Format(kErrMsgParamMissing, name));
}

void ValidateMaxLength(std::string_view name, std::string_view text, size_t max) {
  Check(name, Utf16Length(text) <= max);
}

void ValidateMaxLength(std::string_view name, const GVFileItem& file, size_t max) {
  Check(name, file.GetContent().size() <= max);
}

void ValidateMinLength(std::string_view name, std::string_view text, size_t min) {
  Check(name, text.empty() || Utf16Length(text) >= min);
}

void ValidateMaxListSize(std::string_view name, std::string_view text, size_t max) {
  Check(name, text.empty() || Split(text, ',').size() <= max);
}

void ValidateObjectMaxListSize(std::string_view name, std::string_view text, size_t max) {
  const Value list = ParseJson(text).value_or(Value());
  Check(name, text.empty() || (list.GetKind() == Value::Kind::List && list.AsList().size() <= max));
}

void ValidateMaxValue(std::string_view name, std::optional<int64_t> value, int64_t max) {
  Check(name, !value || *value <= max);
}

void ValidateMinValue(std::string_view name, std::optional<int64_t> value, int64_t min) {
  Check(name, !value || *value >= min);
}

}  // namespace coral::gv_request_validator
