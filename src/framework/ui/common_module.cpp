#include "framework/ui/common_module.h"

#include "base/log.h"
#include "content/tables/global_tables.h"
#include "framework/core/coroutine_controller.h"
#include "framework/core/module_manager.h"
#include "framework/core/service.h"
#include "framework/core/sys_defines.h"
#include "framework/core/time_helper.h"
#include "framework/core/ui_types/award_ui.h"
#include "framework/core/ui_types/level_up_ui.h"
#include "framework/core/ui_types/system_notice_ui.h"
#include "framework/core/ui_types/vip_level_up_ui.h"
#include "framework/core/ui_types/wait_response_ui.h"
#include "framework/ui/items/item_views.h"
#include "framework/ui/notice_events.h"
#include "framework/ui/player_events.h"
#include "framework/ui/ui_manager.h"
#include "net/protocol/platform/item_info.h"
#include "net/protocol/platform/notices.h"

namespace coral {
namespace {

class CommonWaitCounter final : public WaitCounter {
  void AddWaits(int count) override { Common().AddWaits(count); }
};

}  // namespace

void CommonModule::OnLoad() {
  Service<WaitCounter>::Connect(std::make_shared<CommonWaitCounter>());
  Listen<LevelChanged>(&CommonModule::OnPlayerLevelChanged);
  Listen<VipLevelChanged>(&CommonModule::OnPlayerVIPLevelChanged);
  Listen(msg_type::NET_MESSAGEBROADCAST_NTF, &CommonModule::OnBroadcast);
  Listen(msg_type::NET_MESSAGEBROADCAST_POSCHANGE_NTF, &CommonModule::OnBroadcastPositionChanged);
}

void CommonModule::SetWaitLockCount(int count) {
  wait_lock_count_ = count;
  if (count > 0) {
    UI().OpenUI(enum_ui_type::WaitResponseUI);
  } else {
    UI().CloseUI(enum_ui_type::WaitResponseUI);
  }
}

void CommonModule::SetItemData(std::vector<ItemInfo> items, std::function<void()> on_close) {
  items_ = std::move(items);
  reward_action_ = std::move(on_close);
  UI().OpenUI(enum_ui_type::AwardUI);
}

void CommonModule::SetItemData2() { SetItemData(items_); }

void CommonModule::OnPlayerLevelChanged(const LevelChanged& event) {
  level_up_items_ = event.Rewards ? ToItemInfos(*event.Rewards) : std::vector<ItemInfo>();
  UI().OpenUI(enum_ui_type::LevelUpUI);
}

void CommonModule::OnPlayerVIPLevelChanged(const VipLevelChanged& event) {
  if (event.VIPLevelChange) UI().OpenUI(enum_ui_type::VIPLevelUpUI);
}

void CommonModule::OnBroadcast(const Message& message) {
  const auto broadcast = message.content.AsShared<const kxproto::CLPFMessageBroadcastNtf>();
  if (broadcast && broadcasts_.Receive(broadcast)) OpenMarquee();
}

void CommonModule::OnBroadcastPositionChanged(const Message& message) {
  const auto change = message.content.AsShared<const kxproto::CLPFBroadcastPositionChangeNtf>();
  if (!change) return;
  const auto game = HotUpdateOfGroup(change->groupId);
  if (!game) {
    log::Error("the HotUpdate table has no row for the game group {0}", change->groupId);
    return;
  }
  Sys().marquee_pos = game->MarqueePos;
  Raise(msg_type::CLIENT_MESSAGEBROADCAST_POSCHANGE_NTF);
}

void CommonModule::Update() {
  if (!marquee_open_ && broadcasts_.IsRepeatDue(time_helper::GetServerTimestamp())) OpenMarquee();
}

void CommonModule::OpenMarquee() {
  if (!std::exchange(marquee_open_, true)) UI().OpenUI(enum_ui_type::SystemNoticeUI);
}

Broadcast CommonModule::GetMessageBroadcastDequeue() {
  Broadcast next = broadcasts_.TakeNext(time_helper::GetServerTimestamp());
  if (!next) marquee_open_ = false;
  return next;
}

CommonModule& Common() { return Modules().Require<CommonModule>(); }

}  // namespace coral
