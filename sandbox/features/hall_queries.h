// What the lobby asks for when it opens: the sign-in days, the VIP wheel's spins, the lucky numbers, today's daily
// packages, the golden pig and the two investment plans. The features that change these state them here too.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "sandbox/feature.h"

namespace kxproto {
struct CLPFQuerySignAck;
struct CLPFQuerySignReq;
struct CLPFShakeNumberQueryInfoAck;
struct CLPFShakeNumberQueryInfoReq;
struct CLPFWelfarePigQueryInfoAck;
struct CLPFWelfarePigQueryInfoReq;
}  // namespace kxproto

namespace coral::sandbox {

class HallQueriesFeature final : public Feature {
 public:
  struct SignIn {
    int32_t days = 0;
    int64_t last_day = -1;  // the day of the last sign-in
  };
  struct LuckyNumbers {
    std::vector<int8_t> days;  // tens: the box is open; units: the number
    bool fetched = false;
    int64_t last_draw_day = -1;
  };
  struct DailyPackages {
    std::vector<int32_t> bought;
  };
  // The day's spins of the VIP wheel.
  struct VipWheel {
    int32_t used = 0;
  };
  // A VIP level's spins a day, as its description promises: two at the first level, one more at each after it, none
  // below it, and no more than the count can hold.
  static int32_t VipWheelSpins(int32_t vip_level) {
    if (vip_level <= 0) return 0;
    return vip_level < std::numeric_limits<int32_t>::max() ? vip_level + 1 : vip_level;
  }
  struct GoldenPig {
    int32_t welfare = 0;
    bool broken = false;
  };
  struct PigToday {
    bool fetched = false;  // the day's hammer material
  };
  struct Investments {
    int32_t max_recharge_id = 0;
    std::vector<int32_t> gun_rewards;
    bool cost_recharged = false;
    int64_t gold_spent = 0;
    std::vector<int32_t> cost_rewards;
  };

  explicit HallQueriesFeature(Sandbox& sandbox);

 private:
  CLPFQuerySignAck QuerySign(Account& player, const CLPFQuerySignReq&);
  CLPFShakeNumberQueryInfoAck QueryLuckyNumbers(Account& player, const CLPFShakeNumberQueryInfoReq&);
  CLPFWelfarePigQueryInfoAck QueryGoldenPig(Account& player, const CLPFWelfarePigQueryInfoReq&);
};

}  // namespace coral::sandbox
