// An event on the message bus.
#pragma once

#include <string>
#include <string_view>

#include "base/value.h"

namespace coral {

class Message {
 public:
  // Merges the maps among `dicParams`, a later pair replacing an earlier one; anything else is skipped with a warning.
  explicit Message(std::string_view name, Value sender = {}, Value content = {}, const ValueList& dicParams = {});

  // The parameter, or null when the message has none of that key.
  const Value& operator[](std::string_view key) const;
  const ValueMap& Parameters() const { return parameters_; }
  void Add(std::string_view key, Value value);
  void Remove(std::string_view key);

  // Dispatches this message without repeating it for the scripts.
  void Send() const;

  std::string Name;
  Value Sender;
  Value Content;

 private:
  ValueMap parameters_;
};

}  // namespace coral
