/*
 * Builds the hub from its features and passes loading, login and cache resets on to each of them.
 * The constructor fills one slot per feature and refuses a gap or a clash, so Feature can
 * dereference a slot without a check. OnLoad starts the listening only after that.
 */
#include "hall/hub/main_module.h"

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

using namespace kxproto;

MainModule::MainModule() {
  SetAutoRegister(true);
  for (auto* make : {&MakeGlobalParts, &MakeShopParts, &MakeMailParts, &MakeWelfareParts, &MakeTaskParts,
                     &MakeGuildParts, &MakeGuildBenefitsParts, &MakeAccountParts, &MakeTradeParts}) {
    auto feature = make(*this);
    // A slot number outside the array throws here, through at.
    auto& slot = features_.at(static_cast<std::size_t>(feature->Slot()));
    if (slot) throw std::logic_error("大厅的两部分占了同一格");
    slot = std::move(feature);
  }
  for (const auto& feature : features_) {
    if (!feature) throw std::logic_error("大厅缺了一部分");
  }
}

MainModule::~MainModule() = default;

void MainModule::OnLoad() {
  ListenToReply(*this, msg_type::NET_LOGIN_PLATFORM_ACK, &MainModule::OnLogin);
  for (const auto& parts : features_) parts->ListenAll();
}

void MainModule::OnRelease() { Bus().RemoveListeners(*this); }

void MainModule::OnLogin(const CLGTLoginAck& ack) {
  if (ack.errcode != 0) return;
  const int32_t user = FindPlayer() ? Player().user_id : 0;
  const int32_t previous = std::exchange(signed_in_user_, user);
  // The first login in a process has no earlier caches to drop, and the same player coming back
  // keeps them. From 0 to 7 or 7 to 7 nothing is reset; from 7 to 9 it is.
  if (previous == 0 || previous == user) return;
  // The lobby asks for the bindings only on its first opening in a process, so ask for this player's now.
  ResetCaches();
  Net().SendAccountBindStateReq();
}

void MainModule::ResetCaches() {
  const int32_t user = signed_in_user_;
  for (const auto& parts : features_) parts->ResetAll();
  signed_in_user_ = user;
}

MainModule& Hub() { return Modules().Require<MainModule>(); }
void LoadHallHub() { Modules().LoadModule<MainModule>(); }

HubParts& LoadedHubFeature(HubFeatureSlot slot) { return Hub().Feature(slot); }

// Gives null while the hub is not loaded, for callers that must not require it.
HubParts* FindLoadedHubFeature(HubFeatureSlot slot) {
  auto* hub = Modules().Get<MainModule>();
  return hub ? &hub->Feature(slot) : nullptr;
}

}  // namespace coral
