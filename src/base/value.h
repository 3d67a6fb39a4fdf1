// The one dynamic type: event contents and parameters, screen parameters, template fields, format arguments and JSON.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

#include "base/fields.h"
#include "base/object.h"

namespace coral {

class Value;
using ValueList = std::vector<Value>;
// Keeps insertion order. These maps are small, so a lookup is a scan.
using ValueMap = std::vector<std::pair<std::string, Value>>;

// Thrown when a value cannot be read as what the caller asks for.
class ValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A record's fields as a map, and a vector as a list, at any depth.
template <class T>
Value ToValue(const T& source);

// Immutable, and cheap to copy but for a long text.
class Value {
 public:
  enum class Kind { Null, Bool, Int, UInt, Float, Double, String, List, Map, Object, Shared };

  Value() = default;
  Value(std::nullptr_t) {}
  Value(std::same_as<bool> auto flag) : data_(flag) {}
  Value(std::signed_integral auto number) : data_(static_cast<int64_t>(number)) {}
  template <std::unsigned_integral T>
  requires(!std::same_as<T, bool>) Value(T number) : data_(static_cast<uint64_t>(number)) {}
  template <class T>
  requires std::is_enum_v<T> Value(T enumerator) : data_(static_cast<int64_t>(enumerator)) {}
  Value(std::floating_point auto number) : data_(number) {}
  Value(const char* text);
  Value(std::string_view text);
  Value(std::string text);
  Value(ValueList list);
  Value(ValueMap map);
  // Objects are held weakly.
  template <std::derived_from<Object> T>
  Value(T* object) : data_(Ref<Object>(object)) {}
  template <class T>
  Value(const Ref<T>& object) : Value(object.Get()) {}
  // Anything else is shared. A null pointer gives the null value.
  template <class T>
  Value(std::shared_ptr<T> shared);
  // The same for something whose type is known only at run time.
  struct Shared {
    std::shared_ptr<void> pointer;
    const std::type_info* type;
    Value (*describe)(const void*);
  };
  explicit Value(Shared shared);
  // Shares a copy of a callback, a vector or any other plain value.
  template <class T>
  static Value Of(T plain) {
    return std::make_shared<T>(std::move(plain));
  }

  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();

  Kind GetKind() const { return static_cast<Kind>(data_.index()); }
  bool IsNull() const { return GetKind() == Kind::Null; }

  // Converting getters. Null reads as false, zero or the empty text; a text is parsed; a fraction is cut towards zero.
  // What does not convert, or does not fit, throws ValueError.
  bool AsBool() const;
  int32_t AsInt() const;
  int64_t AsInt64() const;
  uint64_t AsUInt64() const;
  float AsFloat() const;
  double AsDouble() const;
  std::string AsString() const;
  template <class Enum>
  Enum AsEnum() const {
    return static_cast<Enum>(AsInt());
  }

  // Both are empty for a value of another kind.
  const ValueList& AsList() const;
  const ValueMap& AsMap() const;
  // The element or member, or null when there is none.
  const Value& At(size_t index) const;
  const Value& operator[](std::string_view key) const;
  bool Has(std::string_view key) const;

  // Empty when the value is no living T.
  template <class T>
  Ref<T> AsRef() const {
    return dynamic_cast<T*>(AsObject());
  }
  // Null when the value shares no T. The type must be exactly the one that was put in, const aside.
  template <class T>
  std::shared_ptr<T> AsShared() const {
    return std::static_pointer_cast<T>(SharedOfType(typeid(T)));
  }
  // The same, but throws ValueError in place of answering null.
  template <class T>
  const T& As() const {
    if (const auto shared = AsShared<const T>()) return *shared;
    throw ValueError(std::string("the value is no ") + typeid(T).name());
  }

  // The fields of a shared record as a map; null for every other value.
  Value Describe() const;

  // Numbers compare by value whatever their kinds, lists and maps by content, objects and shared values by identity.
  friend bool operator==(const Value& a, const Value& b);

 private:
  Object* AsObject() const;
  std::shared_ptr<void> SharedOfType(const std::type_info& type) const;

  std::variant<std::monostate, bool, int64_t, uint64_t, float, double, std::string, std::shared_ptr<const ValueList>,
               std::shared_ptr<const ValueMap>, Ref<Object>, Shared>
      data_;
};

// Replaces the member of that key, or appends it.
void Put(ValueMap& map, std::string_view key, Value value);

template <class T>
Value::Value(std::shared_ptr<T> shared)
    : Value(Shared{std::const_pointer_cast<std::remove_const_t<T>>(std::move(shared)), &typeid(T),
                   []([[maybe_unused]] const void* record) -> Value {
                     if constexpr (Record<T>) return ToValue(*static_cast<const T*>(record));
                     return {};
                   }}) {}

template <class T>
Value ToValue(const T& source) {
  if constexpr (Record<T>) {
    ValueMap map;
    T::VisitFields(source, [&](const char* name, const auto& field, auto&&...) { Put(map, name, ToValue(field)); });
    return map;
  } else if constexpr (std::constructible_from<Value, T>) {
    return Value(source);
  } else {
    ValueList list;
    for (const auto& element : source) list.push_back(ToValue(element));
    return list;
  }
}

}  // namespace coral
