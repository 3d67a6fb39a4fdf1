/*
 * Holds the state of the fishing room and turns changes to it into events for the scene and the
 * screens. Server notices reach it through method calls, while several replies come in as bus
 * messages that OnLoad subscribes to and OnRelease drops. Players, boss, item uses and owed
 * payouts are kept here; methods mostly update the state first and raise the event after, so that
 * listeners read the new values. InitData empties the room between visits. Payouts are owed by
 * user id and paid when their coins are settled or the player leaves.
 */
#include "room/model/fishing_room_module.h"

#include <algorithm>

#include "account/events/rank_events.h"
#include "account/events/site_events.h"
#include "account/game_player.h"
#include "base/log.h"
#include "base/saturating.h"
#include "content/tables/global_tables.h"
#include "content/tables/item_table.h"
#include "content/tables/room_tables.h"
#include "framework/core/module_manager.h"
#include "framework/core/sys_defines.h"
#include "framework/core/time_helper.h"
#include "framework/core/ui_types/nuclear_bomb_ui.h"
#include "net/protocol/room/boss.h"
#include "net/protocol/room/entry.h"
#include "net/protocol/room/fish.h"
#include "net/protocol/room/match_over.h"
#include "net/protocol/room/seat.h"
#include "net/protocol/room/treasure.h"
#include "net/protocol/room/weapons.h"
#include "net/protocol/room/wheels.h"
#include "room/model/catch_rules.h"
#include "room/model/fish_events.h"
#include "room/model/room_events.h"
#include "room/model/room_outside.h"
#include "room/model/room_player_events.h"
#include "room/model/room_scene.h"
#include "room/model/seat_helper.h"
#include "room/model/wheel_events.h"

