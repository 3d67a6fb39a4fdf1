#include "account/web/gv_reader.h"

#include "account/web/gv_exception.h"
#include "base/format.h"
#include "base/json.h"
#include "base/text.h"
#include "platform/xml.h"

namespace coral {

Value GVReader::Unwrap(std::string_view body) const {
  const bool is_xml = format_ == GVResponseFormat::Xml;
  const std::optional<Value> answer = is_xml ? ParseXml(body) : ParseJson(body);
  if (!answer || answer->GetKind() != Value::Kind::Map) {
    throw GVException(is_xml ? "Invalid XML response format!" : "the answer is not a JSON object");
  }
  return answer->AsMap().empty() ? Value() : answer->AsMap().front().second;
}

ValueList GVReader::ItemsOf(const Value& items) const {
  // XML cannot tell a list of one from its element.
  const bool is_lone = format_ == GVResponseFormat::Xml && items.GetKind() != Value::Kind::List;
  ValueList list = is_lone ? ValueList(1, items) : items.AsList();
  std::erase_if(list, [](const Value& item) { return item.IsNull() || item.GetKind() == Value::Kind::List; });
  return list;
}

void GVReader::Read(const Value& value, std::string& field) { field = Format("{0}", value); }

void GVReader::Read(const Value& value, int64_t& field) {
  const std::optional<int64_t> number = ParseInt64(Format("{0}", value));
  if (!number) throw GVException("a member of the answer is not a whole number");
  field = *number;
}

void GVReader::Read(const Value& value, bool& field) {
  const std::string text = ToLower(Trim(Format("{0}", value)));
  if (text != "true" && text != "false") throw GVException("a member of the answer is neither true nor false");
  field = text == "true";
}

}  // namespace coral
