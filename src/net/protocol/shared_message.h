// A message of any class that lives as long as somebody holds it, or no message at all.
#pragma once

#include <memory>
#include <utility>

#include "net/protocol/net_protocol.h"

namespace coral {

class SharedMessage {
 public:
  SharedMessage() = default;
  // A new message, with every field zero or empty.
  explicit SharedMessage(const MessageType& type);
  template <WireMessage T>
  SharedMessage(T message) : SharedMessage(MessageType::Of<T>()) {
    *static_cast<T*>(message_.get()) = std::move(message);
  }

  explicit operator bool() const { return message_ != nullptr; }
  // These two need a message.
  INetProtocol operator*() const { return {*type_, message_.get()}; }
  const MessageType& Type() const { return *type_; }

  // Null when there is no message or it is of another class.
  template <WireMessage T>
  const T* As() const {
    return message_ ? (**this).template As<T>() : nullptr;
  }
  // As the content of an event, which `Value::AsShared<T>` reads back; null without a message.
  Value ToValue() const;

  // Reads the fields from behind the two ids. A short body leaves the rest of them as zeros and bytes left over are
  // ignored; only a count that is negative or absurd throws ProtocolError.
  void FromBinary(BinaryReader& reader);
  // False for a class without that field.
  bool SetErrcode(int8_t errcode);

 private:
  const MessageType* type_ = nullptr;
  std::shared_ptr<void> message_;
};

}  // namespace coral
