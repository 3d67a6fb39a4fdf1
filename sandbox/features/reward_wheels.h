// The fish that pay through a wheel, and the horn boss. Now and then a slot-machine octopus, a turntable turtle or the
// horn boss swims into a room. Whoever catches one wins a multiple the server draws (with a degree on the turntable);
// the catch itself pays nothing, and the win follows as the wheel's notice to every seat. A human's horn-boss result
// comes back as a report and goes on to the others; a robot's is sent once its wheel would have been played.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "sandbox/feature.h"
#include "sandbox/features/fishing_room.h"

namespace kxproto {
struct CLFRHornWheelResultRpt;
}  // namespace kxproto

namespace coral::sandbox {

class RewardWheelsFeature final : public Feature {
 public:
  static constexpr int32_t kSlotFish = 32;
  static constexpr int32_t kTurntableFish = 34;
  static constexpr int32_t kHornBoss = 55;
  static constexpr int64_t kEveryMs = 45'000;
  static constexpr int64_t kHornEveryMs = 150'000;
  // A robot's horn wheel takes about as long as a player's.
  static constexpr double kRobotHornSeconds = 9;

  // What the next win of a wheel is, instead of a draw.
  struct Fixed {
    int32_t multiple = 0;
    int32_t degree = 0;
  };

  explicit RewardWheelsFeature(Sandbox& sandbox);

  void OnStart() override;
  void OnTick() override;

  // For tests: a wheel fish swims into the player's room at once; its id.
  int32_t Summon(Account& player, int32_t config_id);
  // For tests: the seat wins this wheel now, as if it had caught the fish.
  void Award(Account& player, int32_t seat, int32_t config_id, int64_t gun_value);
  void FixNext(int32_t config_id, Fixed fixed) { fixed_[config_id] = fixed; }
  // For tests: wheel fish swim in by themselves, or not.
  void SetComing(bool coming) { coming_ = coming; }

 private:
  struct Schedule {
    int64_t next_ms = 0;
    int64_t next_horn_ms = 0;
  };

  bool Pay(FishingRoomFeature::Room& room, int32_t seat, int32_t config_id, int64_t gun_value);
  void Report(Account& player, const kxproto::CLFRHornWheelResultRpt& report);
  int32_t Draw(int32_t config_id);
  int32_t DrawDegree(int32_t config_id);
  static bool IsWheelFish(int32_t config_id);
  // The seat wins `gold` as the wheel's notice goes out, after the catch's reply: each frame the seat hears finds the
  // purse as that frame says.
  template <class Notice>
  void CreditWithNotice(FishingRoomFeature::Room& room, int32_t seat, int64_t gold, const Notice& notice);

  FishingRoomFeature* rooms_ = nullptr;
  std::map<const FishingRoomFeature::Room*, Schedule> schedules_;
  std::map<int32_t, Fixed> fixed_;
  bool coming_ = true;
};

}  // namespace coral::sandbox
