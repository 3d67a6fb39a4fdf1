// The fishing hall: entering and leaving a site, the bonus pool that the room and the hall share, the gun forge with
// its red dots, and the match rankings.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/tables/item_info.h"
#include "content/tables/room_tables.h"
#include "framework/core/base_module.h"

namespace kxproto {
struct CLFMMatchRankInfo;
struct CLFMRoomUserCountDetailAck;
struct CLFMRoomUserCountInfo;
struct CLFMRoomUserCountSummaryAck;
}  // namespace kxproto

namespace coral {

struct EnterSiteAsked;
struct ExitSiteAsked;

class FishingMainModule final : public BaseModule {
 public:
  // Raises ROOM_BONUS_POOL_CHANGED when either changed.
  void BonusPoolChange(int64_t gold, int32_t fish_count);
  int64_t BonusPoolGold() const { return bonus_pool_gold_; }
  int32_t BonusCountFish() const { return bonus_count_fish_; }
  const ItemInfo& GetBonusItem() const { return bonus_item_; }

  // How full the rooms are, from the last replies; empty before the first. The detail is one page of rooms; a
  // refused page holds nothing.
  const std::vector<kxproto::CLFMRoomUserCountInfo>& GetRoomUserSummary() const;
  const std::vector<int8_t>& GetRoomUserDetail() const;
  const std::vector<int8_t>& GetRoomPasswordStatus() const;

  void SendRoomUserCountSummaryReq();
  void SendRoomUserCountDetailReq(int32_t config_id, int32_t start_id, int32_t count);

  // The forge screen's attempt: with crystals, or without. The reply raises CLIENT_PLAYER_FORGE.
  void SendForge(int32_t use_crystal);
  // The code of the last forge reply.
  int32_t forge_errcode = 0;
  // Raises CLIENT_REDDOT_FORGE_REFRESH with "hall" and "fish": whether the next forge level can be had with what the
  // player holds. The lobby's dot lights only for an item forge, the room's for either kind.
  void CheckGunForgeCondition();

  // Opens the current match's screen from a ranking younger than a minute, or asks for a new one first.
  void SendMatchRank();
  // The current match's ranking sections; empty before its first ranking.
  const std::vector<kxproto::CLFMMatchRankInfo>& GetMatchRankInfo() const;

  // The match the player is looking at: -1 none, 0 common, 1 free, 2 prize, 3 energy.
  int32_t match_type = 0;

  int32_t free_my_day_integral = 0;
  int32_t free_my_day_rank = 0;
  int32_t reward_my_day_integral = 0;
  int32_t reward_my_day_rank = 0;
  int32_t reward_my_week_integral = 0;
  int32_t top_week_user_id = 0;
  std::string top_week_nickname;
  int32_t top_week_integral = 0;

  static constexpr int64_t kRankFreshMs = 60'000;

 private:
  void OnLoad() override;
  void OnRelease() override;

  void EnterSiteAck(const EnterSiteAsked& echo, const Message& message);
  void ExitSiteAck(const ExitSiteAsked& echo, const Message& message);
  void EnterServerNtf(const Message& message);
  void BonusWheelAck(const Message& message);
  void RoomUserCountSummaryAck(const Message& message);
  void RoomUserCountDetailAck(const Message& message);
  void ForgeData(const Message& message);
  void MatchRankData(const Message& message);
  void OnCheckForgeCondition(const Message&) { CheckGunForgeCondition(); }
  // Both dots, or nothing when the forge rows do not say.
  std::optional<std::pair<bool, bool>> ForgeDots();
  bool IsRankFresh(int32_t match_type) const;
  void OpenMatchUI();

  int64_t bonus_pool_gold_ = 0;
  int32_t bonus_count_fish_ = 0;
  ItemInfo bonus_item_{};
  std::shared_ptr<const kxproto::CLFMRoomUserCountSummaryAck> summary_;
  std::shared_ptr<const kxproto::CLFMRoomUserCountDetailAck> detail_;
  // The forge ladder, read once.
  std::vector<TFishGunForgeHelper::Row> forge_rows_;
  std::map<int32_t, std::vector<kxproto::CLFMMatchRankInfo>> match_rank_info_;
  // When each match's ranking arrived, on the monotonic clock.
  std::map<int32_t, int64_t> last_rank_ms_;
};

}  // namespace coral
