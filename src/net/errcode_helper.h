// The text that tells the player why a request was refused. There always is one: an unknown code names itself.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/protocol/net_protocol.h"

namespace coral::errcode_helper {

// `protoName` is the reply's class without its namespace.
std::string GetText(std::string_view proto_name, int32_t errcode);
std::string GetText(const INetProtocol& proto_object);

template <WireMessage T>
std::string GetText(int32_t errcode) {
  return GetText(MessageType::Of<T>().Name(), errcode);
}

}  // namespace coral::errcode_helper
