// The content of NET_CONNECT.
#pragma once

namespace coral {

enum class EnumNetConnectState { None = 0, Error = 1, Established = 2, Disconnect = 3 };

}  // namespace coral
