/*
 * Turns room events into rewards on the screen. The three wheel events become items of one deque:
 * EnqueueBombItem starts the queue when it is idle, DequeueBombItem opens one wheel, the wheel's
 * callback pays through PayWheel, and the follow-up of the coins calls DequeueBombItem again.
 * ticket_ ties these callbacks to their wheel: it grows with each dequeue, so a late callback
 * finds another number and does nothing. Fish removals, boss events and the treasure game bypass
 * the deque and act at once or after a timed Invoke.
 */
#include "room/screens/wheels/reward_wheel_queue.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "account/game_player.h"
#include "account/net_controller.h"
#include "base/random.h"
#include "content/assets/object_pool_manager.h"
#include "content/assets/res_manager.h"
#include "content/tables/fish_tables.h"
#include "content/tables/room_tables.h"
#include "framework/core/sys_defines.h"
#include "framework/core/ui_types/agate_main_ui.h"
#include "framework/core/ui_types/world_boss_rank_ui.h"
#include "framework/core/ui_types/world_boss_result_ui.h"
#include "framework/ui/screen_kit.h"
#include "room/model/fish_events.h"
#include "room/model/fishing_room_module.h"
#include "room/model/room_boss.h"
#include "room/model/room_events.h"
#include "room/model/room_fish.h"
#include "room/model/room_player_events.h"
#include "room/model/wheel_events.h"
#include "room/scene/fish_base.h"
#include "room/scene/fish_collider_binder.h"
#include "room/scene/fish_spawn.h"
#include "room/scene/fishing_site_ctrl.h"
#include "room/scene/room_links.h"
#include "room/screens/drop_item.h"
#include "room/screens/fish_room_players_property.h"
#include "room/screens/fishing_common_ui.h"
#include "room/screens/room_layers.h"
#include "room/screens/wheels/horn_boss_result_show.h"
#include "room/screens/wheels/horn_boss_time_count.h"
#include "room/screens/wheels/horn_boss_wheel.h"
#include "room/screens/wheels/horn_boss_wheel_other.h"
#include "room/screens/wheels/lottery_turntable.h"
#include "room/screens/wheels/lottery_turntable_other.h"
#include "room/screens/wheels/slot_machine.h"
#include "room/screens/wheels/wheel_numbers.h"
#include "room/screens/wheels/world_boss_blood_ctrl.h"

