// The fish of one sandbox room: a steady mix of single fish and shoals on the swim paths, with a bonus fish for the
// warheads always on its way, and every few minutes a tide that sweeps the room on the tide paths while the stream
// pauses. Every path starts and ends off screen.
#pragma once

#include <cstdint>
#include <vector>

#include "base/random.h"
#include "content/tables/table_set.h"

namespace kxproto {
struct CLFRFishAppearInfo;
}  // namespace kxproto

namespace coral::sandbox {

class FishStream {
 public:
  // How often the room fills: a group of fish every so many milliseconds, and a tide every so many.
  static constexpr int64_t kGroupEveryMs = 1'400;
  static constexpr int64_t kTideEveryMs = 180'000;
  static constexpr int64_t kTideMs = 24'000;
  // No longer than this goes by without a bonus fish, which swims for about twenty seconds, so that one is nearly
  // always in the sea; the first comes this long after the room opens.
  static constexpr int64_t kBonusEveryMs = 12'000;

  FishStream(const TableSet& tables, Random& random, int64_t now_ms);

  // The fish that are due by now, with ids from `next_id` up. They are born a moment after the notice.
  std::vector<kxproto::CLFRFishAppearInfo> Due(int64_t now_ms, int32_t& next_id);
  // Whether a tide begins now; then its fish follow in the next Due, and the stream pauses for it.
  bool TideBegins(int64_t now_ms);
  // Starts a tide at once.
  void TideNow(int64_t now_ms) { next_tide_ms_ = now_ms; }
  bool InTide(int64_t now_ms) const { return now_ms < tide_end_ms_; }
  int32_t TideLeftMs(int64_t now_ms) const;

  // Sends one fish of that kind with the next group, whatever the stream's own kinds are.
  void Summon(int32_t config_id, int32_t multiple);
  // One fish of any kind on a swim path, born a moment from now, that swims at this many canvas units a second.
  kxproto::CLFRFishAppearInfo One(int32_t config_id, double speed, int64_t now_ms, int32_t& next_id);

  // The table's multiple of a kind that the stream sends, or 0 for any other.
  int32_t MultipleOf(int32_t config_id) const;

 private:
  struct Kind {
    int32_t config_id;
    int32_t multiple;
    int32_t weight;
    bool small;
    // Canvas units a second.
    double speed;
    // What a warhead may be fired at.
    bool bonus = false;
  };
  struct Route {
    int32_t path_id;
    double length;
    // Crosses the room from top to bottom or back, rather than from side to side.
    bool vertical;
  };

  void AddSingle(int64_t birth_ms, int32_t& next_id, std::vector<kxproto::CLFRFishAppearInfo>& fish);
  void AddShoal(int64_t birth_ms, int32_t& next_id, std::vector<kxproto::CLFRFishAppearInfo>& fish);
  void AddTide(int64_t birth_ms, int32_t& next_id, std::vector<kxproto::CLFRFishAppearInfo>& fish);
  const Kind& PickKind(bool small_only);
  const Kind& PickBonusKind();
  static kxproto::CLFRFishAppearInfo Make(int32_t id, const Kind& kind, const Route& route, int64_t birth_ms,
                                          int32_t offset_x, int32_t offset_y);

  Random& random_;
  std::vector<Kind> kinds_;
  std::vector<Route> swims_;
  std::vector<Route> shoals_;
  // Tide paths come in pairs that cross the room in opposite directions.
  std::vector<Route> tides_;
  int64_t next_group_ms_;
  int64_t next_tide_ms_;
  int64_t tide_end_ms_ = 0;
  int64_t next_bonus_ms_;
  bool tide_pending_ = false;
  std::vector<int32_t> summoned_;
};

}  // namespace coral::sandbox
