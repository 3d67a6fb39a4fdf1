// The free and the prize match: their rooms, the day's entries (free ones, then ones for diamonds, taken with their
// notice), a match of limited shots that counts the catches' multiples as its score and ends with the last bullet,
// and the day's and week's rankings among the bystanders.
#pragma once

#include <cstdint>

#include "sandbox/features/fishing_room.h"

namespace kxproto {
struct CLFMMatchRankAck;
struct CLFMMatchRankInfo;
struct CLFMMatchRankReq;
struct CLFREnterGameWithPasswordAck;
struct CLFRJoinMatchAck;
struct CLFRJoinMatchReq;
}  // namespace kxproto

namespace coral::sandbox {

class MatchesFeature final : public Feature, public FishingRoomFeature::Rules {
 public:
  // Shots in a match, and the fish that a match room never lets die.
  static constexpr int32_t kShots = 50;
  static constexpr int32_t kTreasureFish = 44;

  struct Running {
    bool on = false;
    int32_t config_id = 0;
    int32_t shots_left = 0;
    int32_t in_flight = 0;
    int32_t integral = 0;
  };
  struct Day {
    int32_t free_played = 0;
    int32_t prize_played = 0;
    int32_t free_best = 0;
    int32_t prize_best = 0;
    bool prize_gift_given = false;
  };

  explicit MatchesFeature(Sandbox& sandbox);
  void OnStart() override;

  bool Admits(const TFishRoom& row) const override;
  void OnEnter(Account& player, const FishingRoomFeature::Room& room,
               kxproto::CLFREnterGameWithPasswordAck& ack) override;
  int32_t OnShoot(Account& player, const FishingRoomFeature::Room& room, int64_t& cost,
                  kxproto::CLFRShootAck& ack) override;
  bool MayCatch(const FishingRoomFeature::Room& room, int32_t fish_config_id) const override;
  void OnCatch(Account& player, const FishingRoomFeature::Room& room, const FishCaught& caught,
               kxproto::CLFRHitAck& ack) override;
  void OnLeave(Account& player, const FishingRoomFeature::Room& room) override;

  // Ends the player's match now, as its last bullet would.
  void Finish(Account& player);

 private:
  kxproto::CLFRJoinMatchAck Join(Account& player, const kxproto::CLFRJoinMatchReq& request);
  kxproto::CLFMMatchRankAck Rank(Account& player, const kxproto::CLFMMatchRankReq& request);
  // The bystanders' scores of the day, best first, one a reward row.
  std::vector<kxproto::CLFMMatchRankInfo> Sections(int32_t match_type);
  static int32_t RankOf(int32_t integral);

  FishingRoomFeature* rooms_ = nullptr;
};

}  // namespace coral::sandbox
