// Fills records from Values, the reverse of ToValue. A number may be given as a numeric text, and a list or a nested
// record as a text that holds JSON. A record is read from a map by field name, or from a list by field position.
// What is missing or null keeps its default, and members that match no field are ignored.
#pragma once

#include <concepts>
#include <string>
#include <type_traits>
#include <utility>

#include "base/fields.h"
#include "base/value.h"

namespace coral {

// Throws ValueError when a part of the value does not convert or does not fit.
template <class T>
T FromValue(const Value& value);

// What a text holds as JSON, null for the empty text, and any other value as it is. Throws ValueError for plain words.
Value UnwrapJsonText(const Value& value);

// Goes on past a field that does not convert: it keeps its default and `on_fault(name, error)` is told.
template <Record T>
T ReadRecord(const Value& value, auto&& on_fault) {
  T record;
  size_t position = 0;
  const bool by_position = value.GetKind() == Value::Kind::List;
  T::VisitFields(record, [&]<class Field>(const char* name, Field& field, auto&&...) {
    try {
      field = FromValue<Field>(by_position ? value.At(position++) : value[name]);
    } catch (const ValueError& error) {
      on_fault(name, error);
    }
  });
  return record;
}

namespace detail {

[[noreturn]] void ThrowFieldFault(const char* name, const ValueError& error);

template <std::integral T>
T Narrow(std::integral auto number) {
  if (!std::in_range<T>(number)) throw ValueError(std::to_string(number) + " is out of range");
  return static_cast<T>(number);
}

template <class List>
List ReadList(const Value& value) {
  List list;
  list.reserve(value.AsList().size());
  for (const Value& element : value.AsList()) list.push_back(FromValue<typename List::value_type>(element));
  return list;
}

}  // namespace detail

template <class T>
T FromValue(const Value& value) {
  if constexpr (std::same_as<T, Value>) {
    return value;
  } else if constexpr (std::same_as<T, std::string>) {
    return value.AsString();
  } else if constexpr (std::same_as<T, bool>) {
    return value.AsBool();
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<T>(FromValue<std::underlying_type_t<T>>(value));
  } else if constexpr (std::signed_integral<T>) {
    return detail::Narrow<T>(value.AsInt64());
  } else if constexpr (std::unsigned_integral<T>) {
    return detail::Narrow<T>(value.AsUInt64());
  } else if constexpr (std::same_as<T, float>) {
    return value.AsFloat();
  } else if constexpr (std::same_as<T, double>) {
    return value.AsDouble();
  } else if constexpr (Record<T>) {
    return ReadRecord<T>(UnwrapJsonText(value), detail::ThrowFieldFault);
  } else {
    return detail::ReadList<T>(UnwrapJsonText(value));
  }
}

}  // namespace coral
