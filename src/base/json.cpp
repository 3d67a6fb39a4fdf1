/*
 * Converts JSON text to Value trees and back through the library's ordered document, which keeps
 * members in their order. Both directions recurse once per level, so ParseJson() measures the
 * nesting of a text before parsing it. Malformed text gives nothing instead of an exception.
 */
#include "base/json.h"

#include <nlohmann/json.hpp>

#include "base/format.h"

namespace coral {
namespace {

using Json = nlohmann::ordered_json;

// Deep enough for any document of ours, and shallow enough for the stack.
constexpr int kMaxDepth = 128;

// Counts brackets outside strings without checking that they match, and stops as soon as the limit
// is passed.
bool IsNestedTooDeeply(std::string_view text) {
  int depth = 0;
  bool in_string = false;
  for (size_t i = 0; i < text.size() && depth <= kMaxDepth; ++i) {
    const char c = text[i];
    if (c == '"') in_string = !in_string;
    // Skips the escaped character, so that \" does not end the string.
    if (in_string && c == '\\') ++i;
    if (!in_string) depth += (c == '[' || c == '{') - (c == ']' || c == '}');
  }
  return depth > kMaxDepth;
}

Value FromJson(const Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  // Only numbers too large for int64_t stay unsigned. This test must come first, since
  // is_number_integer() is true for unsigned numbers too.
  if (json.is_number_unsigned() && !std::in_range<int64_t>(json.get<uint64_t>())) return json.get<uint64_t>();
  if (json.is_number_integer()) return json.get<int64_t>();
  if (json.is_number_float()) return json.get<double>();
  if (json.is_string()) return json.get<std::string>();
  if (json.is_array()) {
    ValueList list;
    list.reserve(json.size());
    for (const Json& element : json) list.push_back(FromJson(element));
    return list;
  }
  if (json.is_object()) {
    ValueMap map;
    map.reserve(json.size());
    for (const auto& [key, member] : json.items()) map.emplace_back(key, FromJson(member));
    return map;
  }
  return {};
}

Json AsJson(const Value& value) {
  switch (value.GetKind()) {
    case Value::Kind::Bool:
      return value.AsBool();
    case Value::Kind::Int:
      return value.AsInt64();
    case Value::Kind::UInt:
      return value.AsUInt64();
    case Value::Kind::Float: {
      // By way of its text, so that 0.1f is written as 0.1.
      const auto number = ParseDouble(value.AsString());
      // A text that does not read as a finite number is written as null.
      return number ? Json(*number) : Json();
    }
    case Value::Kind::Double:
      return value.AsDouble();
    case Value::Kind::String:
      return value.AsString();
    case Value::Kind::List: {
      Json list = Json::array();
      for (const Value& element : value.AsList()) list.push_back(AsJson(element));
      return list;
    }
    case Value::Kind::Map: {
      Json map = Json::object();
      // A repeated key keeps its first place and takes the last value.
      for (const auto& [key, member] : value.AsMap()) map[key] = AsJson(member);
      return map;
    }
    case Value::Kind::Shared:
      return AsJson(value.Describe());
    default:
      return nullptr;
  }
}

}  // namespace

std::optional<Value> ParseJson(std::string_view text) {
  if (IsNestedTooDeeply(text)) return std::nullopt;
  const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) return std::nullopt;
  return FromJson(json);
}

std::string ToJson(const Value& value, int indent) {
  // Invalid UTF-8 is replaced by U+FFFD; by default dump() would throw.
  return AsJson(value).dump(indent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

}  // namespace coral
