// Turns a message's list of fields into its MessageType. Only the tables of this library include it.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "base/value.h"
#include "net/protocol/binary_reader.h"
#include "net/protocol/binary_writer.h"
#include "net/protocol/field_source.h"
#include "net/protocol/message_type.h"
#include "net/protocol/wire_types.h"

namespace coral {

std::span<const MessageType> GateMessages();
std::span<const MessageType> PlatformMessages();
std::span<const MessageType> FishingHallMessages();
std::span<const MessageType> FishingRoomMessages();

// A visitor that VisitFields calls for one field after another; the overload follows from the
// field's type, and the order of the calls is the order on the wire.
class FieldWriter {
 public:
  FieldWriter(BinaryWriter& writer, const std::type_info& record) : writer_(writer), record_(record) {}

  void operator()(const char*, std::integral auto number) const { writer_.Write(number); }
  void operator()(const char*, const std::string& text, kxproto::MaxBytes max) const {
    writer_.SafeWriteString(text, max.limit);
  }
  template <Record T>
  void operator()(const char*, const T& record) const {
    // A fresh writer for the nested record, so that a count error names the inner type and not the
    // outer one.
    T::VisitFields(record, FieldWriter(writer_, typeid(T)));
  }
  template <class T>
  void operator()(const char* name, const std::vector<T>& elements, kxproto::Counted counted) const {
    // Checked before any element is written. The count rules, not the vector's size: with 3
    // elements, a count of 2 writes two, a count of 4 throws, and a negative count writes none.
    CheckCount(name, counted, elements.size());
    for (int32_t i = 0; i < counted.count; ++i) (*this)(name, elements[i]);
  }

 private:
  void CheckCount(const char* name, kxproto::Counted counted, size_t size) const;

  BinaryWriter& writer_;
  const std::type_info& record_;
};

// The reading counterpart of FieldWriter. A body that ends early is no error for numbers and
// strings: the fields beyond its end become 0 or empty.
class FieldReader {
 public:
  explicit FieldReader(BinaryReader& reader) : reader_(reader) {}

  template <std::integral T>
  void operator()(const char*, T& number) const {
    number = reader_.ReadOrZero<T>();
  }
  // The maximum is not applied on reading; the string's own 16-bit count and the bytes left bound
  // it.
  void operator()(const char*, std::string& text, kxproto::MaxBytes) const { text = reader_.ReadString(); }
  template <Record T>
  void operator()(const char*, T& record) const {
    T::VisitFields(record, *this);
  }
  template <class T>
  void operator()(const char* name, std::vector<T>& elements, kxproto::Counted counted) const {
    // The count was read as a field of its own, so it has to be visited before its array. The
    // declared maximum is not enforced here.
    elements = std::vector<T>(CheckedCount(name, counted.count));
    for (T& element : elements) (*this)(name, element);
  }

 private:
  // Stops a corrupt count before memory is allocated for it. With 200 bytes left, a count of 1500
  // throws, while 500 passes and the elements beyond the bytes read as zero.
  size_t CheckedCount(const char* name, int32_t count) const;

  BinaryReader& reader_;
};

// Writes a body out of what the source says, field by field. An array's count is the integer written last before it,
// which the source may have set right afterwards.
class FieldComposer {
 public:
  FieldComposer(std::vector<uint8_t>& body, FieldSource& source) : body_(body), source_(source) {}

