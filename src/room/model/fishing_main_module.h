// The fishing hall: entering and leaving a site, and the bonus pool that the room and the hall share.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "content/tables/item_info.h"
#include "framework/core/base_module.h"
#include "net/protocol/room/fishing_hall.h"

namespace coral {

class FishingMainModule final : public BaseModule {
 public:
  // Raises ROOM_BONUS_POOL_CHANGED when either changed.
  void BonusPoolChange(int64_t gold, int32_t fish_count);
  int64_t BonusPoolGold() const { return bonus_pool_gold_; }
  int32_t BonusCountFish() const { return bonus_count_fish_; }
  const ItemInfo& GetBonusItem() const { return bonus_item_; }

  // How full the rooms are, from the last replies; empty before the first. The detail is one page of rooms; a
  // refused page holds nothing.
  const std::vector<KXPROTO::CLFMRoomUserCountInfo>& GetRoomUserSummary() const;
  const std::vector<int8_t>& GetRoomUserDetail() const;
  const std::vector<int8_t>& GetRoomPasswordStatus() const;

  // The match the player is looking at: 0 none, 1 free, 2 prize.
  int32_t MatchType = 0;

 private:
  void OnLoad() override;
  void OnRelease() override;

  void EnterSiteAck(const Message& message);
  void ExitSiteAck(const Message& message);
  void EnterServerNtf(const Message& message);
  void BonusWheelAck(const Message& message);
  void RoomUserCountSummaryAck(const Message& message);
  void RoomUserCountDetailAck(const Message& message);

  int64_t bonus_pool_gold_ = 0;
  int32_t bonus_count_fish_ = 0;
  ItemInfo bonus_item_{};
  std::shared_ptr<const KXPROTO::CLFMRoomUserCountSummaryAck> summary_;
  std::shared_ptr<const KXPROTO::CLFMRoomUserCountDetailAck> detail_;
};

}  // namespace coral
