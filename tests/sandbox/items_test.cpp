// The sandbox's item trades through a bare socket: the magic holding keeps its item and factor until it is spent,
// warheads compose only in whole numbers of the rate, and a forge needs its materials.
#include "sandbox/features/items.h"

#include <gtest/gtest.h>

#include "net/protocol/platform/trades.h"
#include "net/protocol/room/fishing_hall.h"
#include "net/protocol/room/login_reply.h"
#include "sandbox/roster.h"
#include "tests/sandbox/bare_client.h"

namespace coral::sandbox {
namespace {

constexpr ItemKey kBronze{1, 6};
constexpr ItemKey kSilver{1, 7};

class Items : public SandboxTest {
 protected:
  BareClient client_{sandbox_};
};

TEST_F(Items, TheMagicHoldingKeepsItsItemAndFactorUntilItIsSpent) {
  client_.SignIn("device");
  Account& player = sandbox_.Player();
  EXPECT_EQ(client_.Ask(CLPFMagicTradeInReq{.item_id = 1, .item_sub_id = 6, .item_count = 3, .factor = 10'000}).errcode,
            0);
  EXPECT_EQ(player.magic, 30'000);
  EXPECT_EQ(player.Count(kBronze), kStartingWarheadCount - 3);
  // Another factor, another item, a factor the item lacks, or more than is held: refused, nothing taken.
  for (const CLPFMagicTradeInReq& other :
       {CLPFMagicTradeInReq{.item_id = 1, .item_sub_id = 6, .item_count = 1, .factor = 20'000},
        CLPFMagicTradeInReq{.item_id = 1, .item_sub_id = 7, .item_count = 1, .factor = 50'000},
        CLPFMagicTradeInReq{.item_id = 1, .item_sub_id = 6, .item_count = 1, .factor = 7},
        CLPFMagicTradeInReq{.item_id = 1, .item_sub_id = 6, .item_count = 500, .factor = 10'000}}) {
    EXPECT_NE(client_.Ask(other).errcode, 0) << other.item_sub_id << " " << other.factor << " " << other.item_count;
  }
  EXPECT_EQ(player.magic, 30'000);
  EXPECT_NE(client_.Ask(CLPFMagicTradeOutReq{.item_count = 4}).errcode, 0);
  EXPECT_EQ(client_.Ask(CLPFMagicTradeOutReq{.item_count = 3}).latest_magic_value, 0);
  EXPECT_EQ(player.Count(kBronze), kStartingWarheadCount);
  // Spent: any item and factor again.
  EXPECT_EQ(client_.Ask(CLPFMagicTradeInReq{.item_id = 1, .item_sub_id = 7, .item_count = 1, .factor = 50'000}).errcode,
            0);
}

TEST_F(Items, WarheadsComposeInWholeNumbersOfTheRate) {
  client_.SignIn("device");
  Account& player = sandbox_.Player();
  struct Case {
    int32_t sub_id;
    int64_t count;
    int8_t action;
  };
  for (const Case& refused : {Case{6, 7, 1}, Case{6, 0, 1}, Case{9, 5, 1}, Case{6, 1, 2}, Case{7, 1, 3}}) {
    EXPECT_NE(
        client_
            .Ask(CLPFWarheadExchangeReq{
                .item_id = 1, .item_sub_id = refused.sub_id, .item_count = refused.count, .action = refused.action})
            .errcode,
        0)
        << refused.sub_id << " " << refused.count << " " << int{refused.action};
  }
  EXPECT_EQ(player.Count(kBronze), kStartingWarheadCount);
  const auto made = client_.Ask(CLPFWarheadExchangeReq{.item_id = 1, .item_sub_id = 6, .item_count = 10, .action = 1});
  EXPECT_EQ(made.errcode, 0);
  EXPECT_EQ(made.item_sub_id, 7);
  EXPECT_EQ(made.item_count, 2);
  EXPECT_EQ(player.Count(kSilver), kStartingWarheadCount + 2);
}

TEST_F(Items, AForgeWithoutItsMaterialsTakesNothing) {
  sandbox_.GetRoster().Newcomer().items[{2, 1}] = 1;
  client_.SignIn("device");
  Account& player = sandbox_.Player();
  const int64_t gun = player.max_gun_value;
  const auto ack = client_.Ask(kxproto::CLFMGunForgeReq{.use_crystal = 1});
  EXPECT_NE(ack.errcode, 0);
  EXPECT_EQ(player.max_gun_value, gun);
  EXPECT_EQ(player.Count({2, 1}), 1);
  EXPECT_EQ(player.Count({2, 5}), kStartingItemCount);
}

}  // namespace
}  // namespace coral::sandbox
