/*
 * Runs the draw screen from the pool's state and the player's taps. RefreshPoolLevel works out the
 * level and whether a draw is possible, OnTab switches the page and refills the cards over several
 * frames, and DrawHeader redraws the texts and the bar. A draw goes from OnStartAndCheck through
 * the cards' shuffle to OnPick, which sends the request; OnPrize then turns up the picked card
 * when the reply message arrives. Pages count from 0 and levels from 1, so page 2 belongs to level
 * 3.
 */
#include "room/features/fish_free_draw_ui.h"

#include <algorithm>

#include "account/net_controller.h"
#include "base/format.h"
#include "content/assets/res_manager.h"
#include "framework/core/module_manager.h"
#include "framework/core/ui_types/fish_hand_book_ui.h"
#include "framework/ui/screen_kit.h"
#include "room/features/fish_free_draw_item.h"
#include "room/model/fishing_main_module.h"
#include "room/model/room_events.h"
#include "room/model/wheel_events.h"

namespace coral {
namespace {

constexpr std::string_view kCard = "UIControl/fishFreeDrawItem";
constexpr int kColumns = 3;
constexpr float kColumnStep = 230;
constexpr float kTopRow = 145;
constexpr float kRowStep = 290;
constexpr std::string_view kDrawing = "正在抽奖，请稍后";
// The shuffle sound after the first, third and fifth of its six legs.
constexpr float kShuffleLeg = 0.3f;

FishingMainModule* Hall() { return ModuleManager::Instance().Get<FishingMainModule>(); }

bonus_draw::Pool PoolNow() {
  const FishingMainModule* hall = Hall();
  const auto global = TFishGlobalHelper::GetRow(1);
  return {.gold = hall ? hall->BonusPoolGold() : 0,
          .fish = hall ? hall->BonusCountFish() : 0,
          .fish_needed = global ? global->BonusNeedFishCount : 0};
}

}  // namespace

void FishFreeDrawUI::OnAwake() {
  bonus_level_list_ = TFishBonusLevelHelper::Rows();
  std::vector<std::shared_ptr<TFishBonusReward>> rewards = TFishBonusRewardHelper::Rows();
  // Sorted before grouping, so each page lists its prizes by SubId, with equal SubIds left in
  // table order.
  std::ranges::stable_sort(rewards, {}, &TFishBonusReward::SubId);
  for (const auto& reward : rewards) type_dic_[reward->Id].push_back(reward->Item);
  RefreshPoolLevel();
}

void FishFreeDrawUI::OnStart() {
  Listen(msg_type::ROOM_BONUS_POOL_CHANGED, &FishFreeDrawUI::RefreshPoolLevel);
  Listen(msg_type::ROOM_BONUS_WHEEL_ACK, &FishFreeDrawUI::OnPrize);
  OnClick("btnStartAndCheck", &FishFreeDrawUI::OnStartAndCheck);
  for (int32_t page = 0; page < kPages; ++page) OnClick(Format("togCut{0}", page), [this, page] { OnTab(page); });
}

// The first call opens the page of the level reached, or page 0 when none is. Later calls redraw
// only the header, so a pool change does not move the player off the page being viewed.
void FishFreeDrawUI::RefreshPoolLevel() {
  const bonus_draw::Pool pool = PoolNow();
  can_draw_ = pool.CanDraw();
  pool_level_ = bonus_draw::LevelReached(bonus_level_list_, pool.gold);
  if (cur_page_ == -1) {
    OnTab(std::max(0, pool_level_ - 1));
  } else {
    DrawHeader();
  }
}

void FishFreeDrawUI::OnTab(int32_t page) {
  if (is_chou_jiang_) {
    Toast(kDrawing);
    // The tapped tab has to give the selection back to the page still on show.
    Toggle(Format("togCut{0}", cur_page_)).SetIsOnSilently(true);
    return;
  }
  if (page == cur_page_) return;
  cur_page_ = page;
  Toggle(Format("togCut{0}", page)).SetIsOnSilently(true);
  // A fill still running would go on writing the old page's prizes to the same cards. cur_page_ is
  // set before the new fill starts because FillCards reads it.
  fill_.Stop();
  fill_ = StartTask(FillCards());
  DrawHeader();
}

Task FishFreeDrawUI::FillCards() {
  // A copy, as the task runs on over many frames. A page without rewards gives an empty list,
  // which hides the cards.
  const std::vector<ItemInfo> prizes = type_dic_[cur_page_ + 1];
  Node& parent = Child("rectItemParent");
  // Covers the cards left by a longer page too: after 9 prizes, a page of 6 hides cards 6 to 8.
  const int count = std::max(static_cast<int>(prizes.size()), parent.ChildCount());
  for (int i = 0; i < count; ++i) {
    Ref<Node> card;
    if (i < parent.ChildCount()) {
      card = &parent.ChildAt(i);
    } else {
      card = ResManager::Instance().LoadInstance(kCard, &parent);
      if (!card) co_return;
      const int row = i / kColumns;
      // Columns sit at x -230, 0 and 230. Card 4 is in row 1, column 1, and so lands at (0, -145).
      card->SetLocalPosition(Vec2(static_cast<float>(i % kColumns) * kColumnStep - kColumnStep,
                                  kTopRow - static_cast<float>(row) * kRowStep));
      card->GetOrAdd<FishFreeDrawItem>().shuffle_began = [this] {
        // Every card in the draw reports its shuffle; the first starts the sound and the rest find
        // it running.
        if (!shuffle_sound_.IsRunning()) shuffle_sound_ = StartTask(ShuffleSound());
      };
    }
    if (static_cast<size_t>(i) < prizes.size()) {
      card->GetOrAdd<FishFreeDrawItem>().Show(prizes[static_cast<size_t>(i)], true);
    } else {
      card->SetActive(false);
    }
    // One card a frame spreads the loading and makes the cards appear one after another.
    co_await NextFrame();
  }
}

Task FishFreeDrawUI::ShuffleSound() {
  co_await Seconds(kShuffleLeg);
  PlaySound("xipai");
  co_await Seconds(2 * kShuffleLeg);
  PlaySound("xipai");
  co_await Seconds(2 * kShuffleLeg);
  PlaySound("xipai");
}

void FishFreeDrawUI::DrawHeader() {
  const bonus_draw::Pool pool = PoolNow();
  SetText("txtPoolGoldCount", pool.gold);
  const int32_t level = cur_page_ + 1;
  // A page below the level reached shows the higher-level notice in place of the bar and the
  // button text.
  const bool higher = can_draw_ && level < pool_level_;
  Show("imgHighLevel", higher);
  Show("rectCanDraw", !higher);
  if (higher) return;
  SetText("txtStartAndCheck", pool_level_ == level && can_draw_ ? "抽奖" : "查看奖金鱼");
  Button("selectFishHint").SetInteractable(can_draw_);
  const bonus_draw::Bar bar = bonus_draw::BarOf(bonus_level_list_, pool, level);
  SetText("txtPoolType", bar.title);
  SetText("txtSliderCount", ProgressText(bar.progress, bar.total));
  Image("imgSliderFill").SetFillAmount(bar.Fill());
}

void FishFreeDrawUI::OnStartAndCheck() {
  if (is_chou_jiang_) {
    Toast(kDrawing);
    return;
  }
  // The same condition as the button's text in DrawHeader; change both together or the label will
  // not match what the tap does.
  if (cur_page_ + 1 != pool_level_ || !can_draw_) {
    UI().OpenUI(enum_ui_type::FishHandBookUI);
    CloseUI();
    return;
  }
  is_chou_jiang_ = true;
  Node& parent = Child("rectItemParent");
  for (int i = 0; i < parent.ChildCount(); ++i) {
    Node& card = parent.ChildAt(i);
    // Cards hidden by a shorter page take no part in the draw.
    if (card.ActiveSelf())
      card.GetOrAdd<FishFreeDrawItem>().TurnDown([this](FishFreeDrawItem& picked) { OnPick(picked); });
  }
}

void FishFreeDrawUI::OnPick(FishFreeDrawItem& card) {
  if (picked_) {
    Toast("已抽奖");
    return;
  }
  picked_ = true;
  click_pairs_item_ = &card;
  Net().SendBonusWheelReq();
}

void FishFreeDrawUI::OnPrize() {
  // Taking the card out of the member makes a second reply do nothing.
  const Ref<FishFreeDrawItem> card = std::exchange(click_pairs_item_, nullptr);
  const FishingMainModule* hall = Hall();
  if (!card || !hall) return;
  const ItemInfo prize = hall->GetBonusItem();
  // The prize goes on while the face is still turned away, so the player does not see it change.
  // Once the face is up, the reward window opens, and its callback closes this screen.
  card->Show(prize, false);
  card->TurnUp(
      WhileAlive(*this, [this, prize] { Common().SetItemData({prize}, WhileAlive(*this, [this] { CloseUI(); })); }));
}

}  // namespace coral
