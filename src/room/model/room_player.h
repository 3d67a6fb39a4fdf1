// The player at one seat of the room, with the item uses waiting to be shown there. Its changes go on the bus, sent
// by the player.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "base/object.h"
#include "content/tables/item_info.h"

namespace kxproto {
struct CLFRRoomPlayerInfo;
}  // namespace kxproto

namespace coral {

class SeatView;

// A user id below this is a robot, played by the server.
inline constexpr int32_t kFirstHumanUserId = 1'000'000;

// One use of an item at a seat.
struct ItemUsingInfo {
  ItemInfo item_info;
  int32_t cooldown = 0;
  // Server milliseconds.
  uint64_t end_time = 0;
  int32_t seat_id = 0;
};

class RoomPlayer final : public Object {
 public:
  // The cannon is the energy room's own in an energy room.
  explicit RoomPlayer(const kxproto::CLFRRoomPlayerInfo& info);
  RoomPlayer() = default;

  int32_t GetClientSeat() const;
  bool IsRobot() const { return user_id < kFirstHumanUserId; }
  bool IsPlayerself() const;

  // Each raises its event only for a change.
  void SetCurrency(int64_t value);
  void SetDiamond(int64_t value);
  void SetGunValue(int64_t value);
  void SwitchGun(int32_t gun_id);
  void DeltaCurrency(int64_t delta);
  void DeltaDiamond(int64_t delta);
  void DeltaBulletsLeft(int32_t delta);
  // Wide, so that minus the points is exact even from the lowest; the sum stops at the counter's ends.
  void DeltaGameIntegral(int64_t delta);
  // Turns the seat's cannons: one server angle and one locked fish for each bullet.
  void SetRotationAngle(const std::vector<int32_t>& angles, const std::vector<int32_t>& lock_fish_ids);

  void AddItemUsingInfo(const ItemUsingInfo& info) { item_using_queue.push_back(info); }
  // Raises the first waiting use for the seat to play. Nothing on an empty queue.
  void ApplyItemUsingInfo();

  int32_t user_id = 0;
  std::string nick_name;
  int32_t gender = 0;
  int32_t head = 0;
  int32_t head_frame = 0;
  int32_t level = 0;
  int64_t level_exp = 0;
  int64_t currency = 0;
  int64_t diamond = 0;
  int32_t server_seat = 0;
  int32_t canno_id = 0;
  int64_t gun_value = 0;
  int32_t bullets_left = 0;
  int32_t game_integral = 0;
  int32_t vip_level = 0;
  std::deque<ItemUsingInfo> item_using_queue;
  // The table as the room that seats the player sees it; until a room adds the player, the table unturned.
  std::shared_ptr<const SeatView> seats;

 private:
};

using RoomPlayerPtr = std::shared_ptr<RoomPlayer>;

}  // namespace coral