namespace coral {

using namespace kxproto;

namespace {

// Given as the Reason when a boss is destroyed because the next one takes its place.
constexpr int32_t kReasonTimeOver = 1;
// Sub-ids of items whose first effect parameter is their duration in milliseconds.
constexpr std::array kTimedItems = {1, 2, 4, 5, 15};
// The result of BombTargetSelected that means a fish was picked. It must differ from 0, which an
// event without fields reads as.
constexpr int32_t kWarheadTargetChosen = 1;

// Reads row 1 of the global table. If the row is missing, the error is logged and a built-in limit
// keeps shooting possible.
int32_t BulletLimit() {
  const auto global = TFishGlobalHelper::GetRow(1);
  if (!global) {
    log::Error("缺少捕鱼全局配置，子弹上限取默认值");
    return SysDefines::kBulletLimitNum;
  }
  return global->BulletLimit;
}

}  // namespace

FishingRoomModule* FindRoomModule() { return ModuleManager::Instance().Get<FishingRoomModule>(); }

// A room without a configuration row counts as not being an energy room.
bool InEnergyRoom() {
  const auto room = TFishRoomHelper::GetRow(Sys().room_config_id);
  return room && room->Type == EnumFishingRoomType::Energy;
}

// The match result starts as an empty notice instead of null, so it can be read before a match has
// ended. InitData leaves it alone.
FishingRoomModule::FishingRoomModule() : match_over_data(std::make_shared<const kxproto::CLFRMatchOverNtf>()) {
  InitData();
}

// Empties the room without raising events, so the scene has to be cleared by other means. Payouts
// still in the ledger are discarded here, not paid. The matching flag, the match result and the
// last boss id are kept.
void FishingRoomModule::InitData() {
  fish_.Clear();
  appear_.clear();
  appear_by_id_.clear();
  appear_dirty_ = false;
  players_.clear();
  bullets_.Clear();
  waiting_bullets_.clear();
  depth_runs_.clear();
  depth_fish_.clear();
  delayed_kills_.clear();
  // A new room owes nothing of the last one's.
  payouts_.SettleAll();
  boss_.reset();
  playerself_.reset();
  cannon_positions_ = {};
  player_bullet_active_count = 0;
  player_bullet_limit = BulletLimit();
  // Set directly and to -1, so that the first background, even id 0, counts as a change in
  // SetFishBackgroudId and raises its event.
  fish_backgroud_id_ = -1;
  treasure_objects_.reset();
  in_own_treasure_ = false;
  idle_kick_sent_ = false;
}

void FishingRoomModule::OnLoad() {
  // An event without its fields reads a result of 0, which chose nothing.
  Listen<BombTargetSelected>([this](const BombTargetSelected& event) {
    // Needs a target and the item remembered by UseBomb. Closing the choice without a target sends
    // nothing.
    if (event.result == kWarheadTargetChosen && try_use_bomb_info)
      RoomOut().SendWarheadLockReq(*try_use_bomb_info, event.fish);
  });
  Listen(msg_type::NET_WARHEAD_LOCK_ACK, &FishingRoomModule::OnWarheadLockAck);
  // Success needs no answer here; just a refusal is shown.
  Listen(msg_type::NET_WARHEAD_BOOM_ACK, [](const Message& message) {
    if (const auto reply = message.content.AsShared<const CLFRWarheadBoomAck>(); reply && reply->errcode != 0)
      RoomOut().ErrorToast(*reply);
  });
  Listen(msg_type::NET_MUILTIPLE_HIT_CHANGE_ACK, [](const Message& message) {
    const auto reply = message.content.AsShared<const CLFRMultipleHitChangeAck>();
    // A message that doesn't carry the expected reply is ignored, as in the other handlers.
    if (!reply) return;
    if (reply->errcode != 0) return RoomOut().ErrorToast(*reply);
    if (GamePlayer* profile = RoomOut().Profile()) profile->SetMultipleHitRate(reply->value);
  });
  Listen(msg_type::NET_BOSS_NEXT_APPEAR_TIME_ACK, &FishingRoomModule::OnBossNextAppearTimeAck);
  Listen(msg_type::NET_BOSS_RANK_ACK, &FishingRoomModule::OnBossRankAck);
  Listen(msg_type::NET_TREASURE_GAME_BALANCE_ACK, &FishingRoomModule::OnTreasureGameBalanceAck);
  Listen(msg_type::NET_ROOM_SET_PASSWORD_ACK, [](const Message& message) {
    const auto reply = message.content.AsShared<const CLFRSetRoomPasswordAck>();
    if (!reply) return;
    if (reply->errcode != 0) return RoomOut().ErrorToast(*reply);
    RoomOut().Toast("密码设置成功");
  });
}

// Drops the module's subscriptions together. Their handlers use this object, so they must not stay
// on the bus after release.
void FishingRoomModule::OnRelease() { Bus().RemoveListeners(*this); }

// Setting the same value again raises nothing, so listeners can take the event as a real change.
void FishingRoomModule::SetIsMatching(int8_t value) {
  if (value == is_matching_) return;
  is_matching_ = value;
  Raise(msg_type::CLIENT_ISMATCHING_CHANGE);
}

void FishingRoomModule::SetFishBackgroudId(int32_t value) {
  if (value == fish_backgroud_id_) return;
  fish_backgroud_id_ = value;
  Raise(msg_type::ROOM_SWITCHBACKGROUND_NTF);
}

// The background changes first, so its event goes out before the tide's. A tide on the current
// background raises the tide event alone.
void FishingRoomModule::FishTideStart(const CLFRFishTideStartNtf& notice) {
  SetFishBackgroudId(notice.background_id);
  Raise(msg_type::ROOM_FISHTIDE_NTF, Value::Of(notice));
}

// The player must not be null. For the own user id, the player also becomes Playerself, idle
// timing starts and the seat layout is set from this seat.
void FishingRoomModule::AddPlayer(const RoomPlayerPtr& player) {
  player->seats = seats_;
  players_.push_back(player);
  if (player->user_id == RoomOut().OwnUserId()) {
    playerself_ = player;
    // Joining counts as an action, so the idle time runs from now and not from an earlier room.
    last_player_act_timestamp_ = time_helper::GetServerTimestamp();
    idle_kick_sent_ = false;
    // Subscribed while the own player is in the room; RemovePlayerBySeat takes it off again. An
    // action restarts the idle time and allows a later idle kick to be sent.
    Listen(msg_type::ROOM_PLAYER_ACT, [this] {
      last_player_act_timestamp_ = time_helper::GetServerTimestamp();
      idle_kick_sent_ = false;
    });
    // Has to precede PlayerJoined, because listeners that turn server seats into client seats
    // depend on the own seat.
    seats_->SetMyServerSeatPosition(player->server_seat);
  }
  Raise(PlayerJoined{.Player = player});
}

// The order matters: the player is paid, then PlayerLeft is raised while the player is still in
// the list, and the removal follows. The seat's bullets go last. An unknown seat does nothing.
void FishingRoomModule::RemovePlayerBySeat(int32_t seat_id) {
  const auto found = std::ranges::find(players_, seat_id, &RoomPlayer::server_seat);
  if (found == players_.end()) return;
  // A copy of the shared pointer, which keeps the player alive and usable after the erase below,
  // when the iterator is no longer valid.
  const RoomPlayerPtr player = *found;
  // What the coins still owe the player is theirs as they go; the seat's next player gets none of it.
  if (const auto settled = payouts_.SettleOwner(player->user_id)) Pay(*player, settled->payout);
  Raise(PlayerLeft{.Player = player});
  std::erase(players_, player);
  if (player == playerself_) {
    playerself_.reset();
    Bus().RemoveListener(msg_type::ROOM_PLAYER_ACT, *this);
  }
  ClearBulletWhenPlayerLeave(seat_id);
}

void FishingRoomModule::Pay(RoomPlayer& player, Payout payout) {
  player.DeltaCurrency(payout.gold);
  player.DeltaGameIntegral(payout.integral);
}

// Without a player nothing is owed and kNone is returned. The debt is recorded under the user id
// and not the seat, so someone who sits down later can't receive it.
PayoutLedger::Id FishingRoomModule::OwePayout(const RoomPlayerPtr& player, Payout payout) {
  return player ? payouts_.Owe(player->user_id, payout) : PayoutLedger::kNone;
}

// Returns what was really paid. It is an empty payout if the ledger has no entry for the id or if
// the owner is no longer in the room.
Payout FishingRoomModule::SettlePayout(PayoutLedger::Id id) {
  const auto settled = payouts_.Settle(id);
  if (!settled) return {};
  const RoomPlayerPtr player = GetPlayerByUserId(settled->owner);
  if (!player) return {};
  Pay(*player, settled->payout);
  return settled->payout;
}

// Pays at once whatever coins are still outstanding. Entries whose owner has gone are taken from
// the ledger without being paid.
void FishingRoomModule::SettlePayouts() {
  for (const PayoutLedger::Settled& settled : payouts_.SettleAll()) {
    if (const RoomPlayerPtr player = GetPlayerByUserId(settled.owner)) Pay(*player, settled.payout);
  }
}

RoomPlayerPtr FishingRoomModule::GetPlayerBySeatId(int32_t seat_id) const {
  const auto found = std::ranges::find(players_, seat_id, &RoomPlayer::server_seat);
  return found == players_.end() ? nullptr : *found;
}

RoomPlayerPtr FishingRoomModule::GetPlayerByUserId(int32_t user_id) const {
  const auto found = std::ranges::find(players_, user_id, &RoomPlayer::user_id);
  return found == players_.end() ? nullptr : *found;
}

// The player who isn't a robot and has the lowest server seat acts for the robots. With a robot at
// seat 0, the own player at 1 and another person at 2, the answer is true; with a person at 0 it
// is false. Server seats are used so that clients seeing the same players agree on one proxy.
bool FishingRoomModule::IsPlayerRobotProxy() const {
  for (int32_t seat = 0; seat < seat_helper::kSeats; ++seat) {
    const RoomPlayerPtr player = GetPlayerBySeatId(seat);
    if (player && !player->IsRobot()) return player == playerself_;
  }
  return false;
}

void FishingRoomModule::AddBoss(const CLFRBossAppearInfo& info) {
  // A config id of 0 stands for no boss and leaves the present one in place.
  if (info.config_id == 0) return;
  // Created before the old boss is removed, so a failed creation leaves the room as it was.
  auto boss = RoomBoss::Create(info.config_id, info.start_time, info.stop_time, info.left_blood);
  if (!boss) return;
  // The scene shows the boss it was told of, so the old one goes first.
  if (boss_ && boss_->is_create) RemoveBoss({.Reason = kReasonTimeOver, .Id = boss_->config_id});
  boss_ = std::move(boss);
  // Outlives the boss, so that a kill announced after its removal can still name it.
  last_boss_config_id_ = boss_->config_id;
}

void FishingRoomModule::BossBloodChangeNtf(int32_t left_blood) {
  if (boss_) boss_->SetBlood(left_blood);
}

// The event goes out while boss_ is still set, so listeners that ask the module for the boss
// during it can find it.
void FishingRoomModule::RemoveBoss(const BossDestroyed& removal) {
  Raise(removal);
  boss_.reset();
}

// A hit that won nothing, or one without a player, drops no gold.
void FishingRoomModule::BossHitResult(int32_t /*is_boom*/, int64_t currency_delta, const RoomPlayerPtr& player) {
  if (currency_delta <= 0 || !player) return;
  Raise(BossCreateGold{.DeltaGold = currency_delta, .Player = player, .RoomBoss = boss_});
}

void FishingRoomModule::AddItemUsingInfo(const CLFRItemUsingInfo& info) {
  const RoomPlayerPtr player = GetPlayerBySeatId(info.seat_id);
  if (!player) {
    log::Warn("座位 {0} 没有玩家，忽略其道具", info.seat_id);
    return;
  }
  // One that has run out is no longer in use: it has nothing to show.
  if (info.end_time <= time_helper::GetServerTimestamp()) return;
  // A use already under way: the server's end time is taken over, the count is 1 and the cooldown
  // 0, unlike in UseItem, which works these out from the item's row.
  player->AddItemUsingInfo({ItemInfo{info.item_id, info.item_sub_id, 1}, 0, info.end_time, info.seat_id});
}

// Starts a use now. For a timed item the first effect parameter is added to the server time, so
// 30000 ends the use 30 seconds from now. Other items get a duration of 0 and end at the moment
// they start.
void FishingRoomModule::UseItem(const ItemInfo& info, const RoomPlayerPtr& player) {
  if (!player) return;
  const auto row = TItemHelper::GetRow(info.ItemID, info.ItemSubID);
  if (!row) {
    log::Error("道具 {0}/{1} 没有配置", info.ItemID, info.ItemSubID);
    return;
  }
  int64_t duration = 0;
  // The list is matched by sub-id. The test for parameters must precede front(), which is
  // undefined on an empty list.
  if (std::ranges::find(kTimedItems, row->SubId) != kTimedItems.end() && !row->EffectParam.empty()) {
    duration = row->EffectParam.front();
  }
  const uint64_t end = time_helper::GetServerTimestamp() + static_cast<uint64_t>(duration);
  player->AddItemUsingInfo({info, row->Cd, end, player->server_seat});
}

void FishingRoomModule::SetCannoPosition(int32_t index, float x, float y) {
  // A position outside the room's seats is ignored, which keeps the write inside the array.
  if (index >= 0 && index < seat_helper::kSeats) cannon_positions_[index] = {x, y};
}

// True just for the call that enters. A repeated call gets false until the flag is cleared, as
// InitData does.
bool FishingRoomModule::EnterOwnTreasure() {
  if (in_own_treasure_) return false;
  in_own_treasure_ = true;
  return true;
}

// Null while there is no treasure game. The pointer leads into the module's own array, so it must
// not be kept across InitData, which destroys that array.
const std::vector<int8_t>* FishingRoomModule::GetTreasureObjectArr() const {
  return treasure_objects_ ? &*treasure_objects_ : nullptr;
}

// Decides whether the own player's gold covers one more piercing hit, given the hits recorded so
// far. Returns the id under which the hit is recorded, or -1 if it is refused. After a reset the
// first accepted hit gets 1 and the second 2.
int64_t FishingRoomModule::CheckPenetrateHit(int64_t gun_value) {
  if (!playerself_ || !catch_rules::CoversPiercingHit(playerself_->currency, gun_value, penetrate_hits_)) return -1;
  penetrate_hits_[++penetrate_hit_index_] = gun_value;
  return penetrate_hit_index_;
}

// Numbering starts over as well, so ids handed out before this call must not be used afterwards:
// they will be given to new hits.
void FishingRoomModule::ResetPenetrateHits() {
  penetrate_hit_index_ = 0;
  penetrate_hits_.clear();
}

void FishingRoomModule::UseBomb(int32_t item_id, int32_t item_sub_id, int64_t count) {
  RoomScene* scene = FindRoomScene();
  // A warhead needs a bonus fish on screen to aim at. Without the scene or such a fish, neither
  // the screen nor the remembered item changes.
  if (!scene || scene->BonusFishOnScreen().empty()) return RoomOut().Toast("场上没有奖金鱼,请稍后发射弹头");
  RoomOut().OpenUI(enum_ui_type::NuclearBombUI);
  // Remembered because the target is chosen later: the item is read when the lock request is sent
  // and again when the reply arrives.
  try_use_bomb_info = ItemInfo{item_id, item_sub_id, count};
}

void FishingRoomModule::OnWarheadLockAck(const Message& message) {
  const auto reply = message.content.AsShared<const CLFRWarheadLockAck>();
  if (!reply) return;
  if (reply->errcode != 0) return RoomOut().ErrorToast(*reply);
  // The item counts as used when the server accepts the lock, not when the target is picked.
  // UseItem ignores the call if there is no own player.
  if (try_use_bomb_info) UseItem(*try_use_bomb_info, playerself_);
  bomb_boom_count = bomb_boom_delay;
}

void FishingRoomModule::SendBossNextAppearTimeReq() {
  // The old answer is cleared first, so GetNextBossTime gives 0 while the request is under way
  // instead of the time of an earlier boss.
  next_boss_id = 0;
  next_boss_time_stamp = 0;
  RoomOut().SendBossNextAppearTimeReq();
}

void FishingRoomModule::OnBossNextAppearTimeAck(const Message& message) {
  const auto reply = message.content.AsShared<const CLFRBossNextAppearTimeAck>();
  if (!reply) return;
  // A refusal shows no toast; it is stored as boss 0, which reads as no next boss.
  next_boss_id = reply->errcode == 0 ? reply->boss_id : 0;
  next_boss_time_stamp = reply->errcode == 0 ? reply->timestamp : 0;
}

int64_t FishingRoomModule::GetNextBossTime() const {
  if (next_boss_id == 0) return 0;
  // Gives milliseconds: the boss's time is in seconds and the server time in milliseconds. A stamp
  // of 1000 at server time 940000 gives 1000000 - 940000 = 60000. The stamp is widened before the
  // multiplication so that it can't overflow 32 bits. A time already past gives a negative result.
  return SaturatingSub(int64_t{next_boss_time_stamp} * 1000,
                       SaturatingCast<int64_t>(time_helper::GetServerTimestamp()));
}

void FishingRoomModule::OnBossRankAck(const Message& message) {
  const auto reply = message.content.AsShared<const CLFRBossRankAck>();
  if (!reply) return;
  if (reply->errcode != 0) return RoomOut().ErrorToast(*reply);
  ValueList rows;
  int32_t rank = 0;
  // Cleared after the error test, so a refused request leaves the last ranking readable.
  boss_rank_data_list_.clear();
  for (const CLFRBossRankPlayerInfo& row : reply->rank_rows) {
    const int32_t kill_flag = row.user_id == reply->killer_user_id ? 1 : 0;
    // The rank is the row's place in the reply, counted from 1. It is raised here, and the next
    // statement relies on it, so the two can't be swapped.
    rows.push_back(ValueMap{{"rank", ++rank}, {"info", Value::Of(row)}, {"killFlag", kill_flag}});
    boss_rank_data_list_.emplace_back(rank, std::make_shared<const CLFRBossRankPlayerInfo>(row)).kill_flag = kill_flag;
  }
  boss_rank_config_id_ = reply->boss_config_id;
  Raise(BossRankArrived{.Rank = std::move(rows), .ConfigId = reply->boss_config_id});
}

void FishingRoomModule::OnTreasureGameBalanceAck(const Message& message) {
  const auto reply = message.content.AsShared<const CLFRTreasureGameBalanceAck>();
  if (!reply) return;
  if (reply->errcode != 0) return RoomOut().ErrorToast(*reply);
  // The result is stored before the message at the end, which carries no data: listeners have to
  // read it from the module.
  win_currency = reply->win_currency;
  multiple = reply->multiple;
  if (GamePlayer* profile = RoomOut().Profile()) profile->DeltaCurrency(reply->win_currency, kReasonShownByRoom);
  Raise(msg_type::CLIENT_TREASURE_GAME_BALANCE_ACK);
}

void FishingRoomModule::TreasureGameBalanceReq(const std::vector<int8_t>& results) {
  RoomOut().SendTreasureGameBalanceReq(results);
}

void FishingRoomModule::AddTreasureOtherPlayerSeadId(int8_t seat_id) {
  // Screens work with client seats, so the server's seat is converted by the seat layout that the
  // own player's seat set up.
  const int32_t client_seat = seats_->ConvertServerSeatPositionToClient(seat_id);
  log::Info("座位 {0} 的玩家在宝藏游戏中", client_seat);
  Raise(TreasureSeatTaken{.SeatId = client_seat});
}

void FishingRoomModule::SendBossRankReq() { RoomOut().SendBossRankReq(); }

// The event carries its named fields and also the whole notice as its value; the other two wheels
// do the same.
void FishingRoomModule::ShowWheel1(const CLFRShowWheel1Ntf& notice, const RoomPlayerPtr& player) {
  Raise(FishWheel1{.ConfigId = notice.fish_config_id,
                   .Multiple = notice.multiple,
                   .DeltaCurrency = notice.delta,
                   .Player = player},
        Value::Of(notice));
}

void FishingRoomModule::ShowWheel2(const CLFRShowWheel2Ntf& notice, const RoomPlayerPtr& player) {
  Raise(FishWheel2{.ConfigId = notice.fish_config_id,
                   .DeltaCurrency = notice.delta,
                   .Multiple = notice.multiple,
                   .Degree = notice.degree,
                   .Player = player},
        Value::Of(notice));
}

void FishingRoomModule::ShowWheel3(const CLFRShowWheel3Ntf& notice, const RoomPlayerPtr& player) {
  Raise(FishWheel3{.ConfigId = notice.fish_config_id,
                   .DeltaCurrency = notice.delta,
                   .Multiple = notice.multiple,
                   .GunValue = notice.gun_value,
                   .Player = player},
        Value::Of(notice));
}

void FishingRoomModule::SendHornWheelResultRpt(int32_t config_id, int64_t gun_value, int32_t multiple,
                                               int64_t currency_delta, const std::vector<ItemInfo>& items) {
  RoomOut().SendHornWheelResultRpt(config_id, gun_value, multiple, currency_delta, items);
}

void FishingRoomModule::ShowHornWheelResult(int32_t seat_id, int32_t multiple, int64_t currency_delta,
                                            std::vector<ItemInfo> items) {
  // The list is moved into one shared, constant copy, which both item fields of the event point
  // to. Listeners can keep it after the call without copying it.
  const auto shared_items = std::make_shared<const std::vector<ItemInfo>>(std::move(items));
  Raise(HornWheelResult{.SeatId = seat_id,
                        .Multiple = multiple,
                        .CurrencyDelta = currency_delta,
                        .Items = shared_items,
                        .Delta = currency_delta,
                        .ItemList = shared_items});
}

void FishingRoomModule::OtherPlayerEnterTreasureGame(const RoomPlayerPtr& player) {
  Raise(OtherEnteredTreasure{.Player = player});
}

void FishingRoomModule::TreasureGameBalanceNtf(const RoomPlayerPtr& player, int64_t win_currency, int64_t multiple) {
  Raise(OtherLeftTreasure{.Player = player, .WinCurrency = win_currency, .Multiple = multiple});
}

// Must run before the boss is removed in order to name it. If it has already gone, the id of the
// last boss is used. The gain goes out under two field names with the same amount.
void FishingRoomModule::BossKilledNtf(const CLFRBossKilledNtf& notice) {
  std::vector<ItemInfo> items;
  for (const CLFRItemInfo& item : notice.item_array) items.push_back({item.item_id, item.item_sub_id, item.item_count});
  Raise(BossKilled{.Rank = notice.rank,
                   .Delta = notice.gain_currency,
                   .ItemList = std::make_shared<const std::vector<ItemInfo>>(std::move(items)),
                   .Gain = notice.gain_currency,
                   .Id = boss_ ? boss_->config_id : last_boss_config_id_},
        Value::Of(notice));
}

}  // namespace coral
