// What can be done with one class of message. The code behind it is compiled once, in this library, so that a file that
// sends or receives a message pays only for the struct.
#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

namespace coral {

class BinaryReader;
class BinaryWriter;
class FieldSource;
class Value;

template <class T>
concept WireMessage = std::same_as<decltype(T::pid), const uint16_t>;

struct MessageType {
  // Null when the protocol has no such message.
  static const MessageType* Find(uint16_t mid, uint16_t pid);
  // In the order of their ids; empty for an unknown module.
  static std::span<const MessageType> OfModule(uint16_t mid);

  template <WireMessage T>
  static const MessageType& Of() {
    return *Find(T::mid, T::pid);
  }

  // The class's name without its namespace.
  std::string Name() const;
  // What answers this request; null for any other message.
  const MessageType* Reply() const { return reply_pid ? Find(mid, reply_pid) : nullptr; }

  uint16_t mid;
  uint16_t pid;
  uint16_t reply_pid;
  const std::type_info* type;
  void* (*create)();
  void (*destroy)(void* message);
  void (*to_binary)(const void* message, BinaryWriter& writer);
  void (*from_binary)(void* message, BinaryReader& reader);
  Value (*describe)(const void* message);
  // Null for a class without that field.
  int8_t* (*errcode)(void* message);
  // Writes a body of this class out of the source's values, which a sound message could not always hold.
  void (*compose)(std::vector<uint8_t>& body, FieldSource& source);
};

}  // namespace coral
