// The client's observer of its connection: it logs every message, and announces each change of state as NET_CONNECT.
#pragma once

#include "base/object.h"
#include "net/net_connect_state.h"
#include "net/net_interfaces.h"

namespace coral {

class NetReactor final : public Object, public INetReactor {
 public:
  void OnSendMessage(const INetProtocol& proto) override;
  void OnRecvMessage(const INetProtocol& proto) override;
  void OnNetConnectError() override { Announce(EnumNetConnectState::Error); }
  void OnNetConnectEstablished() override { Announce(EnumNetConnectState::Established); }
  void OnNetDisconnect() override { Announce(EnumNetConnectState::Disconnect); }

 private:
  void Announce(EnumNetConnectState state);
};

}  // namespace coral
