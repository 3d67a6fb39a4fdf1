/*
 * Keeps the client's picture of the fishing site up to date from network replies and announces
 * changes through bus events. A typical handler takes the reply as a shared pointer, returns if it
 * is null, stores or applies the values, then raises an event or opens a screen. Values are stored
 * before the event goes out, so a listener can read the new ones through the getters. Entering
 * takes two exchanges: the site's reply triggers the request for the room itself. The player's
 * profile can be absent, so it is checked before anything is booked on it.
 */
#include "room/model/fishing_main_module.h"

#include "account/events/rank_events.h"
#include "account/events/site_events.h"
#include "account/events/welfare_events.h"
#include "account/game_player.h"
#include "account/requests/gate_requests.h"
#include "base/clock.h"
#include "base/format.h"
#include "base/log.h"
#include "content/tables/item_table.h"
#include "framework/core/sys_defines.h"
#include "framework/core/ui_types/free_match_ui.h"
#include "framework/core/ui_types/reward_match_ui.h"
#include "framework/ui/player_events.h"
#include "framework/ui/profile_events.h"
#include "net/net_events.h"
#include "net/protocol/room/fishing_hall.h"
#include "net/protocol/room/seat.h"
#include "room/model/cannon_rules.h"
#include "room/model/room_events.h"
#include "room/model/room_outside.h"
#include "room/model/wheel_events.h"

