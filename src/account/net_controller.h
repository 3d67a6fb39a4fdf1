// The one door to the servers: it owns the connection, pumps it every frame, and has a send method for each request.
// Those are in account/requests/, a file for each feature; its source says which event each of them raises.
#pragma once

#include <functional>
#include <memory>

#include "account/requests/agent_requests.h"
#include "account/requests/binding_requests.h"
#include "account/requests/gate_requests.h"
#include "account/requests/guild_requests.h"
#include "account/requests/mail_requests.h"
#include "account/requests/player_requests.h"
#include "account/requests/reward_requests.h"
#include "account/requests/room_requests.h"
#include "account/requests/shop_requests.h"
#include "account/requests/shot_requests.h"
#include "account/requests/site_requests.h"
#include "account/requests/vault_requests.h"
#include "account/web_requests.h"
#include "framework/core/ddol_singleton.h"

namespace coral {

template <class... Groups>
class RequestGroups : public Groups... {};

// The groups of send methods to the gate and the servers behind it. NetController is made of them, and a test sends
// each of their requests that leaves an echo (account/requests/request_echoes.h) over a connection of its own.
using ServerRequests =
    RequestGroups<AgentRequests, BindingRequests, GateRequests, GuildRequests, MailRequests, PlayerRequests,
                  RewardRequests, RoomRequests, ShopRequests, ShotRequests, SiteRequests, VaultRequests>;

class NetController final : public DDOLSingleton<NetController>, public ServerRequests, public WebRequests {
 public:
  NetController();

  INetComponent& Connection() override { return *net_component_; }

  // The connection's two endless loops, for the task host to start and stop.
  Task SendTKeepAlive();
  // Calls `sign_in` at once, and again after each pause.
  Task TryReconnet(std::function<void()> sign_in);

 private:
  void Update() override { net_component_->Run(); }
  // The pump is the connection's one loop: while it stands still nothing is read or told, and only the log says so.
  void OnDisable() override;
  void OnEnable() override;
  Object& Sender() override { return *this; }

  std::unique_ptr<INetComponent> net_component_;
  bool stood_still_ = false;
};

inline NetController& Net() { return NetController::Instance(); }

}  // namespace coral
