// Any message, whatever its class. Like a string_view it only borrows, so it is for parameters: every message converts
// to it, and SharedMessage is the one to keep.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/value.h"
#include "net/protocol/message_type.h"

namespace coral {

class INetProtocol {
 public:
  template <WireMessage T>
  INetProtocol(const T& message) : INetProtocol(MessageType::Of<T>(), &message) {}
  INetProtocol(const MessageType& type, const void* message) : type_(&type), message_(message) {}

  const MessageType& Type() const { return *type_; }
  // Nothing for a class without that field.
  std::optional<int8_t> Errcode() const;

  // Null when the message is of another class.
  template <WireMessage T>
  const T* As() const {
    return type_ == &MessageType::Of<T>() ? static_cast<const T*>(message_) : nullptr;
  }

  // Begins a frame in `writer` and writes the fields. Throws ProtocolError for a count that is above its array's
  // maximum or size.
  void ToBinary(BinaryWriter& writer) const;

  // The fields by name, in wire order, with every secret among them masked.
  Value DescribeForLog() const;

 private:
  const MessageType* type_;
  const void* message_;
};

}  // namespace coral
