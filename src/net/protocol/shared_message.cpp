/*
 * Handles a message whose class is known only at run time, through the functions in its
 * MessageType, which also supplies the matching destroy.
 */
#include "net/protocol/shared_message.h"

namespace coral {

SharedMessage::SharedMessage(const MessageType& type) : type_(&type), message_(type.create(), type.destroy) {}

Value SharedMessage::ToValue() const {
  return message_ ? Value(Value::Shared{message_, type_->type, type_->describe}) : Value();
}

// Needs a message, as an empty holder has no type.
void SharedMessage::FromBinary(BinaryReader& reader) { type_->from_binary(message_.get(), reader); }

bool SharedMessage::SetErrcode(int8_t errcode) {
  int8_t* field = type_->errcode(message_.get());
  if (field) *field = errcode;
  return field != nullptr;
}

}  // namespace coral
