#include "net/protocol/net_protocol.h"

#include <algorithm>
#include <string_view>

#include "net/protocol/binary_writer.h"

namespace coral {
namespace {

constexpr std::string_view kMask = "***";
// A guest signs in with nothing but `device`, and `pay_envir` is a signed order.
constexpr std::string_view kSecretFields[] = {"password", "origin_password", "new_password", "token",    "random_key",
                                              "sms_code", "sms_app_key",     "device",       "pay_envir"};

bool IsSecret(std::string_view name, const Value& field) {
  // As a text `code` redeems goods; as a number it only says why the server hangs up.
  if (name == "code") return field.GetKind() == Value::Kind::String;
  return std::ranges::find(kSecretFields, name) != std::end(kSecretFields);
}

Value Masked(const Value& value) {
  if (value.GetKind() == Value::Kind::List) {
    ValueList elements;
    for (const Value& element : value.AsList()) elements.push_back(Masked(element));
    return elements;
  }
  if (value.GetKind() == Value::Kind::Map) {
    ValueMap fields;
    for (const auto& [name, field] : value.AsMap())
      fields.emplace_back(name, IsSecret(name, field) ? kMask : Masked(field));
    return fields;
  }
  return value;
}

}  // namespace

std::optional<int8_t> INetProtocol::Errcode() const {
  if (const int8_t* errcode = type_->errcode(const_cast<void*>(message_))) return *errcode;
  return std::nullopt;
}

void INetProtocol::ToBinary(BinaryWriter& writer) const {
  writer.BeginFrame(type_->mid, type_->pid);
  type_->to_binary(message_, writer);
}

Value INetProtocol::DescribeForLog() const { return Masked(type_->describe(message_)); }

}  // namespace coral
