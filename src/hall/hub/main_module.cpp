#include "hall/hub/main_module.h"

#include <algorithm>
#include <stdexcept>

#include "account/game_player.h"
#include "account/net_controller.h"
#include "framework/core/module_manager.h"
#include "hall/hub/hub_parts.h"
#include "hall/hub/register.h"
#include "net/net_events.h"
#include "net/protocol/room/login_reply.h"
#include "net/reply_listener.h"

namespace coral {

using namespace KXPROTO;

MainModule::MainModule() {
  SetAutoRegister(true);
  for (HubPartsMaker make : {&MakeGlobalParts, &MakeShopParts, &MakeMailParts, &MakeWelfareParts, &MakeTaskParts,
                             &MakeGuildParts, &MakeGuildBenefitsParts, &MakeAccountParts, &MakeTradeParts}) {
    features_.push_back({make, make(*this)});
  }
}

MainModule::~MainModule() = default;

HubParts& MainModule::Parts(HubPartsMaker make) {
  const auto feature = std::ranges::find(features_, make, &Feature::make);
  if (feature == features_.end()) throw std::logic_error("大厅没有这一组数据");
  return *feature->parts;
}

void MainModule::OnLoad() {
  ListenToReply(*this, MsgType::NET_LOGIN_PLATFORM_ACK, &MainModule::OnLogin);
  for (const Feature& feature : features_) feature.parts->ListenAll();
}

void MainModule::OnRelease() { Bus().RemoveListeners(*this); }

void MainModule::OnLogin(const CLGTLoginAck& ack) {
  if (ack.errcode != 0) return;
  const int32_t user = FindPlayer() ? Player().UserID : 0;
  const int32_t previous = std::exchange(signed_in_user_, user);
  if (previous == 0 || previous == user) return;
  // The lobby asks for the bindings only on its first opening in a process, so ask for this player's now.
  ResetCaches();
  Net().SendAccountBindStateReq();
}

void MainModule::ResetCaches() {
  const int32_t user = signed_in_user_;
  for (const Feature& feature : features_) feature.parts->ResetAll();
  signed_in_user_ = user;
}

MainModule& Hub() { return Modules().Require<MainModule>(); }
void LoadHallHub() { Modules().LoadModule<MainModule>(); }

HubParts& LoadedHubParts(HubPartsMaker make) { return Hub().Parts(make); }

HubParts* FindLoadedHubParts(HubPartsMaker make) {
  auto* hub = Modules().Get<MainModule>();
  return hub ? &hub->Parts(make) : nullptr;
}

}  // namespace coral
