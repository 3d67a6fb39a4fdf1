/*
 * Builds a bus message from maps of parameters and looks these up by key.
 */
#include "framework/core/message.h"

#include <algorithm>

#include "base/log.h"
#include "framework/core/message_center.h"

namespace coral {

Message::Message(std::string_view name, Value sender, Value content, const ValueList& dic_params)
    : name(name), sender(std::move(sender)), content(std::move(content)) {
  for (const Value& element : dic_params) {
    if (element.GetKind() != Value::Kind::Map) {
      log::Warn("Warning: Message dicParam Type Is Not Dictionary. Type: {0}", element.GetKind());
    }
    // Going through Add keeps keys unique: {a: 1} followed by {a: 2} leaves one `a`, which is 2.
    for (const auto& [key, value] : element.AsMap()) Add(key, value);
  }
}

const Value& Message::operator[](std::string_view key) const {
  // Lets a missing key return a reference too. A reference to a found value points into the
  // parameters, so do not hold it across Add or Remove.
  static const Value kNull;
  const auto found = std::ranges::find(parameters_, key, &ValueMap::value_type::first);
  return found == parameters_.end() ? kNull : found->second;
}

void Message::Add(std::string_view key, Value value) { Put(parameters_, key, std::move(value)); }

void Message::Remove(std::string_view key) {
  std::erase_if(parameters_, [key](const auto& pair) { return pair.first == key; });
}

void Message::Send() const { Bus().DoMessageDispatcher(*this); }

}  // namespace coral
