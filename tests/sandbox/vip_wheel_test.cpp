// The sandbox's VIP wheel through a bare socket: each VIP level spins as many times a day as its description
// promises, none below the first, and a new day gives the spins again.
#include <gtest/gtest.h>

#include <limits>

#include "net/protocol/platform/welfare.h"
#include "net/protocol/room/login_reply.h"
#include "sandbox/features/hall_queries.h"
#include "tests/sandbox/bare_client.h"

namespace coral::sandbox {
namespace {

class VipWheel : public SandboxTest {
 protected:
  BareClient client_{sandbox_};
};

TEST_F(VipWheel, EachLevelSpinsAsOftenADayAsItsDescriptionSays) {
  client_.SignIn("device");
  Account& player = sandbox_.Player();
  player.diamonds = 1'000;
  struct Case {
    int32_t vip_level;
    int32_t spins;
  };
  for (const Case& level : {Case{0, 0}, Case{1, 2}, Case{4, 5}}) {
    player.vip_level = level.vip_level;
    clock_.Advance(kDay);
    EXPECT_EQ(client_.Ask(CLPFQueryVipWheelReq{}).total_count, level.spins) << level.vip_level;
    for (int spin = 0; spin < level.spins; ++spin) {
      EXPECT_EQ(client_.Ask(CLPFActVipWheelReq{}).errcode, 0) << level.vip_level << " spin " << spin;
    }
    EXPECT_NE(client_.Ask(CLPFActVipWheelReq{}).errcode, 0) << level.vip_level << " one spin more";
    const auto query = client_.Ask(CLPFQueryVipWheelReq{});
    EXPECT_EQ(query.used_count, level.spins) << level.vip_level;
  }
  // The highest level has as many as the count holds.
  constexpr int32_t kHighest = std::numeric_limits<int32_t>::max();
  EXPECT_EQ(HallQueriesFeature::VipWheelSpins(kHighest), kHighest);
  // The next day the wheel turns again.
  clock_.Advance(kDay);
  EXPECT_EQ(client_.Ask(CLPFQueryVipWheelReq{}).used_count, 0);
  EXPECT_EQ(client_.Ask(CLPFActVipWheelReq{}).errcode, 0);
}

}  // namespace
}  // namespace coral::sandbox
