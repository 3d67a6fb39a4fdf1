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

using namespace KXPROTO;

MainModule::MainModule() {
  SetAutoRegister(true);
  for (auto* make : {&MakeGlobalParts, &MakeShopParts, &MakeMailParts, &MakeWelfareParts, &MakeTaskParts,
                     &MakeGuildParts, &MakeGuildBenefitsParts, &MakeAccountParts, &MakeTradeParts}) {
    features_.push_back(make(*this));
  }
}

MainModule::~MainModule() = default;

void* MainModule::FindPart(const void* tag) {
  for (const auto& parts : features_) {
    if (void* part = parts->Find(tag)) return part;
  }
  return nullptr;
}

void MainModule::OnLoad() {
  ListenToReply(*this, MsgType::NET_LOGIN_PLATFORM_ACK, &MainModule::OnLogin);
  for (const auto& parts : features_) parts->ListenAll();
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
  for (const auto& parts : features_) parts->ResetAll();
  signed_in_user_ = user;
}

MainModule& Hub() { return Modules().Require<MainModule>(); }
void LoadHallHub() { Modules().LoadModule<MainModule>(); }

void* LoadedHubPart(const void* tag) {
  void* part = Hub().FindPart(tag);
  if (part == nullptr) throw std::logic_error("大厅没有这一部分");
  return part;
}

void* FindLoadedHubPart(const void* tag) {
  auto* hub = Modules().Get<MainModule>();
  return hub ? hub->FindPart(tag) : nullptr;
}

}  // namespace coral
