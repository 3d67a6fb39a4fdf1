/*
 * Turns level-ups, VIP changes, rewards and broadcasts into popups, and keeps the wait screen's
 * count. Grant popups all pass through ShowInHall, which opens them at once or queues them in
 * held_; Update then releases the queue one popup at a time. Notices take another path:
 * broadcasts_ holds them, OpenMarquee opens the marquee once per run, and
 * GetMessageBroadcastDequeue hands notices out until none is left. OnLoad has to run first, as it
 * connects the wait counter and the listeners that feed both paths.
 */
#include "framework/ui/common_module.h"

#include <algorithm>
#include <array>

#include "base/log.h"
#include "content/assets/content_root.h"
#include "content/tables/global_tables.h"
#include "framework/core/coroutine_controller.h"
#include "framework/core/module_manager.h"
#include "framework/core/service.h"
#include "framework/core/sys_defines.h"
#include "framework/core/time_helper.h"
#include "framework/core/ui_types/award_ui.h"
#include "framework/core/ui_types/level_up_ui.h"
#include "framework/core/ui_types/main_ui.h"
#include "framework/core/ui_types/system_notice_ui.h"
#include "framework/core/ui_types/vip_level_up_ui.h"
#include "framework/core/ui_types/wait_response_ui.h"
#include "framework/ui/game_controller.h"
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

// The items and the action are stored when the popup is shown, not when this is called, so a held
// reward cannot overwrite what an earlier popup is still to read.
void CommonModule::SetItemData(std::vector<ItemInfo> items, std::function<void()> on_close) {
  ShowInHall([this, items = std::move(items), on_close = std::move(on_close)]() mutable {
    items_ = std::move(items);
    reward_action_ = std::move(on_close);
    UI().OpenUI(enum_ui_type::AwardUI);
  });
}

void CommonModule::ShowInHall(std::function<void()> show) {
  // While an inner game runs, the hall's archives, which hold these popups and the pictures of what they show, are
  // closed, and the game keeps the screen to itself: what was given is shown once the player is back in the lobby,
  // in the order it came.
  if (IsInnerGameRunning() || !held_.empty()) {
    // A filled queue also holds back new popups in the lobby. With B waiting behind an open A, a
    // new C goes behind B instead of overtaking it.
    held_.push_back(std::move(show));
  } else {
    show();
  }
}

void CommonModule::ShowNextHeld() {
  constexpr std::array kGrantPopups = {enum_ui_type::AwardUI, enum_ui_type::LevelUpUI, enum_ui_type::VIPLevelUpUI};
  if (held_.empty() || IsInnerGameRunning() || !UI().FindUIByUIType(enum_ui_type::MainUI)) return;
  // One after the other: the next waits for the last to have closed and gone.
  const auto standing = [](UIType popup) {
    // A closed popup can leave its node under the UI parent for a while, so the node is looked up
    // by its instance name too.
    return UI().FindUIByUIType(popup) || Controller().UIParent().FindDeep(std::string(NameOf(popup)) + "(Clone)");
  };
  if (std::ranges::any_of(kGrantPopups, standing)) return;
  // The entry leaves the queue before it runs, so the queue is already up to date for whatever the
  // call sets off.
  std::function<void()> show = std::move(held_.front());
  held_.pop_front();
  show();
}

// The list is passed by value, so items_ can be assigned from its own copy. No action is given,
// which leaves reward_action_ empty for this showing.
void CommonModule::SetItemData2() { SetItemData(items_); }

void CommonModule::OnPlayerLevelChanged(const LevelChanged& event) {
  // The rewards are converted now, as the popup may open long after the event is gone. An event
  // without rewards gives an empty list.
  ShowInHall([this, items = event.Rewards ? ToItemInfos(*event.Rewards) : std::vector<ItemInfo>()]() mutable {
    level_up_items_ = std::move(items);
    UI().OpenUI(enum_ui_type::LevelUpUI);
  });
}

void CommonModule::OnPlayerVIPLevelChanged(const VipLevelChanged& event) {
  if (event.VIPLevelChange) ShowInHall([] { UI().OpenUI(enum_ui_type::VIPLevelUpUI); });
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
  // The position is stored before the event goes out, so a listener that reads it from Sys() gets
  // the new one.
  Sys().marquee_pos = game->MarqueePos;
  Raise(msg_type::CLIENT_MESSAGEBROADCAST_POSCHANGE_NTF);
}

void CommonModule::Update() {
  ShowNextHeld();
  if (!marquee_open_ && broadcasts_.IsRepeatDue(time_helper::GetServerTimestamp())) OpenMarquee();
}

void CommonModule::OpenMarquee() {
  // The flag is set before the screen opens, so further notices during a run join the queue
  // without opening it again.
  if (!std::exchange(marquee_open_, true)) UI().OpenUI(enum_ui_type::SystemNoticeUI);
}

Broadcast CommonModule::GetMessageBroadcastDequeue() {
  Broadcast next = broadcasts_.TakeNext(time_helper::GetServerTimestamp());
  // Clearing the flag lets the next notice, or a repeat that falls due in Update, open the marquee
  // again.
  if (!next) marquee_open_ = false;
  return next;
}

CommonModule& Common() { return Modules().Require<CommonModule>(); }

}  // namespace coral
