// The client's observer of its connection: it logs every message, and announces each change of state as NET_CONNECT.
#pragma once

#include "base/object.h"
#include "net/net_connect_state.h"
#include "net/net_interfaces.h"

namespace coral {

class NetReactor final : public Object, public INetReactor {
 public:
  void onSendMessage(const INetProtocol& proto) override;
  void onRecvMessage(const INetProtocol& proto) override;
  void onNetConnectError() override { Announce(EnumNetConnectState::Error); }
  void onNetConnectEstablished() override { Announce(EnumNetConnectState::Established); }
  void onNetDisconnect() override { Announce(EnumNetConnectState::Disconnect); }

 private:
  void Announce(EnumNetConnectState state);
};

}  // namespace coral
