/*
 * Shows the player's cannon level, the level a forge leads to and the materials for it, and sends
 * the forge request. OnAwake finds the ladder's landmarks, OnStart loads the fixed parts, and
 * RefLevels and RefCrystals draw what changes. RefLevels also stores can_forge_, hint_tips_ and
 * need_item_list_, which the toggle and the forge button read, so it must run again after each
 * answer. The answer comes back as CLIENT_PLAYER_FORGE, with its code kept in FishingMainModule.
 */
#include "activities/forge_ui.h"

#include <algorithm>

#include "account/game_player.h"
#include "account/login_module.h"
#include "activities/forge_need_item.h"
#include "activities/forge_rules.h"
#include "activities/task_rows.h"
#include "content/assets/res_manager.h"
#include "content/tables/item_table.h"
#include "framework/core/module_manager.h"
#include "framework/ui/player_events.h"
#include "framework/ui/screen_kit.h"
#include "room/model/fishing_main_module.h"

namespace coral {
namespace {

constexpr int32_t kForgedCode = 0;
constexpr int32_t kFailedCode = 1;
constexpr int32_t kFishingGroup = 1;
constexpr float kCellScale = 1.2f;
constexpr double kPercent = 100;

const GamePlayer& Me() { return *Controller().player; }

}  // namespace

void ForgeUI::OnAwake() {
  all_forge_data_list_ = TFishGunForgeHelper::Rows();
  const forge_rules::Ladder ladder = forge_rules::LadderOf(all_forge_data_list_);
  // Only a starting value: RefLevels moves it on to the level a forge leads to.
  next_forge_data_ = ladder.first_forged;
  last_forge_data_ = ladder.last_forged;
  last_un_lock_dta_ = ladder.last_unlocked;
}

void ForgeUI::OnStart() {
  Listen(msg_type::CLIENT_PLAYER_FORGE, &ForgeUI::OnForged);
  OnClick("togChoose", &ForgeUI::OnToggle);
  OnClick("btnForge", &ForgeUI::OnForge, kLockSelfClick);
  // Without all three landmarks no level can be worked out, and the last unlocked row is read
  // below for the tip, so the screen stops here with the button hidden.
  if (!next_forge_data_ || !last_un_lock_dta_ || !last_forge_data_) {
    log::Error("锻造表缺少钻石解锁或锻造的等级");
    Hide("btnForge");
    return;
  }
  // Loaded once: a skin that is missing is logged once and the stand stays empty.
  Resources().LoadInstanceAsync(forge_rules::CannonOf(Me().gun_id), WhileAlive(*this, [this](Node& model) {
                                  // The model may finish loading after the screen is gone;
                                  // WhileAlive then drops the call, which would otherwise use a
                                  // dead `this`.
                                  model.SetParent(Child("rectPao"));
                                  model.SetLocalPosition(Vec2(0, 0));
                                }));
  SetText("txtTips", Format("至少用{0}倍炮击杀奖金鱼才有机会获得锻造材料", last_un_lock_dta_->GunValue));
  if (const auto fishing = TFishGlobalHelper::GetRow(1)) {
    forge_success_need_item_ = fishing->ForgeSuccessNeed;
    // One place for each material slot, in slot order; RefLevels indexes this list, so it must be
    // filled before the first call.
    for (const TablePoint& point : fishing->ForgeItemPos) need_item_pos_.emplace_back(point.x, point.y, point.z);
  } else {
    log::Error("缺少捕鱼设置第1行");
  }
  SetText("txtSuccessItemTips", Format("所需{0}<color=yellow>{1}</color>颗\n勾选后锻造100%成功",
                                       ItemName(forge_success_need_item_.Key()), CrystalsNeeded()));
  ShowItemIcon(Image("imgSuccessItemIcon"), forge_success_need_item_.Key());
  RefLevels();
  RefCrystals();
}

void ForgeUI::RefLevels() {
  // After the first call next_forge_data_ is no longer the ladder's first forged level. LevelOf
  // uses that field only as the fallback for `next`, so a level that must still be unlocked keeps
  // the target already shown.
  forge_rules::Level level = forge_rules::LevelOf(
      all_forge_data_list_,
      {.first_forged = next_forge_data_, .last_forged = last_forge_data_, .last_unlocked = last_un_lock_dta_},
      Me().un_lock_gun);
  can_forge_ = level.can_forge;
  hint_tips_ = std::move(level.hint);
  // Returns before next_forge_data_ is replaced, so the old target stays. LevelOf also gives no
  // row when a landmark is missing, which ends a redraw here.
  if (!level.now) return log::Error("锻造表中没有炮值{0}", Me().un_lock_gun);
  const auto& now = level.now;
  next_forge_data_ = level.next;

  // A new cell takes its place from need_item_pos_ by index, so more materials than places would
  // read past its end.
  if (next_forge_data_->ItemNeed.size() > need_item_pos_.size()) {
    Toast("配置信息错误");
  } else {
    need_item_list_ = next_forge_data_->ItemNeed;
    Node& parent = Child("rectItemParent");
    // Counts the cells already there as well as the materials: after a level with three, one with
    // two still visits the third cell and hands it an empty item, which hides it.
    const int slots = std::max(static_cast<int>(need_item_list_.size()), parent.ChildCount());
    for (int index = 0; index < slots; ++index) {
      if (index >= parent.ChildCount()) {
        Node& cell = CellTemplate(PrefabAbove(parent, "itemInfo")).Instantiate(parent);
        cell.SetLocalScale(kCellScale);
        cell.SetLocalPosition(need_item_pos_[index]);
      }
      ForgeNeedItem& cell = parent.ChildAt(index).GetOrAdd<ForgeNeedItem>();
      cell.SetItemView(index < std::ssize(need_item_list_) ? need_item_list_[index] : ItemInfo{}, true);
    }
  }
  SetText("txtNextGunValue", Format("锻造至 <color=#FFEF82>{0}</color> 倍炮", next_forge_data_->GunValue));
  SetText("txtCurrentGunValue", now->GunValue);
  // AddPoints is a fraction: 0.05 is shown as 5%.
  SetText("txtCapacityDesc", Format("炮台能力:<color=#FFEF82>大奖赛积分+{0}%</color>", now->AddPoints * kPercent));
}

void ForgeUI::RefCrystals() {
  const int64_t held = Me().ItemCount(forge_success_need_item_.Key());
  SetText("txtSuccessItemCount",
          Format("<color={0}>{1}</color>", forge_rules::CountColour(held, CrystalsNeeded()), held));
}

// The toggle has flipped before this runs; the rules here decide what it shows.
void ForgeUI::OnToggle() {
  ui::Toggle& crystal = Toggle("togChoose");
  // The state before the tap is the opposite of what the toggle shows now.
  const bool was_on = !crystal.IsOn();
  switch (forge_rules::CrystalToggle(can_forge_, was_on, Me().ItemCount(forge_success_need_item_.Key()),
                                     CrystalsNeeded())) {
    case forge_rules::Crystal::Refused:
      // Puts back the state from before the tap; setting it silently keeps this from counting as
      // another change.
      crystal.SetIsOnSilently(was_on);
      return Toast(hint_tips_);
    case forge_rules::Crystal::Off:
      return crystal.SetIsOnSilently(false);
    case forge_rules::Crystal::On:
      return crystal.SetIsOnSilently(true);
    case forge_rules::Crystal::Short:
      crystal.SetIsOnSilently(false);
      return Toast(ItemName(forge_success_need_item_.Key()) + "数量不足");
  }
}

void ForgeUI::OnForge() {
  // can_forge_ and need_item_list_ date from the last RefLevels, while the held counts are read
  // now; the first material that falls short is named and nothing is sent.
  if (!can_forge_) return Toast(hint_tips_);
  for (const ItemInfo& need : need_item_list_) {
    if (!forge_rules::Covers(Me().ItemCount(need.Key()), need.ItemCount))
      return Toast(ItemName(need.Key()) + "数量不足");
  }
  // Sends 1 to forge with the crystals and 0 to forge without them.
  Modules().Require<FishingMainModule>().SendForge(Toggle("togChoose").IsOn() ? 1 : 0);
}

void ForgeUI::OnForged() {
  const int32_t code = Modules().Require<FishingMainModule>().forge_errcode;
  // A failed forge redraws as well as a successful one, so levels and counts are read again; with
  // another code the screen stays as it is.
  if (code != kForgedCode && code != kFailedCode) return;
  if (!next_forge_data_) return;
  RefLevels();
  RefCrystals();
}

void ForgeUI::OnRelease() {
  // QuitGame is sent only when the screen is released outside the fishing scene; within it, no
  // request goes out.
  if (Sys().scene_type != EnumSceneType::FishScene) {
    Login().AccessServiceReq(kFishingGroup, EnumAccessServiceType::QuitGame);
  }
}

}  // namespace coral
