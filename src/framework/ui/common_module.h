// The module behind the popups that any code may need: the wait screen, rewards, level-ups and the notice marquee.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "content/tables/item_info.h"
#include "framework/core/base_module.h"
#include "framework/ui/notices/broadcast_schedule.h"

namespace coral {

struct LevelChanged;
struct VipLevelChanged;

class CommonModule final : public BaseModule {
 public:
  // The wait screen is open while the count is above 0.
  int WaitLockCount() const { return wait_lock_count_; }
  void SetWaitLockCount(int count);
  void AddWaits(int count) { SetWaitLockCount(wait_lock_count_ + count); }

  // Opens the reward popup, which runs `on_close` when it closes. It may outlive the caller: see WhileAlive. During an
  // inner game it waits for the lobby, as the level-up popups do.
  void SetItemData(std::vector<ItemInfo> items, std::function<void()> on_close = {});
  // Opens it with the last items again.
  void SetItemData2();
  const std::vector<ItemInfo>& GetShowItemList() const { return items_; }
  const std::vector<ItemInfo>& GetShowLevelUpItemList() const { return level_up_items_; }
  // What the popup runs; only the popup takes it.
  std::function<void()> TakeRewardAction() { return std::exchange(reward_action_, {}); }

  // The next notice for the marquee. Null when there is none, which ends the marquee's run.
  Broadcast GetMessageBroadcastDequeue();
  void OnCloseSystemNotice() { marquee_open_ = false; }

  // Once a frame.
  void Update();

 private:
  void OnLoad() override;

  void OnPlayerLevelChanged(const LevelChanged& event);
  void OnPlayerVIPLevelChanged(const VipLevelChanged& event);
  void OnBroadcast(const Message& message);
  void OnBroadcastPositionChanged(const Message& message);
  void OpenMarquee();
  // Shows a grant's popup now, or once the lobby is back and the popups held before it have been shown.
  void ShowInHall(std::function<void()> show);
  void ShowNextHeld();

  int wait_lock_count_ = 0;
  std::vector<ItemInfo> items_;
  std::function<void()> reward_action_;
  std::vector<ItemInfo> level_up_items_;
  BroadcastSchedule broadcasts_;
  bool marquee_open_ = false;
  std::deque<std::function<void()>> held_;
};

// Throws until the launch has loaded the modules.
CommonModule& Common();

}  // namespace coral
