/*
 * Runs the controls that a fishing room screen adds to BaseFishingUI: the sliding unlock, free
 * draw and item panels, the laser button, the magic trade and the boss countdown. OnAwake loads
 * the forge ladder and folds the panels; OnStart then subscribes to messages, collects the red
 * dots and draws each control once. Later messages call the same refresh methods again, while the
 * boss countdown is redrawn on each update. Refreshes read the current profile and modules rather
 * than the message, and many return early when one of these is absent. The panels share one
 * toggle, whose open flag decides what the tween and the closing timer do.
 */
#include "room/screens/fishing_common_ui.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "account/events/shop_events.h"
#include "account/events/welfare_events.h"
#include "account/game_player.h"
#include "account/net_controller.h"
#include "base/format.h"
#include "base/random.h"
#include "base/saturating.h"
#include "content/tables/room_tables.h"
#include "framework/core/module_manager.h"
#include "framework/core/ui_types/arena_ui.h"
#include "framework/core/ui_types/fish_free_draw_ui.h"
#include "framework/core/ui_types/forge_ui.h"
#include "framework/core/ui_types/magic_ui.h"
#include "framework/core/ui_types/world_boss_order_ui.h"
#include "framework/core/ui_types/world_boss_rank_ui.h"
#include "framework/ui/profile_events.h"
#include "framework/ui/screen_kit.h"
#include "hall/hub/guide_hub.h"
#include "hall/hub/trade_hub.h"
#include "room/model/fishing_main_module.h"
#include "room/model/fishing_room_module.h"
#include "room/model/room_boss.h"
#include "room/model/room_events.h"
#include "room/model/room_player_events.h"
#include "room/scene/fishing_site_ctrl.h"
#include "room/scene/room_links.h"
#include "room/screens/drop_item.h"
#include "room/screens/fish_room_players_property.h"
#include "room/screens/gun_panel_rules.h"
#include "room/screens/room_hud_rules.h"
#include "room/screens/wheels/reward_wheel_queue.h"

