// Spares the features the count fields: each is set from the array that follows it.
#pragma once

#include <concepts>
#include <functional>
#include <vector>

#include "net/protocol/wire_types.h"

namespace coral::sandbox {

// Walks a record's fields in the order VisitFields gives them, remembers the latest integral
// field, and writes each container's size into it. It then descends into nested records and into
// containers of records. An integral field must come before a record's first container, because
// the setter starts empty and calling it would throw.
template <Record T>
void FillCounts(T& record) {
  std::function<void(kxproto::CountOf)> set_last_number;
  T::VisitFields(record, [&]<class Field>(const char*, Field& field, auto&&...) {
    if constexpr (std::integral<Field>) {
      set_last_number = [&field](kxproto::CountOf count) { field = count; };
    } else if constexpr (Record<Field>) {
      FillCounts(field);
    } else if constexpr (!std::same_as<Field, std::string>) {
      set_last_number(kxproto::CountOf(field));
      if constexpr (Record<typename Field::value_type>) {
        for (auto& element : field) FillCounts(element);
      }
    }
  });
}

template <Record T>
T WithCounts(T message) {
  FillCounts(message);
  return message;
}

}  // namespace coral::sandbox
