// The dispatchers of the gate and the fishing hall. Each has one notice, which it puts on the bus.
#pragma once

#include "net/module_responser.h"
#include "net/net_events.h"
#include "net/protocol/room/fishing_hall.h"
#include "net/protocol/room/gate.h"

namespace coral {

class ClientGTResponser final : public ClientGTResponserBase {
 public:
  ClientGTResponser() { Post<KXPROTO::CLGTDisconnectNtf>(MsgType::NET_DISCONNECT_NTF); }
};

class ClientFishingMainResponser final : public ClientFishingMainResponserBase {
 public:
  ClientFishingMainResponser() { Post<KXPROTO::CLFMEnterServerNtf>(MsgType::NET_ENTERSERVER_NTF); }
};

}  // namespace coral
