// The text that tells the player why a request was refused. There always is one: an unknown code names itself.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/protocol/net_protocol.h"

namespace coral::ErrcodeHelper {

// `protoName` is the reply's class without its namespace.
std::string GetText(std::string_view protoName, int32_t errcode);
std::string GetText(const INetProtocol& protoObject);

template <WireMessage T>
std::string GetText(int32_t errcode) {
  return GetText(MessageType::Of<T>().Name(), errcode);
}

}  // namespace coral::ErrcodeHelper
