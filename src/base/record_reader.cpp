/*
 * Unpacks texts that hold JSON before a list or record is read from them, and names the field in
 * conversion errors.
 */
#include "base/record_reader.h"

#include "base/format.h"
#include "base/json.h"

namespace coral {

Value UnwrapJsonText(const Value& value) {
  if (value.GetKind() != Value::Kind::String) return value;
  const std::string text = value.AsString();
  if (text.empty()) return {};
  if (auto parsed = ParseJson(text)) return *std::move(parsed);
  throw ValueError(Format("\"{0}\" is not JSON", text));
}

// Each enclosing record adds its own field name in front, so a nested fault reads "outer: inner:
// reason".
void detail::ThrowFieldFault(const char* name, const ValueError& error) {
  throw ValueError(Format("{0}: {1}", name, error.what()));
}

}  // namespace coral
