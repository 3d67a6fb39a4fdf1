// The normal room screen's rewards and bosses: the wheels that seats win, played one at a time for every seat in the
// order the room announced them, each starting when the coins of the one before have landed; the coins and big wins
// of fish the server removes; the world boss's blood bar, music, coins, departure and kill; the horn boss's
// count-down and departure; and the way into the treasure game.
//
// A wheel whose player leaves is taken away and the queue goes on, and the wins queued for that player are dropped. A
// horn-boss result that the server forwards before that seat's wheel is on screen is kept for it.
#pragma once

#include <deque>
#include <map>
#include <vector>

#include "content/tables/item_info.h"
#include "framework/ui/panel.h"
#include "room/screens/wheels/create_bomb_item.h"

namespace coral {

struct HornWheelResult;

struct PlayerLeft;

struct HornBossDead;

struct HornBossBorn;

struct BossKilled;

struct BossDestroyed;

struct BossCreateGold;

struct BossCreated;

struct FishRemoved;

struct FishWheel3;

struct FishWheel2;

struct FishWheel1;

class FishRoomPlayersProperty;
class FishingCommonUI;
class HornBossWheelOther;

class RewardWheelQueue final : public Panel {
 public:
  // Another seat's wheel stands this far from its cannon, towards the middle of the screen.
  static constexpr float kOtherSeatLift = 360;
  static constexpr float kOtherHornScale = 0.4f;
  static constexpr int32_t kRemovalMultiple = 500;

  void EnqueueBombItem(CreateBombItem item);
  void DequeueBombItem();

  bool IsShowing() const { return is_show_bomb_item_; }
  size_t Waiting() const { return bomb_item_queue_.size(); }
  // The wheel on screen, if any.
  Ref<Node> ShownWheel() const { return shown_wheel_; }

 private:
  struct HornResult {
    int32_t multiple = 0;
    int64_t currency_delta = 0;
    std::vector<ItemInfo> items;
  };

  void OnAwake() override;

  void SlotMachineFish(const FishWheel1& event);
  void ShowFishWheel2(const FishWheel2& event);
  void ShowFishWheel3(const FishWheel3& event);
  void FishRemove(const FishRemoved& event);
  void BossCreate(const BossCreated& event);
  void OnBossCreateGold(const BossCreateGold& event);
  void BossDestroy(const BossDestroyed& event);
  void BossKill(const BossKilled& event);
  void OnHornBossBorn(const HornBossBorn& event);
  void OnHornBossDead(const HornBossDead& event);
  void EnterTreasureGame();
  void CreateTreasureGameUI();
  void OnPlayerLeave(const PlayerLeft& event);
  void OnHornWheelResult(const HornWheelResult& event);

  void ShowSlotMachine(int32_t multiple, int64_t delta_currency, const RoomPlayerPtr& player, int32_t config_id);
  void ShowFishWheelTwo(int32_t config_id, int32_t multiple, int32_t degree, int64_t delta_currency,
                        const RoomPlayerPtr& player);
  void ShowHornBossWheel(int32_t multiple, int64_t delta_currency, const RoomPlayerPtr& player, int32_t config_id,
                         int64_t gun_value);
  void HornBossPaid(const RoomPlayerPtr& player, int32_t multiple, Vec3 from, int64_t amount,
                    const std::vector<ItemInfo>& items);
  void PlayBossLeave(const std::string& name);
  void RestoreRoomMusic() const;

  // Coins to the seat; the follow-up goes on with the queue unless the wheel was already given up.
  void PayWheel(const RoomPlayerPtr& player, int32_t multiple, Vec3 from, int64_t amount);
  void Coins(const RoomPlayerPtr& player, int32_t multiple, Vec3 from, int64_t amount);
  // The big-win display that the caught fish's row asks for.
  void BigWin(const RoomPlayerPtr& player, int32_t config_id, int64_t amount);
  // Whether the player still sits in the room.
  static bool Seated(const RoomPlayerPtr& player);
  // The room screen this belongs to, whose effects it plays.
  FishingCommonUI& Screen() const;
  std::function<void()> NextAfter(int ticket);
  // Where another seat's wheel opens, in the top layer; the middle for the own seat.
  Vec3 SeatPoint(const RoomPlayerPtr& player) const;
  Ref<Node> Place(std::string_view path, Node& layer, Vec3 at);
  bool EnergyRoom() const;
  FishRoomPlayersProperty& Seats() const;
  Node& TopT() const { return Child("top"); }
  Node& DownT() const { return Child("down"); }
  Node& EffectT() const { return Child("effect"); }

  std::deque<CreateBombItem> bomb_item_queue_;
  bool is_show_bomb_item_ = false;
  // Each wheel shown takes the next ticket; a follow-up of an earlier one changes nothing.
  int ticket_ = 0;
  Ref<Node> shown_wheel_;
  RoomPlayerPtr shown_player_;
  Ref<HornBossWheelOther> shown_horn_other_;
  std::map<int32_t, HornResult> early_horn_results_;
  Ref<Node> treasure_foreshow_ui_;
};

}  // namespace coral
