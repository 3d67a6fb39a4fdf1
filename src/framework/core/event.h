// An event's record: its name on the bus and its fields, declared once for the C++ that raises and hears it and for
// the scripts, which see the fields as the event's parameters under the same names.
//
//   struct LevelChanged {
//     static constexpr std::string_view Name = msg_type::CLIENT_PLAYER_LEVEL;
//     CORAL_FIELDS(
//       (int32_t, Level)
//       (std::optional<int64_t>, Delta)  // an empty optional is left out of the parameters
//     )
//   };
//
// A field is anything a Value is made of (a number, a text, a shared pointer, a Ref, a Value), an optional or a
// vector of one.
#pragma once

#include <concepts>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/fields.h"
#include "base/value.h"
#include "framework/core/handler.h"
#include "framework/core/message.h"

namespace coral {

template <class T>
concept Event = Record<T> && requires {
  { T::kName } -> std::convertible_to<std::string_view>;
};

namespace detail {

// Whether T is an instance of the template Of.
template <class T, template <class...> class Of>
struct IsA : std::false_type {};
template <class... Arguments, template <class...> class Of>
struct IsA<Of<Arguments...>, Of> : std::true_type {};

template <class T>
Value FieldValue(const T& field) {
  if constexpr (IsA<T, std::vector>::value && !std::same_as<T, ValueList>) {
    ValueList list;
    list.reserve(field.size());
    for (const auto& element : field) list.push_back(FieldValue(element));
    return list;
  } else {
    return Value(field);
  }
}

template <class T>
T FieldOf(const Value& value) {
  if constexpr (std::same_as<T, Value>) {
    return value;
  } else if constexpr (IsA<T, std::optional>::value) {
    if (value.IsNull()) return std::nullopt;
    return FieldOf<typename T::value_type>(value);
  } else if constexpr (IsA<T, std::shared_ptr>::value) {
    return value.AsShared<typename T::element_type>();
  } else if constexpr (IsA<T, Ref>::value) {
    return value.AsRef<std::remove_pointer_t<decltype(std::declval<T>().Get())>>();
  } else if constexpr (std::same_as<T, ValueList>) {
    return value.AsList();
  } else if constexpr (IsA<T, std::vector>::value) {
    T list;
    for (const Value& element : value.AsList()) list.push_back(FieldOf<typename T::value_type>(element));
    return list;
  } else if constexpr (std::same_as<T, bool>) {
    return value.AsBool();
  } else if constexpr (std::is_enum_v<T>) {
    return value.AsEnum<T>();
  } else if constexpr (std::unsigned_integral<T>) {
    return static_cast<T>(value.AsUInt64());
  } else if constexpr (std::integral<T>) {
    return static_cast<T>(value.AsInt64());
  } else if constexpr (std::floating_point<T>) {
    return static_cast<T>(value.AsDouble());
  } else {
    static_assert(std::same_as<T, std::string>, "an event's field is a value, a number, a text or a pointer");
    return value.AsString();
  }
}

}  // namespace detail

// The fields of an event that tells of a value's change. Each such event derives its record with its own name, so
// that a header can declare it ahead:
//
//   struct GunValueChanged : ValueChange<int64_t> {
//     static constexpr std::string_view Name = msg_type::ROOM_PLAYER_GUNVALUE_CHANGED;
//   };
//   Raise(GunValueChanged{{.OldValue = 10, .NewValue = 20}});
template <class T>
struct ValueChange {
  CORAL_FIELDS((T, OldValue)(T, NewValue))
};

// The parameters that the scripts and the listeners by name see, in the order of the fields.
template <Event E>
ValueMap ParametersOf(const E& event) {
  ValueMap parameters;
  E::VisitFields(event, [&](const char* name, const auto& field) {
    if constexpr (detail::IsA<std::remove_cvref_t<decltype(field)>, std::optional>::value) {
      if (field) parameters.emplace_back(name, detail::FieldValue(*field));
    } else {
      parameters.emplace_back(name, detail::FieldValue(field));
    }
  });
  return parameters;
}

// The record of a message that was raised by name, by a script say: a parameter it lacks reads as zero or empty.
template <Event E>
E EventOf(const Message& message) {
  E event;
  E::VisitFields(event, [&](const char* name, auto& field) {
    field = detail::FieldOf<std::remove_cvref_t<decltype(field)>>(message[name]);
  });
  return event;
}

// Makes a listener of a handler that takes the record, or the record and the message (for its sender or its content):
// the record the message was raised with, or else the one read from its parameters. A member function is called on
// `self`, as BindHandler does.
template <Event E, class Self, class Handler>
auto ToEventListener([[maybe_unused]] Self& self, Handler handler) {
  if constexpr (std::is_member_function_pointer_v<Handler>) {
    auto* owner = &dynamic_cast<decltype(*detail::OwnerOf(handler))>(self);
    return ToEventListener<E>(self, [owner, handler](const E& event, const Message& message) {
      if constexpr (std::is_invocable_v<Handler, decltype(owner), const E&, const Message&>) {
        (owner->*handler)(event, message);
      } else {
        (owner->*handler)(event);
      }
    });
  } else {
    return [handler = std::move(handler)](const Message& message) mutable {
      const auto call = [&](const E& event) {
        if constexpr (std::is_invocable_v<Handler&, const E&, const Message&>) {
          handler(event, message);
        } else {
          handler(event);
        }
      };
      if (const E* raised = message.RecordOf<E>()) return call(*raised);
      call(EventOf<E>(message));
    };
  }
}

}  // namespace coral