namespace coral {

using namespace kxproto;

namespace {

// Has the same value as kExitAfterRoomRefusal in the room controller, which passes it when a
// refused player leaves the site. The two must stay equal, or ExitSiteAck would treat that exit as
// an ordinary one.
constexpr int32_t kExitAfterRefusal = 1;
constexpr int32_t kForgeFailed = 1;
constexpr int32_t kFreeMatch = 1;
constexpr int32_t kRewardMatch = 2;

}  // namespace

void FishingMainModule::OnLoad() {
  Listen<EnterSiteAsked>(&FishingMainModule::EnterSiteAck);
  Listen<ExitSiteAsked>(&FishingMainModule::ExitSiteAck);
  Listen(msg_type::NET_ENTERSERVER_NTF, &FishingMainModule::EnterServerNtf);
  Listen(msg_type::NET_BONUSWHEEL_ACK, &FishingMainModule::BonusWheelAck);
  Listen(msg_type::NET_ROOM_USERCOUNT_SUMMARY_ACK, &FishingMainModule::RoomUserCountSummaryAck);
  Listen(msg_type::NET_ROOM_USERCOUNT_DETAIL_ACK, &FishingMainModule::RoomUserCountDetailAck);
  Listen(msg_type::NET_FORGE, &FishingMainModule::ForgeData);
  Listen(msg_type::NET_MATCHRANK, &FishingMainModule::MatchRankData);
  // ForgeDots weighs the diamonds and items the player holds, so a change of either recomputes the
  // red dots.
  Listen(msg_type::CLIENT_PLAYER_DIAMOND_CHANGED, &FishingMainModule::OnCheckForgeCondition);
  Listen(msg_type::CLIENT_PLAYER_ITEM_CHANGED, &FishingMainModule::OnCheckForgeCondition);
}

void FishingMainModule::OnRelease() { Bus().RemoveListeners(*this); }

void FishingMainModule::BonusPoolChange(int64_t gold, int32_t fish_count) {
  // A repeated report stays silent. Going from (500, 3) to (500, 4) raises one event; a second
  // (500, 4) raises none.
  if (gold == bonus_pool_gold_ && fish_count == bonus_count_fish_) return;
  bonus_pool_gold_ = gold;
  bonus_count_fish_ = fish_count;
  Raise(msg_type::ROOM_BONUS_POOL_CHANGED);
}

void FishingMainModule::EnterSiteAck(const EnterSiteAsked& echo, const Message& message) {
  // Lost with the connection: there is nothing to enter.
  const auto reply = message.content.AsShared<const CLFMEnterSiteAck>();
  if (!reply) return;
  if (reply->errcode != 0) return RoomOut().ErrorToast(*reply);
  // The site, room, seat and password are read from the echo of the request. The room config id
  // comes from Sys() at this moment, so it must still be the one chosen when the request went out.
  if (echo.SiteId != kFishingSiteId) return;
  RoomOut().SendEnterFishingGameReq(Sys().room_config_id, echo.RoomId, echo.SeatId, echo.Password);
}

void FishingMainModule::ExitSiteAck(const ExitSiteAsked& echo, const Message& message) {
  // After a refused room the player is not sent back through the hall. This test comes before the
  // reply is read, so an error in it is not shown either.
  if (echo.Reason == kExitAfterRefusal) return;
  const auto reply = message.content.AsShared<const CLFMExitSiteAck>();
  if (!reply) return;
  if (reply->errcode != 0) return RoomOut().ErrorToast(*reply);
  if (echo.SiteId != kFishingSiteId) return;
  // The way out mirrors the way in: the site, then the game group that was joined before it.
  RoomOut().ReturnToHall();
  RoomOut().QuitGameGroup(kFishingGroupId);
}

void FishingMainModule::EnterServerNtf(const Message& message) {
  const auto notice = message.content.AsShared<const CLFMEnterServerNtf>();
  if (!notice) return;
  if (GamePlayer* profile = RoomOut().Profile()) {
    profile->SetUnLockGun(notice->max_gun_value, 0);
    profile->SwitchGun(notice->gun_id);
    profile->SetMultipleHitRate(notice->multiple_hit);
  }
  // Written directly and not through BonusPoolChange, so these starting values raise no
  // ROOM_BONUS_POOL_CHANGED.
  bonus_pool_gold_ = notice->bonus_pool;
  bonus_count_fish_ = notice->bonus_count;
}

void FishingMainModule::BonusWheelAck(const Message& message) {
  const auto reply = message.content.AsShared<const CLFRBonusWheelAck>();
  if (!reply) return;
  if (reply->errcode != 0) return RoomOut().ErrorToast(*reply);
  bonus_item_ = {reply->item.item_id, reply->item.item_sub_id, reply->item.item_count};
  // Item id 0 stands for money, with sub id 1 for diamonds and 2 for currency: {0, 2, 500} adds
  // 500 currency. Any other prize is kept in bonus_item_ for the screen but not added to the
  // profile here.
  if (GamePlayer* profile = RoomOut().Profile(); profile && reply->item.item_id == 0) {
    if (reply->item.item_sub_id == 1) profile->DeltaDiamond(reply->item.item_count, kReasonPlain);
    if (reply->item.item_sub_id == 2) profile->DeltaCurrency(reply->item.item_count, kReasonPlain);
  }
  // The spin empties the pool. Listeners hear of the empty pool before they hear of the prize.
  BonusPoolChange(0, 0);
  Raise(msg_type::ROOM_BONUS_WHEEL_ACK);
}

const std::vector<CLFMRoomUserCountInfo>& FishingMainModule::GetRoomUserSummary() const {
  // A static empty list lets the getter return a reference before the first reply. Otherwise the
  // reference points into the stored reply, which the next one replaces, so callers should not
  // keep it.
  static const std::vector<CLFMRoomUserCountInfo> kNone;
  return summary_ ? summary_->info_array : kNone;
}

const std::vector<int8_t>& FishingMainModule::GetRoomUserDetail() const {
  static const std::vector<int8_t> kNone;
  return detail_ ? detail_->amount_array : kNone;
}

const std::vector<int8_t>& FishingMainModule::GetRoomPasswordStatus() const {
  static const std::vector<int8_t> kNone;
  return detail_ ? detail_->password_exist : kNone;
}

void FishingMainModule::RoomUserCountSummaryAck(const Message& message) {
  // A lost reply clears the old summary, and the event is raised all the same so that screens can
  // redraw.
  summary_ = message.content.AsShared<const CLFMRoomUserCountSummaryAck>();
  Raise(msg_type::CLIENT_ROOM_USERCOUNT_SUMMARY_ACK);
}

void FishingMainModule::RoomUserCountDetailAck(const Message& message) {
  // A refused or lost page tells nothing of its rooms: they read as empty and open.
  auto detail = message.content.AsShared<const CLFMRoomUserCountDetailAck>();
  detail_ = detail && detail->errcode == 0 ? std::move(detail) : nullptr;
  Raise(msg_type::CLIENT_ROOM_USERCOUNT_DETAIL_ACK);
}

void FishingMainModule::SendRoomUserCountSummaryReq() { RoomOut().SendRoomUserCountSummaryReq(); }

void FishingMainModule::SendRoomUserCountDetailReq(int32_t config_id, int32_t start_id, int32_t count) {
  RoomOut().SendRoomUserCountDetailReq(config_id, start_id, count);
}

void FishingMainModule::SendForge(int32_t use_crystal) { RoomOut().SendGunForgeReq(static_cast<int8_t>(use_crystal)); }

void FishingMainModule::ForgeData(const Message& message) {
  // Lost with the connection: nothing was forged, and the screen hears of it from the connection.
  const auto reply = message.content.AsShared<const CLFMGunForgeAck>();
  if (!reply) return;
  // Stored ahead of the branches, so listeners of CLIENT_PLAYER_FORGE can read the outcome,
  // refusals included.
  forge_errcode = reply->errcode;
  if (reply->errcode == kForgeFailed) {
    if (reply->crystal_count <= 0) {
      RoomOut().Toast("锻造失败");
    } else {
      const auto crystal = TItemHelper::GetRow(reply->crystal_id, reply->crystal_sub_id);
      if (!crystal) log::Error("锻造返还的物品{0}-{1}不在物品表中", reply->crystal_id, reply->crystal_sub_id);
      // Without a table row the id takes the place of the name: three pieces of item 7 would read
      // as 7*3. The returned crystals are only announced here, not added to the profile.
      const std::string name = crystal ? crystal->Name : std::to_string(reply->crystal_id);
      RoomOut().Toast(Format("锻造失败,返还{0}*{1}", name, reply->crystal_count));
    }
  } else if (reply->errcode != 0) {
    RoomOut().ErrorToast(*reply);
  } else {
    RoomOut().Toast("锻造成功");
    if (GamePlayer* profile = RoomOut().Profile()) {
      // The gun value is set as a total, while diamonds and currency are added as signed changes.
      profile->SetUnLockGun(reply->max_gun_value, 0);
      profile->DeltaDiamond(reply->diamond_delta, kReasonPlain);
      profile->DeltaCurrency(reply->currency_delta, kReasonPlain);
    }
  }
  Raise(msg_type::CLIENT_PLAYER_FORGE);
}

std::optional<std::pair<bool, bool>> FishingMainModule::ForgeDots() {
  // An empty result is not remembered as read: the table is asked again on the next call.
  if (forge_rows_.empty()) forge_rows_ = TFishGunForgeHelper::Rows();
  const GamePlayer* profile = RoomOut().Profile();
  if (!profile) return std::nullopt;
  return cannon_rules::ForgeDots(forge_rows_, profile->un_lock_gun, profile->diamond, [profile](const ItemInfo& need) {
    // An item the player does not hold is passed on as nullopt, not as a count of zero, which
    // leaves its meaning to the rule.
    const ItemInfo* item = profile->GetItem(need.ItemID, need.ItemSubID);
    return item ? std::optional(item->ItemCount) : std::nullopt;
  });
}

void FishingMainModule::CheckGunForgeCondition() {
  // Without an answer both dots go out, and the event is still raised so that a lit dot does not
  // linger.
  const auto [hall, fish] = ForgeDots().value_or(std::pair(false, false));
  Raise(ForgeRedDot{.hall = hall, .fish = fish});
}

bool FishingMainModule::IsRankFresh(int32_t match_type) const {
  const auto arrived = last_rank_ms_.find(match_type);
  // The limit itself is stale: an age of 59,999 ms is fresh, 60,000 ms is not. The parameter hides
  // the member of the same name.
  return arrived != last_rank_ms_.end() && Clock::Get().MonotonicMs() - arrived->second < kRankFreshMs;
}

void FishingMainModule::SendMatchRank() {
  // A fresh ranking opens the screen at once. Otherwise MatchRankData opens it when the reply
  // arrives.
  if (match_rank_info_.contains(match_type) && IsRankFresh(match_type)) return OpenMatchUI();
  RoomOut().SendMatchRankReq(match_type);
}

const std::vector<CLFMMatchRankInfo>& FishingMainModule::GetMatchRankInfo() const {
  static const std::vector<CLFMMatchRankInfo> kNone;
  const auto found = match_rank_info_.find(match_type);
  return found == match_rank_info_.end() ? kNone : found->second;
}

void FishingMainModule::MatchRankData(const Message& message) {
  const auto reply = message.content.AsShared<const CLFMMatchRankAck>();
  if (!reply) return;
  // The current match_type decides which totals and which map entry the reply fills. Types other
  // than the free and reward match store their sections but have no totals here, and OpenMatchUI
  // opens nothing for them.
  if (match_type == kRewardMatch) {
    reward_my_day_integral = reply->my_day_integral;
    reward_my_day_rank = reply->my_day_rank;
    reward_my_week_integral = reply->my_week_integral;
    top_week_integral = reply->top_week_integral;
    top_week_nickname = reply->top_week_nickname;
    top_week_user_id = reply->top_week_user_id;
  } else if (match_type == kFreeMatch) {
    free_my_day_integral = reply->my_day_integral;
    free_my_day_rank = reply->my_day_rank;
  }
  match_rank_info_[match_type] = reply->rank_section_array;
  last_rank_ms_[match_type] = Clock::Get().MonotonicMs();
  OpenMatchUI();
}

void FishingMainModule::OpenMatchUI() {
  if (match_type == kRewardMatch) RoomOut().OpenUI(enum_ui_type::RewardMatchUI);
  if (match_type == kFreeMatch) RoomOut().OpenUI(enum_ui_type::FreeMatchUI);
}

}  // namespace coral