namespace coral {
namespace {

constexpr int64_t kMillisecondsPerSecond = 1000;
constexpr int64_t kBossComeTipSeconds = 3;
constexpr int32_t kSportsCenterTab = 1;
constexpr int32_t kFishingGuideStep = 2;
constexpr float kPanelSeconds = 0.4f;
constexpr float kPanelStaysOpen = 5;
constexpr std::string_view kRedDotTag = "fishingRedDot";
// A dot's key is its node name without the first 7 characters; the keys looked up below are
// "FreeDraw" and "Forge".
constexpr size_t kRedDotPrefix = 7;
constexpr int kShortOfDiamondsSeconds = 10;
constexpr int32_t kUnlockCoinsMultiple = 200;
const Vec3 kUnlockCoinsFrom{380, 60, 0};
constexpr float kTradeOutReach = 600;
constexpr float kTradeOutScale = 1.5f;

}  // namespace

void FishingCommonUI::OnAwake() {
  all_forge_data_list_ = TFishGunForgeHelper::Rows();
  // The sliding panels start shut, folded to their edge.
  for (SlidingPanel& panel : panels_) {
    // Only the x scale is 0, so the panel later unfolds sideways when PanelTween brings it to full
    // scale.
    if (const Ref<Node> node = GetNode().FindDeep(panel.name)) node->SetLocalScale(Vec3(0, 1, 1));
  }
  BaseFishingUI::OnAwake();
}

void FishingCommonUI::OnStart() {
  Listen(msg_type::ROOM_BONUS_POOL_CHANGED, &FishingCommonUI::RefBtnFreeDraw);
  Listen<UnlockGunChanged>(&FishingCommonUI::OnPlayerUnLockGunChanged);
  Listen(msg_type::CLIENT_PLAYER_DIAMOND_CHANGED, &FishingCommonUI::RefBtnUnlock);
  Listen<ForgeRedDot>(&FishingCommonUI::OnCheckForgeRedDot);
  Listen(msg_type::ROOM_PLAYER_LASER_ENERGY_CHANGE, &FishingCommonUI::ResetLaserButton);
  Listen(msg_type::ROOM_TRY_USE_LASER_SUCCESS, &FishingCommonUI::OnTryUseLaserSuccess);
  Listen(msg_type::ROOM_PLAYER_GUNVALUE_CHANGED, &FishingCommonUI::ResetLaserButton);
  Listen(msg_type::CLIENT_MAGIC_TRADE_OUT_ACK, &FishingCommonUI::OnMagicTradeOut);
  OnClick("tideTest", [] { Net().SendFishTideForTestReq(); });
  OnClick("btnWorldBoss", [] { UI().OpenUI(enum_ui_type::WorldBossOrderUI); });
  OnClick("btnWorldBossRank", [] { UI().OpenUI(enum_ui_type::WorldBossRankUI); });
  OnClick("LaserGun", [this] { Raise(msg_type::ROOM_TRY_USE_LASER); });
  // The dots must be collected before RefBtnFreeDraw runs below, because it updates the free draw
  // look only when it finds its dot here.
  for (const Ref<Node>& dot : GetNode().FindTagged(kRedDotTag)) {
    // A name of 7 characters or fewer would leave an empty key, or put substr out of range.
    if (dot->Name().size() <= kRedDotPrefix) continue;
    red_dot_dic_[dot->Name().substr(kRedDotPrefix)] = dot;
    dot->SetActive(false);
  }
  if (auto* fishing = Modules().Get<FishingMainModule>()) fishing->CheckGunForgeCondition();
  RefBtnUnlock();
  RefBtnFreeDraw();
  BaseFishingUI::OnStart();
  GetNode().GetOrAdd<RewardWheelQueue>();
  Guides().CheckFishingGuide(kFishingGuideStep);
  if (FishingRoomModule* module = RoomModuleOrNull()) module->SendBossNextAppearTimeReq();
  ShowByRoomType();
  ResetLaserButton();
  RefreshBossTime();
}

// `name` must be one of panels_, as the result of the search is dereferenced directly.
// IsPanelOpen, in contrast, takes any name and answers false for an unknown one.
FishingCommonUI::SlidingPanel& FishingCommonUI::PanelOf(std::string_view name) {
  return *std::ranges::find(panels_, name, &SlidingPanel::name);
}

bool FishingCommonUI::IsPanelOpen(std::string_view panel) const {
  const auto found = std::ranges::find(panels_, panel, &SlidingPanel::name);
  return found != panels_.end() && found->open;
}

bool FishingCommonUI::AchieveOf(const SlidingPanel& panel) const {
  if (panel.name == "btnUnlock") return is_unlock_achieve_;
  if (panel.name == "btnFreeDraw") return is_draw_achieve_;
  return false;
}

// Made on first use and kept: with auto-kill off, the same tween plays forward to open the panel
// and backward to shut it. It captures the panel by reference, so the entries of panels_ must stay
// where they are.
Tween FishingCommonUI::PanelTween(SlidingPanel& panel) {
  if (!panel.tween.IsAlive()) {
    panel.tween = Animate(GetNode().Child(panel.name))
                      .Scale(Vec3(1), kPanelSeconds)
                      .SetEase(Ease::OutBack)
                      .SetAutoKill(false)
                      .Pause()
                      .OnComplete([this, &panel] {
                        // A panel shut again in the meantime gets neither a glow nor a closing
                        // timer.
                        if (!panel.open) return;
                        if (!panel.glow.empty()) Show(panel.glow, AchieveOf(panel));
                        // The timer starts only when the panel is fully open, so an untouched
                        // panel begins to shut about 5.4 seconds after its toggle: 0.4 to unfold
                        // and 5 to stay.
                        panel.close = Invoke(kPanelStaysOpen, [this, &panel] { TogglePanel(panel); });
                      });
  }
  return panel.tween;
}

void FishingCommonUI::TogglePanel(SlidingPanel& panel) {
  const Tween tween = PanelTween(panel);
  panel.open = !panel.open;
  if (panel.open) {
    tween.PlayForward();
    return;
  }
  // The timer calls TogglePanel, which flips the state. Left running after the player shuts the
  // panel, it would open it again.
  panel.close.Stop();
  if (!panel.glow.empty()) Hide(panel.glow);
  tween.PlayBackwards();
}

// The unlock panel is drawn among the room's panels, apart from its button, and goes with it.
void FishingCommonUI::ShowGunForge(bool shown) {
  Show("rectGunForge", shown);
  Show("btnUnlock", shown);
}

cannon_rules::ForgeStep FishingCommonUI::LadderStep() const {
  const GamePlayer* profile = FindPlayer();
  // Without a profile the step is empty, which RefBtnUnlock treats as having no next gun and
  // SendUnLock as nothing to do.
  return profile ? cannon_rules::StepOf(all_forge_data_list_, profile->un_lock_gun) : cannon_rules::ForgeStep{};
}

void FishingCommonUI::RefBtnUnlock() {
  if (IsEnergyRoom() || all_forge_data_list_.empty()) {
    ShowGunForge(false);
    is_unlock_achieve_ = false;
    return;
  }
  // A provisional value that remains only when the ladder offers no next step. SendUnLock
  // therefore checks the step again and does not rely on this pointer alone.
  next_forge_data_ = all_forge_data_list_.back();
  // A gun value off the ladder has no next step to offer, nor has the top.
  const cannon_rules::ForgeStep step = LadderStep();
  if (!step.next) {
    ShowGunForge(false);
    is_unlock_achieve_ = false;
    return;
  }
  ShowGunForge(true);
  next_forge_data_ = step.next;
  const TFishGunForge& row = *next_forge_data_;
  const gun_panel_rules::UnlockOffer offer = gun_panel_rules::OfferOf(row, Player().diamond);
  Show("imgUnLockLine", row.UpgradeJudge == cannon_rules::kUnlockedByDiamonds);
  // A gun that can only be forged has no diamond progress to show: both condition boxes are
  // hidden, the icons are dimmed and the panel is not opened by itself.
  if (row.UpgradeJudge == cannon_rules::kForgedOnly) {
    Hide("undercondition");
    Hide("dercondition");
    GetNode().Child("imgForgeIcon").SetAlpha(0.55f);
    GetNode().Child("imgForgeFont").SetAlpha(0.55f);
  } else {
    Show("undercondition", !offer.enough);
    Show("dercondition", offer.enough);
    if (!offer.enough) {
      Image(GetNode().Child("undercondition").Child("fill")).SetFillAmount(offer.fill);
      SetText(GetNode().Child("undercondition").Child("txtNeedCount"), ProgressText(Player().diamond, row.DiamondNeed));
    } else {
      SetText(GetNode().Child("dercondition").Child("txtGiveGoldCount"), row.CoinGet);
    }
    GetNode().Child("imgForgeIcon").SetAlpha(1);
    GetNode().Child("imgForgeFont").SetAlpha(1);
    // TogglePanel flips, so calling it on an open panel would shut it. The glow is decided when
    // the tween completes, by which time is_unlock_achieve_ has been set below.
    if (!PanelOf("btnUnlock").open) TogglePanel(PanelOf("btnUnlock"));
  }
  SetText("txtUnLockGun", row.GunValue);
  is_unlock_achieve_ = offer.may_unlock;
}

// Works out the step afresh, as the profile may have changed since the button was drawn. A gun not
// unlocked by diamonds leads to the forge screen; otherwise the request goes out, or a message box
// appears when diamonds are short.
void FishingCommonUI::SendUnLock() {
  const cannon_rules::ForgeStep step = LadderStep();
  if (!next_forge_data_ || !step.current || step.top) return;
  if (next_forge_data_->UpgradeJudge != cannon_rules::kUnlockedByDiamonds) {
    UI().OpenUI(enum_ui_type::ForgeUI);
  } else if (Player().diamond >= next_forge_data_->DiamondNeed) {
    Net().SendGunUnlockReq();
  } else {
    UI().OpenMessageBoxUI(
        {.content = "钻石不足", .count_time = kShortOfDiamondsSeconds, .message_type = EnumMessageBoxType::OkCancel});
  }
}

void FishingCommonUI::OnPlayerUnLockGunChanged(const UnlockGunChanged& event) {
  const int64_t gun = event.NewValue;
  // The new gun is requested only if this room admits it. With a MaxGun of 1000, unlocking 1500
  // still refreshes the button and shows the coins, but leaves the cannon alone.
  if (room_ && gun <= room_->MaxGun) Net().SendGunValueChangeReq(gun);
  RefBtnUnlock();
  const FishingRoomModule* module = RoomModuleOrNull();
  if (!module || !module->Playerself()) return;
  // The button's position is converted into the layer that holds the coins before the offset is
  // added, so the offset is in that layer's units.
  const Vec3 from = InLayer(DownT(), GetNode().Child("btnUnlock").Position()) + kUnlockCoinsFrom;
  CreateImageGold(module->Playerself(), kUnlockCoinsMultiple, from, event.Delta);
}

void FishingCommonUI::RefBtnFreeDraw() {
  const auto global = TFishGlobalHelper::GetRow(1);
  const auto* fishing = Modules().Get<FishingMainModule>();
  if (!global || !fishing) return;
  const int32_t need = global->BonusNeedFishCount;
  const int32_t count = fishing->BonusCountFish();
  const bool waiting = count < need;
  // The dot, the two looks and the pool's gold change together, and only if the dot was found. The
  // progress bar and the panel are handled regardless.
  if (const auto dot = red_dot_dic_.find("FreeDraw"); dot != red_dot_dic_.end() && dot->second) {
    dot->second->SetActive(!waiting);
    Show("imgFreeDraw", !waiting);
    Show("unFreeDraw", waiting);
    SetText("txtPoolGold", fishing->BonusPoolGold());
  }
  if (waiting) {
    const int32_t shown = std::min(count, need);
    // With 30 of 120 fish the bar fills to 0.25. The test on `need` avoids a division by zero.
    Image(GetNode().Child("unFreeDraw").Child("fill"))
        .SetFillAmount(need > 0 ? static_cast<float>(shown) / static_cast<float>(need) : 0);
    SetText(GetNode().Child("unFreeDraw").Child("txtFishCount"), ProgressText(count, need));
  }
  if (!PanelOf("btnFreeDraw").open) TogglePanel(PanelOf("btnFreeDraw"));
  is_draw_achieve_ = count >= need;
}

void FishingCommonUI::OnCheckForgeRedDot(const ForgeRedDot& event) {
  if (const auto dot = red_dot_dic_.find("Forge"); dot != red_dot_dic_.end() && dot->second) {
    dot->second->SetActive(event.fish);
  }
}

// Only works out the split for a gain: the items it would make and the rest that stays magic.
// Nothing is sent, unlike in AutoMagicTradeOut.
int64_t FishingCommonUI::CalculateAutoMagicTradeOut(int64_t delta, std::optional<ItemInfo>& item) const {
  const GamePlayer* profile = FindPlayer();
  const room_hud::MagicSplit split = room_hud::SplitMagic(delta, profile ? profile->magic_factor : 0);
  item.reset();
  // A missing profile is passed as factor 0, and this line relies on that giving no items, since
  // it then reads the profile.
  if (split.items > 0) item = ItemInfo{profile->magic_item_id, profile->magic_item_sub_id, split.items};
  return split.rest;
}

int64_t FishingCommonUI::AutoMagicTradeOut(int64_t delta, std::optional<ItemInfo>& item) {
  GamePlayer* profile = FindPlayer();
  const room_hud::MagicSplit split = room_hud::SplitMagic(delta, profile ? profile->magic_factor : 0);
  item.reset();
  if (split.items <= 0) return split.rest;
  // The magic used is announced locally before the server is asked. Delta counts magic and not
  // items: 3 items at a factor of 100 give 300.
  Bus().Send(MagicTradedOut{.Delta = split.items * profile->magic_factor, .Reason = kReasonPlain}, profile);
  Trades().SendMagicTradeOutReq(split.items);
  item = ItemInfo{profile->magic_item_id, profile->magic_item_sub_id, split.items};
  return split.rest;
}

// The traded items fly to the own seat from all over the sea, in up to fifty drops.
void FishingCommonUI::OnMagicTradeOut(const Message& message) {
  const GamePlayer* profile = FindPlayer();
  const FishingRoomModule* module = RoomModuleOrNull();
  if (!profile || !module || !module->Playerself()) return;
  const std::optional<Vec3> target = SeatTarget(*module->Playerself());
  const int32_t id = profile->magic_item_id;
  const int32_t sub_id = profile->magic_item_sub_id;
  for (const int64_t count : room_hud::TradeOutDrops(message.content.AsInt64())) {
    const Ref<Node> drop = Pools().Spawn("UIControl/dropItem", DownT());
    // A failed spawn ends the show for the remaining drops too; only the animation is cut short.
    if (!drop) return;
    // The angle covers three quarters of a turn, from positive y through positive x round to
    // negative x. The radius is drawn evenly, so drops lie denser towards the centre.
    const float a = static_cast<float>(Random::Get().Unit()) * 1.5f * std::numbers::pi_v<float>;
    const float r = Random::Get().Between(0, kTradeOutReach);
    drop->SetLocalPosition(Vec3(r * std::sin(a), r * std::cos(a), 0));
    drop->SetLocalScale(kTradeOutScale);
    // Without a seat target the drops fly to the world origin.
    drop->GetOrAdd<DropItem>().Play(target.value_or(Vec3(0)), ItemInfo{id, sub_id, count});
  }
}

void FishingCommonUI::OnUpdate(float /*seconds*/) { RefreshBossTime(); }

void FishingCommonUI::ShowByRoomType() {
  // A room that is not known counts as an ordinary one, so the energy buttons are hidden.
  const bool energy = room_ && room_->Type == EnumFishingRoomType::Energy;
  Show("btnMagic", energy);
  for (const std::string_view name : {"btnBomb", "btnChoose", "LaserGun", "btnItem_1_3"}) {
    if (const Ref<Node> found = GetNode().FindDeep(name)) found->SetActive(!energy);
  }
  for (const std::string_view name : {"btnItem_1_16", "btnItem_1_17"}) {
    if (const Ref<Node> found = GetNode().FindDeep(name)) found->SetActive(energy);
  }
}

void FishingCommonUI::OnFishingBtnClick(Node& button) {
  BaseFishingUI::OnFishingBtnClick(button);
  const std::string& name = button.Name();
  if (name == "btnUnlock") {
    SendUnLock();
  } else if (name == "btnExpandUnlock") {
    TogglePanel(PanelOf("btnUnlock"));
  } else if (name == "btnChouHuaFei") {
    TogglePanel(PanelOf("btnFreeDraw"));
  } else if (name == "btnFreeDraw") {
    UI().OpenUI(enum_ui_type::FishFreeDrawUI);
  } else if (name == "btnBomb" || name == "btnChoose") {
    // Both buttons work the one item panel, which is kept under the name btnBomb.
    TogglePanel(PanelOf("btnBomb"));
  } else if (name == "btnItem_1_6" || name == "btnItem_1_7" || name == "btnItem_1_8" || name == "btnItem_1_9") {
    // Picking an item from the panel flips it shut, then the base class handles the item by its
    // button name.
    TogglePanel(PanelOf("btnBomb"));
    BaseFishingUI::OnClickItem(button, name);
  } else if (name == "btnMagic") {
    // Running states are cancelled before the magic screen covers the room.
    Raise(msg_type::ROOM_FORCE_CANCEL_ALL_STATE);
    UI().OpenUI(enum_ui_type::MagicUI);
  } else if (name == "btnSportsCenter") {
    UI().OpenUI(enum_ui_type::ArenaUI, {kSportsCenterTab});
  }
}

void FishingCommonUI::ResetLaserButton() {
  const FishingRoomModule* module = RoomModuleOrNull();
  const GamePlayer* profile = FindPlayer();
  const auto global = TFishGlobalHelper::GetRow(1);
  if (!module || !profile || !global || !module->Playerself()) return;
  // The charge depends on both the stored energy and the current gun value, which is why OnStart
  // ties this method to the change messages of both.
  const gun_panel_rules::LaserCharge charge = gun_panel_rules::LaserChargeOf(
      profile->laser_gun_energy, module->Playerself()->gun_value, global->EnergyCostDegreeForShoot);
  Node& laser = GetNode().Child("LaserGun");
  laser.Child("EffectLaserGun").SetActive(charge.full);
  laser.Child("Can use").SetActive(charge.full);
  Image(laser.Child("Fill")).SetFillAmount(charge.fill);
  SetText(laser.Child("Text"), charge.shots);
}

void FishingCommonUI::OnTryUseLaserSuccess() {
  Node& warn = GetNode().Child("LaserGun").Child("Warn");
  // Switching off first makes the node activate anew even if it is still showing from the last
  // shot, so whatever starts on activation runs again.
  warn.SetActive(false);
  warn.SetActive(true);
}

void FishingCommonUI::RefreshBossTime() {
  const FishingRoomModule* module = RoomModuleOrNull();
  Node& time = GetNode().Child("txtWorldBossTime");
  const Ref<Node> box = time.Parent();
  const int64_t next = module ? module->GetNextBossTime() : 0;
  // A time of 0 also stands for having no module, so past this block `module` is not null.
  // Clearing the flag lets the tip play for the next countdown.
  if (next == 0) {
    Hide("btnWorldBoss");
    Hide("btnWorldBossRank");
    box->SetActive(false);
    is_boss_come_played_ = false;
    return;
  }
  box->SetActive(true);
  if (const RoomBossPtr& boss = module->GetBoss()) {
    // While a boss is present the clock counts down to its end instead of the next arrival.
    // Saturating arithmetic keeps extreme timestamps from wrapping round.
    const int64_t left = SaturatingSub(SaturatingCast<int64_t>(boss->GetRealTimeForDead()),
                                       SaturatingCast<int64_t>(time_helper::GetServerTimestamp()));
    SetText(time, room_hud::FormatBossTime(left));
    Show("btnWorldBossRank");
    Hide("btnWorldBoss");
  } else {
    SetText(time, room_hud::FormatBossTime(next));
    Show("btnWorldBoss");
    Hide("btnWorldBossRank");
    // Whole-number division drops the fraction, so the tip can start at 3999 ms, which gives 3,
    // but not at 4000. The flag keeps later updates in the same countdown from playing it again.
    if (next / kMillisecondsPerSecond <= kBossComeTipSeconds && !is_boss_come_played_) {
      is_boss_come_played_ = true;
      PlayFishCome(TFishBossHelper::GetRow(module->GetNextBossId()));
    }
  }
}

}  // namespace coral
