// An event on the message bus.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "base/value.h"

namespace coral {

class Message {
 public:
  // Merges the maps among `dicParams`, a later pair replacing an earlier one; anything else is skipped with a warning.
  explicit Message(std::string_view name, Value sender = {}, Value content = {}, const ValueList& dic_params = {});

  // The parameter, or null when the message has none of that key.
  const Value& operator[](std::string_view key) const;
  const ValueMap& Parameters() const { return parameters_; }
  void Add(std::string_view key, Value value);
  void Remove(std::string_view key);

  // Dispatches this message without repeating it for the scripts.
  void Send() const;

  // The record that the message was raised with; null when it was raised by name or with a record of another type.
  template <class T>
  const T* RecordOf() const {
    return record_type_ && *record_type_ == typeid(T) ? static_cast<const T*>(record_.get()) : nullptr;
  }
  void SetRecord(std::shared_ptr<const void> record, const std::type_info& type) {
    record_ = std::move(record);
    record_type_ = &type;
  }

  std::string name;
  Value sender;
  Value content;

 private:
  ValueMap parameters_;
  // Shared, so that a copy kept past the dispatch holds what it points to.
  std::shared_ptr<const void> record_;
  const std::type_info* record_type_ = nullptr;
};

}  // namespace coral