  template <std::integral T>
  void operator()(const char* name, T& number) const {
    number = static_cast<T>(source_.Number(name, sizeof(T), std::is_signed_v<T>));
    // Taken before Append, so that the offset is that of the number's first byte.
    last_number_ = {body_.size(), sizeof(T)};
    Append(&number, sizeof number);
  }
  void operator()(const char* name, std::string& text, kxproto::MaxBytes max) const {
    text = source_.Text(name, max.limit);
    constexpr size_t kLongest = UINT16_MAX;
    // Keeps the 16-bit count true to the bytes that follow. Unlike SafeWriteString, this cuts a
    // long text instead of emptying it, and max only informs the source.
    if (text.size() > kLongest) text.resize(kLongest);
    const auto size = static_cast<uint16_t>(text.size());
    Append(&size, sizeof size);
    Append(text.data(), text.size());
  }
  template <Record T>
  void operator()(const char*, T& record) const {
    // The same composer goes on, so last_number_ stays an offset into the one body at any depth.
    T::VisitFields(record, *this);
  }
  template <class T>
  void operator()(const char* name, std::vector<T>& elements, kxproto::Counted counted) const {
    const int32_t count = std::max(0, source_.Elements(name, counted.count, counted.max));
    // Must precede the elements, whose own integers would move last_number_. For a 16-bit count at
    // offset 6 and 3 elements, bytes 6 and 7 become 3 and 0. Only the body is patched, not the
    // record's count field.
    if (source_.SetsCounts() && last_number_.second > 0) {
      // Little-endian, so the low bytes of the count are its value in any width.
      std::memcpy(body_.data() + last_number_.first, &count, std::min(last_number_.second, sizeof count));
    }
    elements.assign(count, T{});
    for (T& element : elements) (*this)(name, element);
  }

 private:
  void Append(const void* data, size_t size) const {
    const auto* bytes = static_cast<const uint8_t*>(data);
    body_.insert(body_.end(), bytes, bytes + size);
  }

  std::vector<uint8_t>& body_;
  FieldSource& source_;
  // Where the last integer lies in the body, and its width.
  mutable std::pair<size_t, size_t> last_number_{0, 0};
};

template <class T>
consteval uint16_t ReplyIdOf() {
  if constexpr (requires { typename T::Ack; }) return T::Ack::pid;
  return 0;
}

// Erases T behind captureless functions, so that code without the class can handle a message
// through a void pointer. What `create` returns is owned by the caller and goes back to `destroy`
// of the same entry.
template <class T>
consteval MessageType MakeMessageType() {
  return {
      .mid = T::mid,
      .pid = T::pid,
      .reply_pid = ReplyIdOf<T>(),
      .type = &typeid(T),
      .create = []() -> void* { return new T; },
      .destroy = [](void* message) { delete static_cast<T*>(message); },
      .to_binary =
          [](const void* message, BinaryWriter& writer) {
            T::VisitFields(*static_cast<const T*>(message), FieldWriter(writer, typeid(T)));
          },
      .from_binary = [](void* message,
                        BinaryReader& reader) { T::VisitFields(*static_cast<T*>(message), FieldReader(reader)); },
      .describe = [](const void* message) { return ToValue(*static_cast<const T*>(message)); },
      .errcode = []([[maybe_unused]] void* message) -> int8_t* {
        // Null for a message without an errcode field, so callers have to test the pointer.
        if constexpr (requires { &T::errcode; }) return &static_cast<T*>(message)->errcode;
        return nullptr;
      },
      .compose =
          [](std::vector<uint8_t>& body, FieldSource& source) {
            // A scratch message: it holds the counts and elements that VisitFields refers to, and
            // is dropped once the body is written.
            T message;
            T::VisitFields(message, FieldComposer(body, source));
          },
  };
}

// All the messages of a module. A protocol id is an index into it.
template <uint16_t kModule, class... Messages>
std::span<const MessageType> MessageTable() {
  static constexpr MessageType kTypes[] = {MakeMessageType<Messages>()...};
  static_assert(
      [] {
        // Evaluated at compile time: a third message whose pid is 3 instead of 2 stops the build,
        // as does one with another module's mid.
        uint16_t index = 0;
        return std::ranges::all_of(kTypes,
                                   [&](const MessageType& type) { return type.mid == kModule && type.pid == index++; });
      }(),
      "a module's messages are listed in the order of their ids, without gaps");
  return kTypes;
}

}  // namespace coral
