/*
 * Implements a dynamic value on a variant whose index is its kind, so the alternatives and the
 * Kind enumerators must keep the same order. The whole-number getters first try an exact reading
 * and then fall back on AsDouble, which refuses whatever is no number. Lookups return references,
 * to a shared null or an empty container when there is nothing to find. Lists and maps sit behind
 * shared pointers to const, so copies share them and equality has to look inside.
 */
#include "base/value.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "base/format.h"
#include "base/text.h"

namespace coral {
namespace {

// Has recognises a missing member by this object's address, so every failed lookup must return
// this one and no other null. A member that holds null still counts as present.
const Value& Null() {
  static const Value kNull;
  return kNull;
}

// The content stays out of the message: it may be a secret, and the message ends up in the log.
[[noreturn]] void Refuse(const char* wanted) { throw ValueError(std::string("the value cannot be read as ") + wanted); }

// Relies on Int, UInt, Float and Double standing next to each other in Kind.
bool IsNumber(Value::Kind kind) { return kind >= Value::Kind::Int && kind <= Value::Kind::Double; }

template <class Whole>
Whole Narrow(std::integral auto number) {
  // in_range compares the true values across signedness, so -1 does not fit an unsigned type.
  if (!std::in_range<Whole>(number)) Refuse("a whole number of that size");
  return static_cast<Whole>(number);
}

template <class Whole>
Whole Truncate(double number) {
  using Limits = std::numeric_limits<Whole>;
  const double whole = std::trunc(number);
  // The upper bound is exclusive and a power of two, 2^63 for int64_t, because the largest int64_t
  // has no exact double. The test is negated so that NaN, which fails every comparison, is refused
  // as well.
  if (!(whole >= static_cast<double>(Limits::min()) && whole < std::ldexp(1.0, Limits::digits))) {
    Refuse("a whole number of that size");
  }
  return static_cast<Whole>(whole);
}

}  // namespace

Value::Value(const char* text) {
  // A null pointer leaves the null value; std::string must not be built from one.
  if (text) data_ = std::string(text);
}
Value::Value(std::string_view text) : data_(std::string(text)) {}
Value::Value(std::string text) : data_(std::move(text)) {}
Value::Value(ValueList list) : data_(std::make_shared<const ValueList>(std::move(list))) {}
Value::Value(ValueMap map) : data_(std::make_shared<const ValueMap>(std::move(map))) {}
Value::Value(Shared shared) {
  // A null pointer becomes the null value, so the Shared kind implies something to describe.
  if (shared.pointer) data_ = std::move(shared);
}

Value::Value(const Value&) = default;
// NOLINTNEXTLINE(bugprone-exception-escape): no alternative throws when moved, as the body asserts
Value::Value(Value&& other) noexcept : data_(std::exchange(other.data_, std::monostate())) {
  static_assert(std::is_nothrow_move_constructible_v<decltype(data_)>);
}
// By way of a copy, as `other` may be an element of this very value.
Value& Value::operator=(const Value& other) { return *this = Value(other); }
Value& Value::operator=(Value&& other) noexcept {
  // The content is taken out before this value changes, so moving a value onto itself keeps it.
  data_ = std::exchange(other.data_, std::monostate());
  return *this;
}
Value::~Value() = default;

bool Value::AsBool() const {
  if (const auto* text = std::get_if<std::string>(&data_)) {
    // Only these two words are special. Other texts must parse as numbers, so "2" is true and "0"
    // is false.
    if (EqualsIgnoreCase(Trim(*text), "true")) return true;
    if (EqualsIgnoreCase(Trim(*text), "false")) return false;
  }
  return AsDouble() != 0;
}

int32_t Value::AsInt() const { return Narrow<int32_t>(AsInt64()); }

int64_t Value::AsInt64() const {
  if (const auto* number = std::get_if<int64_t>(&data_)) return *number;
  if (const auto* number = std::get_if<uint64_t>(&data_)) return Narrow<int64_t>(*number);
  if (const auto* text = std::get_if<std::string>(&data_)) {
    // Tried before the double, which would round whole numbers beyond 2^53.
    if (const auto number = ParseInt64(*text)) return *number;
    // A text without point or exponent stops here, as a double could round it back into range:
    // -9223372036854775809 would become the smallest int64_t. "1e3" and "2.7" go on and give 1000
    // and 2.
    if (text->find_first_of(".eE") == std::string::npos) Refuse("a whole number of that size");
  }
  return Truncate<int64_t>(AsDouble());
}

uint64_t Value::AsUInt64() const {
  if (const auto* number = std::get_if<uint64_t>(&data_)) return *number;
  if (const auto* number = std::get_if<int64_t>(&data_)) return Narrow<uint64_t>(*number);
  if (const auto* text = std::get_if<std::string>(&data_)) {
    if (const auto number = ParseUInt64(*text)) return *number;
  }
  return Truncate<uint64_t>(AsDouble());
}

float Value::AsFloat() const {
  const double number = AsDouble();
  // Infinities and NaN pass, since a float can hold them; only finite numbers beyond its range are
  // refused.
  if (std::isfinite(number) && std::abs(number) > std::numeric_limits<float>::max()) Refuse("a float");
  return static_cast<float>(number);
}

double Value::AsDouble() const {
  return std::visit(
      []<class T>(const T& held) -> double {
        if constexpr (std::same_as<T, std::monostate>) return 0;
        if constexpr (std::is_arithmetic_v<T>) return static_cast<double>(held);
        if constexpr (std::same_as<T, std::string>) {
          if (const auto number = ParseDouble(held)) return *number;
        }
        // Reached by texts that do not parse and by lists, maps, objects and shared values.
        Refuse("a number");
      },
      data_);
}

std::string Value::AsString() const {
  switch (GetKind()) {
    case Kind::Null:
      return {};
    case Kind::Bool:
      return std::get<bool>(data_) ? "true" : "false";
    case Kind::Int:
      return std::to_string(std::get<int64_t>(data_));
    case Kind::UInt:
      return std::to_string(std::get<uint64_t>(data_));
    case Kind::Float:
    case Kind::Double:
      return FormatNumber(*this, "G");
    case Kind::String:
      return std::get<std::string>(data_);
    default:
      Refuse("a text");
  }
}

const ValueList& Value::AsList() const {
  static const ValueList kEmpty;
  const auto* list = std::get_if<std::shared_ptr<const ValueList>>(&data_);
  return list ? **list : kEmpty;
}

const ValueMap& Value::AsMap() const {
  static const ValueMap kEmpty;
  const auto* map = std::get_if<std::shared_ptr<const ValueMap>>(&data_);
  return map ? **map : kEmpty;
}

const Value& Value::At(size_t index) const { return index < AsList().size() ? AsList()[index] : Null(); }

const Value& Value::operator[](std::string_view key) const {
  // The first match wins. Put keeps keys unique, but a map filled directly can hold duplicates,
  // whose later members stay hidden here.
  const auto member = std::ranges::find(AsMap(), key, &ValueMap::value_type::first);
  return member == AsMap().end() ? Null() : member->second;
}

bool Value::Has(std::string_view key) const { return &(*this)[key] != &Null(); }

Value Value::Describe() const {
  const auto* shared = std::get_if<Shared>(&data_);
  return shared ? shared->describe(shared->pointer.get()) : Value();
}

Object* Value::AsObject() const {
  const auto* object = std::get_if<Ref<Object>>(&data_);
  return object ? object->Get() : nullptr;
}

std::shared_ptr<void> Value::SharedOfType(const std::type_info& type) const {
  const auto* shared = std::get_if<Shared>(&data_);
  // The types must match exactly because the pointer is a void pointer: casting it to a base class
  // could not adjust the address. typeid ignores const, so a shared const T is found as T.
  return shared && *shared->type == type ? shared->pointer : nullptr;
}

bool operator==(const Value& a, const Value& b) {
  using Kind = Value::Kind;
  if (IsNumber(a.GetKind()) && IsNumber(b.GetKind())) {
    // Whole numbers too large for a double are told apart by their digits.
    const bool whole = a.GetKind() <= Kind::UInt && b.GetKind() <= Kind::UInt;
    // 9007199254740992 and 9007199254740993 become the same double, so their texts decide. Once a
    // Float or Double takes part, only the doubles count.
    return a.AsDouble() == b.AsDouble() && (!whole || a.AsString() == b.AsString());
  }
  // Bool is no number here, so true differs from 1, and the text "1" differs from the number 1.
  if (a.GetKind() != b.GetKind()) return false;
  switch (a.GetKind()) {
    case Kind::List:
      return a.AsList() == b.AsList();
    case Kind::Map:
      // The order of members does not matter. With unique keys, equal sizes and one direction
      // suffice. Has comes first because a missing member would read as null and equal a member
      // that holds null.
      return a.AsMap().size() == b.AsMap().size() && std::ranges::all_of(a.AsMap(), [&](const auto& member) {
               return b.Has(member.first) && b[member.first] == member.second;
             });
    case Kind::Object:
      return a.AsObject() == b.AsObject();
    case Kind::Shared:
      return std::get<Value::Shared>(a.data_).pointer == std::get<Value::Shared>(b.data_).pointer;
    default:
      return a.AsString() == b.AsString();
  }
}

void Put(ValueMap& map, std::string_view key, Value value) {
  const auto member = std::ranges::find(map, key, &ValueMap::value_type::first);
  if (member == map.end()) {
    map.emplace_back(key, std::move(value));
  } else {
    // A replaced member keeps its place in the order.
    member->second = std::move(value);
  }
}

}  // namespace coral