namespace coral {
namespace {

// Where the coins of OnBossCreateGold start when the boss's own position cannot be used.
constexpr Vec3 kBossCoinsFrom{0, 350, 0};
constexpr Vec3 kHornCountAt{0, 400, 0};
// The removal reason for which FishRemove also plays coins at the place of each listed fish.
constexpr int32_t kRemovedTogether = 2;
constexpr int32_t kBossTimeOver = 1;
constexpr FishRemoveReason kHornBossGotAway = FishRemoveReason::Expired;
// An index into the fish row's BirthDelay, so a list with fewer than two entries gives no delay.
constexpr size_t kBirthDelayOfObject = 1;
constexpr float kWheelSecondsPerMs = 0.001f;
constexpr float kTreasureForeshowSeconds = 2;
constexpr float kLeaveBannerSeconds = 3;
constexpr int64_t kHornDrops = 10;
constexpr float kHornDropArc = 1.5f * std::numbers::pi_v<float>;
constexpr float kHornDropReach = 100;

// The wheel's item of any of the three wheels' events.
template <class Wheel>
CreateBombItem BombItemOf(EnumCreateBombType type, const Wheel& event) {
  // Fills only what the three events share. The degree and the gun value exist in one event each
  // and are set by that event's handler.
  CreateBombItem item(type);
  item.SetFishConfigId(event.ConfigId);
  item.SetMultiple(event.Multiple);
  item.SetDeltaGold(event.DeltaCurrency);
  item.SetPlayer(event.Player);
  return item;
}

}  // namespace

void RewardWheelQueue::OnAwake() {
  Listen<FishWheel1>(&RewardWheelQueue::SlotMachineFish);
  Listen<FishWheel2>(&RewardWheelQueue::ShowFishWheel2);
  Listen<FishWheel3>(&RewardWheelQueue::ShowFishWheel3);
  Listen<FishRemoved>(&RewardWheelQueue::FishRemove);
  Listen<BossCreated>(&RewardWheelQueue::BossCreate);
  Listen<BossCreateGold>(&RewardWheelQueue::OnBossCreateGold);
  Listen<BossDestroyed>(&RewardWheelQueue::BossDestroy);
  Listen<BossKilled>(&RewardWheelQueue::BossKill);
  Listen<HornBossBorn>(&RewardWheelQueue::OnHornBossBorn);
  Listen<HornBossDead>(&RewardWheelQueue::OnHornBossDead);
  Listen(msg_type::ROOM_TREASURE_GAME_ENTER, &RewardWheelQueue::EnterTreasureGame);
  Listen<PlayerLeft>(&RewardWheelQueue::OnPlayerLeave);
  Listen<HornWheelResult>(&RewardWheelQueue::OnHornWheelResult);
}

FishingCommonUI& RewardWheelQueue::Screen() const { return GetNode().Require<FishingCommonUI>(); }

// Compares the player object, not just the seat: if somebody else has taken the seat since the
// win, the old player no longer counts as seated.
bool RewardWheelQueue::Seated(const RoomPlayerPtr& player) {
  const FishingRoomModule* module = FindRoomModule();
  return player && module && module->GetPlayerBySeatId(player->server_seat) == player;
}

FishRoomPlayersProperty& RewardWheelQueue::Seats() const {
  return Child("fishRoomPlayersProperty").GetOrAdd<FishRoomPlayersProperty>();
}

// A room without a table row counts as a normal one, so its wins are treated as coins.
bool RewardWheelQueue::EnergyRoom() const {
  const auto room = TFishRoomHelper::GetRow(Sys().room_config_id);
  return room && room->Type == EnumFishingRoomType::Energy;
}

// The track name ends in the number of the room type. Without a table row nothing is started and
// the current music goes on.
void RewardWheelQueue::RestoreRoomMusic() const {
  if (const auto room = TFishRoomHelper::GetRow(Sys().room_config_id))
    PlayMusic(Format("fishRoom_{0}", static_cast<int>(room->Type)));
}

void RewardWheelQueue::SlotMachineFish(const FishWheel1& event) {
  EnqueueBombItem(BombItemOf(EnumCreateBombType::SlotMachineFish, event));
}

void RewardWheelQueue::ShowFishWheel2(const FishWheel2& event) {
  CreateBombItem item = BombItemOf(EnumCreateBombType::TurntableFish, event);
  item.SetDegree(event.Degree);
  EnqueueBombItem(std::move(item));
}

void RewardWheelQueue::ShowFishWheel3(const FishWheel3& event) {
  CreateBombItem item = BombItemOf(EnumCreateBombType::HornBossFish, event);
  item.SetGunValue(event.GunValue);
  EnqueueBombItem(std::move(item));
}

void RewardWheelQueue::EnqueueBombItem(CreateBombItem item) {
  bomb_item_queue_.push_back(std::move(item));
  // While a wheel or its coins are still running, the item just waits; the follow-up of those
  // coins will fetch it.
  if (is_show_bomb_item_) return;
  is_show_bomb_item_ = true;
  DequeueBombItem();
}

// Shows the first queued win whose player is still seated, or goes idle when none is left. It is
// reached from an idle queue, from the follow-up of the coins and from a leaving player.
void RewardWheelQueue::DequeueBombItem() {
  // Raised before anything new is shown, so that callbacks of the previous wheel, even of one that
  // was taken away, no longer match.
  ++ticket_;
  shown_wheel_ = {};
  shown_player_.reset();
  shown_horn_other_ = {};
  while (!bomb_item_queue_.empty()) {
    const CreateBombItem item = std::move(bomb_item_queue_.front());
    bomb_item_queue_.pop_front();
    // A win whose player has gone is not shown; the one behind it is.
    if (!Seated(item.GetPlayer())) continue;
    shown_player_ = item.GetPlayer();
    switch (item.GetBombType()) {
      case EnumCreateBombType::HornBossFish:
        return ShowHornBossWheel(item.GetMultiple(), item.GetDeltaGold(), item.GetPlayer(), item.GetFishConfigId(),
                                 item.GetGunValue());
      case EnumCreateBombType::TurntableFish:
        return ShowFishWheelTwo(item.GetFishConfigId(), item.GetMultiple(), item.GetDegree(), item.GetDeltaGold(),
                                item.GetPlayer());
      case EnumCreateBombType::SlotMachineFish:
        return ShowSlotMachine(item.GetMultiple(), item.GetDeltaGold(), item.GetPlayer(), item.GetFishConfigId());
      case EnumCreateBombType::CommonFish:
        // The item is logged and dropped, and the loop goes on to the next one, so a wrong type
        // cannot stall the queue.
        log::Error("普通鱼不进转盘队列");
        break;
    }
  }
  // Cleared only here, once the deque is empty. Until then EnqueueBombItem must not start a second
  // wheel beside the first.
  is_show_bomb_item_ = false;
}

std::function<void()> RewardWheelQueue::NextAfter(int ticket) {
  return [this, ticket] {
    // Compared when the coins have landed, not when they start. If the player left in between,
    // OnPlayerLeave has already moved the queue on, and a second step would cut short the wheel
    // shown now.
    if (ticket == ticket_) DequeueBombItem();
  };
}

// Ends the turn of the current wheel. Each path through a Show method has to arrive here once, or
// the queue stops.
void RewardWheelQueue::PayWheel(const RoomPlayerPtr& player, int32_t multiple, Vec3 from, int64_t amount) {
  // No coins fly to a seat that is empty now, and what waits behind them goes on.
  if (!Seated(player)) return NextAfter(ticket_)();
  Screen().CreateImageGold(player, multiple, from, amount, NextAfter(ticket_));
}

// Coins outside the queue: no follow-up is passed, so their landing does not move the queue on.
void RewardWheelQueue::Coins(const RoomPlayerPtr& player, int32_t multiple, Vec3 from, int64_t amount) {
  if (Seated(player)) Screen().CreateImageGold(player, multiple, from, amount);
}

void RewardWheelQueue::BigWin(const RoomPlayerPtr& player, int32_t config_id, int64_t amount) {
  // A fish without a table row gets the Common effect.
  const auto row = TFishHelper::GetRow(config_id);
  if (Seated(player)) Screen().CreateBomb(player, row ? row->GoldWheel : EnumFishEffect::Common, amount);
}

// Takes the "rotate" node of the seat's site, converts its position into the top layer and shifts
// it by kOtherSeatLift. If the site or the node is missing, the wheel opens in the middle.
Vec3 RewardWheelQueue::SeatPoint(const RoomPlayerPtr& player) const {
  if (!player || player->IsPlayerself()) return Vec3(0);
  const int32_t seat = player->GetClientSeat();
  const FishingSiteCtrl* site = Seats().GetSiteCtrlBySiteId(seat);
  const Ref<Node> pivot = site ? site->GetNode().FindDeep("rotate") : Ref<Node>();
  if (!pivot) return Vec3(0);
  const Vec2 local = TopT().WorldToLocal(Vec2(pivot->Position()));
  // Client seats 0 and 1 are shifted up, the others down: a pivot at y -300 on seat 0 gives 60,
  // and one at y 300 on seat 2 gives -60.
  const bool lower = seat == 0 || seat == 1;
  return Vec3(local.x, local.y + (lower ? kOtherSeatLift : -kOtherSeatLift), 0);
}

// Returns an empty Ref when the instance cannot be loaded, so callers test the result and still
// pay the win.
Ref<Node> RewardWheelQueue::Place(std::string_view path, Node& layer, Vec3 at) {
  Ref<Node> made = Resources().LoadInstance(path, &layer);
  if (made) made->SetLocalPosition(at);
  return made;
}

void RewardWheelQueue::ShowSlotMachine(int32_t multiple, int64_t delta_currency, const RoomPlayerPtr& player,
                                       int32_t config_id) {
  const bool own = player->IsPlayerself();
  const std::string path =
      own ? EnergyRoom() ? "UIControl/slotMachine_Machine" : "UIControl/slotMachine" : "UIControl/slotMachine_Other";
  const Vec3 at = SeatPoint(player);
  shown_wheel_ = Place(path, TopT(), at);
  // Without a wheel the coins still fly from where it would have stood, but the big-win display is
  // left out.
  if (!shown_wheel_) return PayWheel(player, multiple, at, delta_currency);
  const int ticket = ticket_;
  shown_wheel_->Require<SlotMachine>().SetParameters(
      multiple, delta_currency,
      [this, ticket, player, multiple, at, delta_currency, config_id] {
        // This test is needed although NextAfter has its own: PayWheel takes the ticket current at
        // that moment, so a late callback that got as far as PayWheel would pay and then move the
        // queue on for a different wheel.
        if (ticket != ticket_) return;
        PayWheel(player, multiple, at, delta_currency);
        BigWin(player, config_id, delta_currency);
      },
      player);
}

void RewardWheelQueue::ShowFishWheelTwo(int32_t config_id, int32_t multiple, int32_t degree, int64_t delta_currency,
                                        const RoomPlayerPtr& player) {
  const int64_t scaled = WheelNumbers::ScaledMultiple(degree, multiple);
  // The coins take a 32-bit multiple, so a product of 3000000000 becomes 2147483647 and a negative
  // one 0. The amount paid is delta_currency in either case, and the wheel itself gets the
  // unscaled multiple and degree.
  const auto shown = static_cast<int32_t>(std::clamp<int64_t>(scaled, 0, INT32_MAX));
  const int ticket = ticket_;
  // Serves as the wheel's callback and is also run directly when the wheel cannot be loaded, so
  // the win is paid either way.
  auto finished = [this, ticket, player, shown, delta_currency, config_id] {
    if (ticket != ticket_) return;
    PayWheel(player, shown, Vec3(0), delta_currency);
    BigWin(player, config_id, delta_currency);
  };
  if (player->IsPlayerself()) {
    shown_wheel_ = Place("UIControl/lotteryTurntable", TopT(), Vec3(0));
    if (!shown_wheel_) return finished();
    shown_wheel_->Require<LotteryTurntable>().SetParameters(config_id, multiple, degree, delta_currency, finished,
                                                            player);
  } else {
    shown_wheel_ = Place("UIControl/lotteryTurntable_Other", TopT(), SeatPoint(player));
    if (!shown_wheel_) return finished();
    shown_wheel_->Require<LotteryTurntableOther>().SetParameters(config_id, multiple, degree, delta_currency, finished,
                                                                 player);
  }
}

void RewardWheelQueue::ShowHornBossWheel(int32_t multiple, int64_t delta_currency, const RoomPlayerPtr& player,
                                         int32_t config_id, int64_t gun_value) {
  const int ticket = ticket_;
  // For another seat the amount and the items come from the wheel's callback, not from the queued
  // item. delta_currency is used only when the wheel cannot be loaded.
  if (!player->IsPlayerself()) {
    const Vec3 at = SeatPoint(player);
    shown_wheel_ = Place("UIControl/hornBossWheel_Other", TopT(), at);
    if (!shown_wheel_) return PayWheel(player, multiple, at, delta_currency);
    shown_wheel_->SetLocalScale(kOtherHornScale);
    auto& wheel = shown_wheel_->Require<HornBossWheelOther>();
    // Remembered so that OnHornWheelResult can tell a result for this wheel from one for a wheel
    // still waiting.
    shown_horn_other_ = &wheel;
    wheel.SetParameters(
        [this, ticket, player, multiple, at](int64_t amount, const std::vector<ItemInfo>& items) {
          if (ticket == ticket_) HornBossPaid(player, multiple, at, amount, items);
        },
        player);
    // Looked up only after SetParameters, because PlayResult needs the wheel to have its callback
    // and player.
    if (const auto early = early_horn_results_.find(player->server_seat); early != early_horn_results_.end()) {
      HornResult result = std::move(early->second);
      // Taken out of the map before it is played, so that the next horn-boss wheel of this seat
      // does not find the same result again.
      early_horn_results_.erase(early);
      wheel.PlayResult(result.multiple, result.currency_delta, std::move(result.items));
    }
    return;
  }

  Raise(msg_type::ROOM_FORCE_CANCEL_ALL_STATE);
  shown_wheel_ = Place("UIControl/hornBossWheel", TopT(), Vec3(0));
  // In an energy room the win is magic value, of which whole magic items are traded out; the rest flies as coins.
  // A normal room's win is coins, which are never traded.
  const bool energy = EnergyRoom();
  std::optional<ItemInfo> traded;
  // These figures go to the result panel and the report. The coins that fly are worked out again
  // by AutoMagicTradeOut when the panel closes.
  const int64_t rest = energy ? Screen().CalculateAutoMagicTradeOut(delta_currency, traded) : delta_currency;
  std::vector<ItemInfo> items;
  if (traded) items.push_back(*traded);
  auto closed = [this, ticket, player, multiple, delta_currency, energy] {
    if (ticket != ticket_) return;
    std::optional<ItemInfo> item;
    const int64_t coins = energy ? Screen().AutoMagicTradeOut(delta_currency, item) : delta_currency;
    PayWheel(player, multiple, Vec3(0), coins);
  };
  // Runs when the wheel has stopped: it opens the result panel and sends the report. The win is
  // paid later by closed, which the panel gets as its callback.
  auto finished = [this, ticket, config_id, gun_value, multiple, rest, items, closed] {
    if (ticket != ticket_) return;
    if (const Ref<Node> panel = Place("UIControl/hornBossResult", TopT(), Vec3(0))) {
      // The panel takes the wheel's place here, so that OnPlayerLeave removes whichever of the two
      // is on screen.
      shown_wheel_ = panel;
      panel->Require<HornBossResultShow>().SetParameters(config_id, gun_value, multiple, rest, items, closed);
    } else {
      // Without a panel nothing would call closed later, so the win is paid at once.
      closed();
    }
    if (FishingRoomModule* module = FindRoomModule())
      module->SendHornWheelResultRpt(config_id, gun_value, multiple, rest, items);
  };
  // The result panel and the report do not depend on the wheel, so both still follow when it could
  // not be loaded.
  if (!shown_wheel_) return finished();
  shown_wheel_->Require<HornBossWheel>().SetParameters(multiple, delta_currency, finished, player);
}

void RewardWheelQueue::HornBossPaid(const RoomPlayerPtr& player, int32_t multiple, Vec3 from, int64_t amount,
                                    const std::vector<ItemInfo>& items) {
  // The queue waits for these coins only, not for the item drops below.
  PayWheel(player, multiple, from, amount);
  if (items.empty() || !Seated(player)) return;
  const FishingSiteCtrl* site = Seats().GetSiteCtrlBySiteId(player->GetClientSeat());
  const Ref<Node> pivot = site ? site->GetNode().FindDeep("rotate") : Ref<Node>();
  if (!pivot) return;
  for (const ItemInfo& item : items) {
    // The count is dealt out over the drops round-robin; the walk stops at the first empty one.
    for (int64_t slot = 0; slot < kHornDrops; ++slot) {
      // With a count of 23, the first three drops carry 3 and the other seven carry 2. With a
      // count of 4, four drops carry 1 and the fifth ends the walk.
      const int64_t count = item.ItemCount / kHornDrops + (slot < item.ItemCount % kHornDrops ? 1 : 0);
      if (count <= 0) break;
      const Ref<Node> drop = Pools().Spawn("UIControl/dropItem", DownT());
      if (!drop) break;
      // The angle is measured from the y axis towards positive x and covers three quarters of a
      // circle, so the quarter with negative x and positive y stays empty.
      const float angle = Random::Get().Between(0, 1) * kHornDropArc;
      const float radius = Random::Get().Between(0, kHornDropReach);
      drop->SetLocalPosition(Vec3(from.x + radius * std::sin(angle), from.y + radius * std::cos(angle), 0));
      drop->GetOrAdd<DropItem>().Play(pivot->Position(), {item.ItemID, item.ItemSubID, count});
    }
  }
}

void RewardWheelQueue::OnHornWheelResult(const HornWheelResult& event) {
  const int32_t seat = event.SeatId;
  // Not stored for the wheel already on screen, since the next horn-boss wheel of that seat would
  // find the entry and play it.
  if (shown_horn_other_ && shown_horn_other_->Player() && shown_horn_other_->Player()->server_seat == seat) return;
  // Kept only for a horn-boss wheel of that seat that waits its turn.
  const bool awaited = std::ranges::any_of(bomb_item_queue_, [seat](const CreateBombItem& item) {
    return item.GetBombType() == EnumCreateBombType::HornBossFish && item.GetPlayer() &&
           item.GetPlayer()->server_seat == seat;
  });
  // A result that no queued wheel waits for is dropped, so that it cannot turn up on some later
  // win of the seat.
  if (!awaited) return;
  early_horn_results_[seat] = {event.Multiple, event.CurrencyDelta,
                               event.Items ? *event.Items : std::vector<ItemInfo>{}};
}

void RewardWheelQueue::OnPlayerLeave(const PlayerLeft& event) {
  const auto player = event.Player;
  if (!player) return;
  std::erase_if(bomb_item_queue_, [&](const CreateBombItem& item) { return item.GetPlayer() == player; });
  // The map is keyed by seat, so an entry left here would be played for the next player who sits
  // down there and wins a horn-boss wheel.
  early_horn_results_.erase(player->server_seat);
  // shown_player_ stays set while the coins of a finished wheel still fly, so leaving during that
  // time moves the queue on as well.
  if (!is_show_bomb_item_ || shown_player_ != player) return;
  // Has to come before DequeueBombItem, which clears shown_wheel_ and would leave the old node on
  // screen.
  if (shown_wheel_) shown_wheel_->Destroy();
  DequeueBombItem();
}

void RewardWheelQueue::FishRemove(const FishRemoved& event) {
  const auto player = event.Player;
  if (event.Reason == kRemovedTogether) {
    for (const RoomFishPtr& fish : event.FishList) {
      if (!fish) continue;
      const auto row = TFishHelper::GetRow(fish->config_id);
      const FishSnapshotInfo& at = fish->SnapshotInfo();
      // The amount is 0 here: these coins only mark where each fish was. The sum for all of them
      // is event.Delta, shown once below.
      Coins(player, row ? row->Multiple : 0, Screen().SeaPoint({at.x, at.y}), 0);
    }
  }
  if (const int64_t delta = event.Delta; delta != 0 && Seated(player)) {
    Screen().CreateTextGold(player, EnumFishType::Boss, Vec3(0), delta);
    Coins(player, kRemovalMultiple, Vec3(0), delta);
    Screen().CreateBomb(player, EnumFishEffect::Zillionaire, delta);
  }
}

void RewardWheelQueue::BossCreate(const BossCreated& event) {
  const auto boss = event.Boss;
  const auto row = boss ? TFishBossHelper::GetRow(boss->config_id) : nullptr;
  if (row) {
    // A panel, under the wheels that may stand over it.
    if (const Ref<Node> bar = Resources().LoadInstance("UIControl/worldBossBlood", &GetNode())) {
      PutInLayer(GetNode(), *bar, RoomLayer::Panels);
      bar->Require<WorldBossBloodCtrl>().Init(*row, boss->Blood());
    }
  }
  // Asked for, like the music, even when the boss has no table row and therefore gets no blood
  // bar.
  if (FishingRoomModule* module = FindRoomModule()) module->SendBossNextAppearTimeReq();
  PlayMusic("WorldBoss");
}

void RewardWheelQueue::OnBossCreateGold(const BossCreateGold& event) {
  Vec3 from = kBossCoinsFrom;
  const FishSpawn* spawn = FishSpawn::Instance();
  const Ref<FishBase> view = spawn ? spawn->FindFishById(-1) : Ref<FishBase>();
  const auto boss = event.RoomBoss;
  // The boss's snapshot position is used only if the spawn has a view with id -1 that holds
  // exactly one collider binder. Otherwise the coins start at kBossCoinsFrom.
  if (view && boss && view->GetNode().GetInChildren<FishColliderBinder>().size() == 1) {
    const BossSnapshotInfo& at = boss->SnapshotInfo();
    from = Screen().SeaPoint({at.x, at.y});
  }
  Coins(event.Player, 0, from, event.DeltaGold);
}

void RewardWheelQueue::PlayBossLeave(const std::string& name) {
  const Ref<Node> banner = Pools().Spawn("UIControl/worldBossExit", EffectT());
  if (!banner) return;
  SetText(banner->Child("txtFishName"), "[" + name + "]已经离场");
  // The banner comes from the pool, so it is given back rather than destroyed. The callback holds
  // the Ref until then.
  Invoke(kLeaveBannerSeconds, [banner] { Pools().Unspawn(banner); });
}

void RewardWheelQueue::BossDestroy(const BossDestroyed& event) {
  if (FishingRoomModule* module = FindRoomModule()) module->SendBossNextAppearTimeReq();
  // Only a boss whose time ran out gets the leaving banner. The music goes back to the room's for
  // any reason.
  if (event.Reason == kBossTimeOver) {
    if (const auto row = TFishBossHelper::GetRow(event.Id)) PlayBossLeave(row->Name);
  }
  RestoreRoomMusic();
}

void RewardWheelQueue::BossKill(const BossKilled& event) {
  const FishingRoomModule* module = FindRoomModule();
  const int64_t delta = event.Delta;
  const std::vector<ItemInfo> items = event.ItemList ? *event.ItemList : std::vector<ItemInfo>{};
  // The rewards fly to the own seat when the screen that shows them closes.
  const std::function<void()> on_close = WhileAlive(*this, [this, items] {
    // The room and the own player are looked up when the screen closes, not now. If either is gone
    // by then, no items are dropped.
    if (const FishingRoomModule* room = FindRoomModule(); room && room->Playerself())
      Screen().CreateDrop(room->Playerself(), Vec3(0), items);
  });
  if (delta > 0) {
    // The boss leaves with its kill; the notice names it for when the room holds it no longer.
    const int32_t boss_id = module && module->GetBoss() ? module->GetBoss()->config_id : event.Id;
    // Opened only for a positive delta. Without one, the rank screen is used instead.
    UI().OpenUI(
        enum_ui_type::WorldBossResultUI,
        {ValueMap{{"BossId", boss_id}, {"Rank", event.Rank}, {"Delta", delta}, {"OnClose", Value::Of(on_close)}}});
  } else if (UI().FindUIByUIType(enum_ui_type::WorldBossRankUI)) {
    // The rank screen is already open, so the ranking is requested again instead of opening the
    // screen a second time.
    Net().SendBossRankReq();
  } else {
    UI().OpenUI(enum_ui_type::WorldBossRankUI, {ValueMap{{"OnClose", Value::Of(on_close)}}});
  }
  RestoreRoomMusic();
}

void RewardWheelQueue::OnHornBossBorn(const HornBossBorn& event) {
  const auto row = TFishHelper::GetRow(event.ConfigId);
  const float delay = row && row->BirthDelay.size() > kBirthDelayOfObject
                          ? static_cast<float>(row->BirthDelay[kBirthDelayOfObject]) * kWheelSecondsPerMs
                          : 0;
  // Copied out of the event, because the delayed callback runs after this handler has returned.
  const int32_t fish_id = event.FishId;
  const uint64_t death = event.DeathTime;
  Invoke(delay, [this, fish_id, death] {
    if (const Ref<Node> count = Place("UIControl/hornBossTimeCount", TopT(), kHornCountAt))
      count->Require<HornBossTimeCount>().SetParameter(fish_id, death);
  });
}

void RewardWheelQueue::OnHornBossDead(const HornBossDead& event) {
  if (event.Reason != kHornBossGotAway) return;
  if (const auto row = TFishHelper::GetRow(event.ConfigId)) PlayBossLeave(row->Name);
}

void RewardWheelQueue::EnterTreasureGame() {
  treasure_foreshow_ui_ = Place("UIPrefab/AgateForeshowUI", TopT(), Vec3(0));
  // The game screen opens after the delay even if the foreshow could not be loaded;
  // CreateTreasureGameUI tests for that.
  Invoke(kTreasureForeshowSeconds, [this] { CreateTreasureGameUI(); });
}

void RewardWheelQueue::CreateTreasureGameUI() {
  if (treasure_foreshow_ui_) treasure_foreshow_ui_->Destroy();
  UI().OpenUI(enum_ui_type::AgateMainUI);
}

}  // namespace coral
