// The world boss of the rooms: every few minutes one of the bosses comes into each room for its life time, with its
// defence blood shared by the room. Every hit on it takes the shot's gun value off its blood and may pay like a catch;
// the seats hear the blood in whole per cent. The hit that empties it kills it: each player who hit it is told their
// rank by damage and is paid by it, and the ranking stays to be asked for until the next boss.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "sandbox/feature.h"
#include "sandbox/features/fishing_room.h"

namespace kxproto {
struct CLFRBossHitAck;
struct CLFRBossHitReq;
struct CLFRBossNextAppearTimeAck;
struct CLFRBossNextAppearTimeReq;
struct CLFRBossRankAck;
struct CLFRBossRankReq;
}  // namespace kxproto

namespace coral::sandbox {

class WorldBossFeature final : public Feature {
 public:
  static constexpr int64_t kEveryMs = 240'000;
  static constexpr int64_t kFirstAfterMs = 120'000;

  struct Boss {
    int32_t config_id = 0;
    int64_t start_ms = 0;
    int64_t stop_ms = 0;
    int64_t blood_total = 0;
    int64_t blood_left = 0;
    int8_t percent = 100;
  };

  explicit WorldBossFeature(Sandbox& sandbox);

  void OnStart() override;
  void OnTick() override;

  // For tests: a boss comes into the player's room now.
  void Summon(Account& player, int32_t config_id);
  // For tests: the blood the boss in the player's room has left.
  void SetBloodLeft(Account& player, int64_t blood);
  const Boss* BossOf(Account& player);
  // A hit at that stake on the room's boss: its blood goes down, `tell` hears what the hit won (0 for nothing)
  // before the seats hear the blood and a kill. False, with nothing done, when the room has no boss.
  bool Strike(Account& player, FishingRoomFeature::Room& room, int64_t gun_value,
              const std::function<void(int64_t won)>& tell);

 private:
  struct Kill {
    int32_t config_id = 0;
    int32_t killer_user_id = 0;
    // Best first: user id and damage.
    std::vector<std::pair<int32_t, int64_t>> ranking;
  };
  struct RoomBoss {
    std::optional<Boss> boss;
    int64_t next_ms = 0;
    int32_t next_config_id = 1;
    std::map<int32_t, int64_t> damage;
    std::optional<Kill> last_kill;
  };

  kxproto::CLFRBossHitAck Hit(Account& player, const kxproto::CLFRBossHitReq& request);
  kxproto::CLFRBossNextAppearTimeAck NextAppearTime(Account& player, const kxproto::CLFRBossNextAppearTimeReq&);
  kxproto::CLFRBossRankAck Rank(Account& player, const kxproto::CLFRBossRankReq&);
  void Appear(FishingRoomFeature::Room& room, RoomBoss& state, int32_t config_id);
  void Killed(FishingRoomFeature::Room& room, RoomBoss& state, int32_t killer_user_id);
  RoomBoss& StateOf(const FishingRoomFeature::Room& room);
  Account* HumanById(FishingRoomFeature::Room& room, int32_t user_id);

  FishingRoomFeature* rooms_ = nullptr;
  std::map<const FishingRoomFeature::Room*, RoomBoss> bosses_;
};

}  // namespace coral::sandbox
