// The signed-in player's profile: what the login reply and its extra parameters make of it, and which changes raise
// the events that the screens redraw on, with what.
#include "account/game_player.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "base/clock.h"
#include "base/object.h"
#include "base/singleton.h"
#include "content/tables/room_tables.h"
#include "content/tables/table_helper.h"
#include "framework/core/message_center.h"
#include "framework/core/time_helper.h"
#include "framework/ui/player_events.h"
#include "framework/ui/profile_events.h"
#include "net/protocol/platform/item_info.h"
#include "net/protocol/room/login_reply.h"

namespace coral {
namespace {

// The ends of the 64-bit range, for the amounts that the tests drive past them: kMax + 1 comes out
// as kMin.
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

// Each test builds a player with SignIn, calls its setters, and then reads the members that the
// listeners below filled. The listeners are in place before the sign-in, so an event raised while
// the player was being built would be recorded too and would break the expected counts.
class Profile : public testing::Test {
 protected:
  void SetUp() override {
    // The server's clock runs on from the login by the device's: held still, so that a slow processor reads the
    // login's own time.
    Clock::Install(&clock_);
    // These listeners hold a pointer to the fixture, so they must not be called once it is gone.
    Bus().AddListener<CurrencyChanged>(listener_, [this](const CurrencyChanged& event) { gold_.push_back(event); });
    Bus().AddListener<DiamondChanged>(listener_, [this](const DiamondChanged& event) { diamonds_.push_back(event); });
    Bus().AddListener<IntegralChanged>(listener_, [this](const IntegralChanged& event) { integral_.push_back(event); });
    Bus().AddListener<NicknameChanged>(listener_, [this](const NicknameChanged&) { ++renamed_; });
    Bus().AddListener<GuildIdChanged>(listener_,
                                      [this](const GuildIdChanged& event) { guilds_.push_back(event.NewValue); });
    Bus().AddListener<VipLevelChanged>(listener_, [this](const VipLevelChanged& event) { vip_.push_back(event); });
    Bus().AddListener(msg_type::ROOM_PLAYER_LASER_ENERGY_CHANGE, listener_, [this](const Message&) { ++laser_; });
  }
  void TearDown() override {
    // The clock is a member of this fixture, so its installed address must be withdrawn before the
    // fixture dies; the singletons are shut down while that clock is still installed.
    ShutDownSingletons();
    Clock::Install(nullptr);
  }

  // The balances here are the base of the later sums: 500 of currency less 200 gives 300, and 20
  // diamonds synced to 15 give a delta of -5.
  static GamePlayer SignIn(const std::string& extras, std::vector<kxproto::CLGTItemInfo> items = {}) {
    kxproto::CLGTLoginAck login{.user_id = 1'000'231, .nickname = "阿珊", .diamond = 20, .currency = 500};
    // The count is taken before the move, which leaves the vector with no size to rely on.
    login.item_len = static_cast<int32_t>(items.size());
    login.items = std::move(items);
    login.server_timestamp = 1'700'000'000;
    login.extra_params = extras;
    return GamePlayer(login);
  }

  Object listener_;
  std::vector<CurrencyChanged> gold_;
  std::vector<DiamondChanged> diamonds_;
  // In milliseconds, and far from the login's 1'700'000'000 seconds, so a server time equal to the
  // login's cannot have come from this clock alone.
  ManualClock clock_{1'600'000'000'000};
  std::vector<IntegralChanged> integral_;
  std::vector<int32_t> guilds_;
  std::vector<VipLevelChanged> vip_;
  int renamed_ = 0;
  int laser_ = 0;
};

TEST_F(Profile, TheLoginsExtrasFillTheProfileAndWhatIsMissingStaysAsItWas) {
  // Sets the floor for the three sign-ins below: the lower gun value, 10. The table must not
  // outlast this test, as the next one expects 0 where a leftover table would give 10.
  TFishGunForgeHelper::LoadData({TFishGunForge{.Id = 1, .GunValue = 10}, TFishGunForge{.Id = 2, .GunValue = 20}});
  const GamePlayer full = SignIn(
      R"({"guild_id": 7, "month_card_expire_time": 1700086400, "relief_finish_count": 2, "has_unread_mail": 1,
          "max_gun_value": 300, "bank_password_flag": 1, "is_businessman": true, "running_game_server": "fish-2",
          "rank_reward_gold": 1, "rank_reward_warhead": 1, "magic_value": 9000000000, "magic_item_id": 4,
          "magic_item_sub_id": 5, "magic_factor": 3, "guild_join_list_state": 1, "month_card_has_fetched": 1,
          "finish_first_recharge": 1, "fetched_first_package": 1})");
  EXPECT_EQ(time_helper::GetServerTimestamp(), 1'700'000'000'000u) << "the login's seconds set the server clock";
  EXPECT_EQ(full.guild_id, 7);
  EXPECT_EQ(full.month_card_expire_time, 1'700'086'400u);
  EXPECT_EQ(full.relief_finish_count, 2);
  EXPECT_EQ(full.has_un_read_mail, 1);
  EXPECT_EQ(full.un_lock_gun, 300);
  EXPECT_EQ(full.bank_password_flag, 1);
  EXPECT_TRUE(full.is_businessman);
  EXPECT_EQ(full.running_game_server, "fish-2");
  EXPECT_EQ(full.rank_reward_gold, 1);
  // Above the 32-bit range, so a value cut to 32 bits on the way would fail here.
  EXPECT_EQ(full.magic_value, 9'000'000'000);
  EXPECT_EQ(full.magic_factor, 3);
  EXPECT_EQ(full.rank_reward_warhead, 1);
  EXPECT_EQ(full.magic_item_id, 4);
  EXPECT_EQ(full.magic_item_sub_id, 5);
  EXPECT_EQ(full.guild_join_list_state, 1);
  EXPECT_EQ(full.month_card_has_fetched, 1);
  EXPECT_EQ(full.finish_first_recharge, 1);
  EXPECT_EQ(full.fetched_first_package, 1);

  // A gun below the table's lowest, a game server that is null, a member of the wrong type and the rest missing.
  const GamePlayer sparse = SignIn(R"({"max_gun_value": 5, "running_game_server": null, "guild_id": "seven"})");
  EXPECT_EQ(sparse.un_lock_gun, 10) << "every player has the lowest gun";
  EXPECT_FALSE(sparse.running_game_server);
  EXPECT_EQ(sparse.guild_id, 0);
  EXPECT_EQ(sparse.rank_reward_gold, 0);
  EXPECT_FALSE(sparse.is_businessman);

  // Extras that cannot be parsed do not stop the sign-in: the gun falls back to the table's 10,
  // and the currency, which is a field of the reply itself, still arrives.
  const GamePlayer unreadable = SignIn("not json");
  EXPECT_EQ(unreadable.un_lock_gun, 10);
  EXPECT_EQ(unreadable.currency, 500);
}

TEST_F(Profile, WithoutAGunTableTheGunsStartAtTheServersOrAtNothing) {
  // With no table the floor is 0: a missing value gives 0, -5 is raised to 0, and 50 is kept.
  EXPECT_EQ(SignIn("{}").un_lock_gun, 0);
  EXPECT_EQ(SignIn(R"({"max_gun_value": -5})").un_lock_gun, 0);
  EXPECT_EQ(SignIn(R"({"max_gun_value": 50})").un_lock_gun, 50);
}

TEST_F(Profile, ItemsAreKeptOneEntryAKeyAndAnUnknownOneCountsNothing) {
  // Three entries but two keys, {5, 1} and {5, 2}: a key is the id and the sub id together.
  GamePlayer player = SignIn("{}", {{.item_id = 5, .item_sub_id = 1, .item_count = 3},
                                    {.item_id = 5, .item_sub_id = 2, .item_count = 4},
                                    {.item_id = 5, .item_sub_id = 1, .item_count = 6}});
  ASSERT_EQ(player.item_list.size(), 2u);
  EXPECT_EQ(player.ItemCount({5, 1}), 6) << "the later entry of a key replaces the earlier";
  EXPECT_EQ(player.ItemCount({5, 2}), 4);
  EXPECT_EQ(player.ItemCount({5, 3}), 0);
  EXPECT_EQ(player.GetItem(6, 1), nullptr);

  int changes = 0;
  Bus().AddListener(msg_type::CLIENT_PLAYER_ITEM_CHANGED, listener_, [&](const Message&) { ++changes; });
  // A merge, not a replacement of the list: {5, 2} falls from 4 to 0, {8, 0} is added, and {5, 1},
  // not named here, keeps its 6.
  player.SetItem(
      {{.item_id = 5, .item_sub_id = 2, .item_count = 0}, {.item_id = 8, .item_sub_id = 0, .item_count = 1}});
  EXPECT_EQ(changes, 2) << "one event an item";
  EXPECT_EQ(player.item_list.size(), 3u) << "an entry stays at 0";
  EXPECT_EQ(player.ItemCount({5, 2}), 0);
  EXPECT_EQ(player.ItemCount({8, 0}), 1);
  EXPECT_EQ(player.ItemCount({5, 1}), 6);
}

TEST_F(Profile, ABalanceChangeTellsItsValuesAndNoChangeTellsNothing) {
  GamePlayer player = SignIn("{}");
  // Both ways of leaving the balance alone: a delta of 0, and a set to the 500 it already holds.
  player.DeltaCurrency(0);
  player.SetCurrency(500);
  EXPECT_TRUE(gold_.empty());

  player.DeltaCurrency(-200, kReasonShownByRoom);
  player.SetCurrency(1'000);
  ASSERT_EQ(gold_.size(), 2u);
  EXPECT_EQ(gold_[0].OldValue, 500);
  EXPECT_EQ(gold_[0].NewValue, 300);
  EXPECT_EQ(gold_[0].Delta, -200);
  EXPECT_EQ(gold_[0].Reason, kReasonShownByRoom);
  EXPECT_EQ(gold_[1].OldValue, 300);
  EXPECT_EQ(gold_[1].NewValue, 1'000);
  EXPECT_FALSE(gold_[1].Delta) << "a value set tells no delta";
  EXPECT_EQ(player.currency, 1'000);

  // Amounts from outside wrap round rather than overflow.
  player.SetCurrency(kMax);
  player.DeltaCurrency(1);
  EXPECT_EQ(player.currency, kMin);
}

TEST_F(Profile, TheServersBalancesAreReachedByTheirDifferences) {
  GamePlayer player = SignIn("{}");
  // Written straight into the field, so no event comes of it. A point is 10'000 units with the
  // rest dropped: 25'000 reads as 2 and, later, 45'000 as 4.
  player.integral = 25'000;  // 2 points
  player.SyncResource(15, 500, 25'000);
  EXPECT_TRUE(gold_.empty());
  EXPECT_TRUE(integral_.empty()) << "an integral that did not move tells nothing";
  ASSERT_EQ(diamonds_.size(), 1u);
  EXPECT_EQ(diamonds_[0].Delta, -5);
  EXPECT_EQ(player.diamond, 15);

  // From 500 to kMin the true difference does not fit in 64 bits. It wraps to kMax - 499, and
  // adding that to 500 wraps once more and lands on kMin.
  player.SyncResource(15, kMin, 45'000);
  ASSERT_EQ(gold_.size(), 1u);
  EXPECT_EQ(player.currency, kMin);
  EXPECT_EQ(gold_[0].Delta, kMax - 499) << "the difference wraps round as the sum does";
  ASSERT_EQ(integral_.size(), 1u);
  EXPECT_EQ(integral_[0].OldValue, 2) << "in whole points";
  EXPECT_EQ(integral_[0].NewValue, 4);
  EXPECT_EQ(player.integral, 45'000);
}

TEST_F(Profile, ANameAGuildAndAVipLevelTellOnlyWhatChanged) {
  GamePlayer player = SignIn("{}");
  player.SetNickName("阿珊");
  EXPECT_EQ(player.is_change_name, 0) << "the same name is no renaming";
  EXPECT_EQ(renamed_, 0);
  player.SetNickName("小鱼");
  EXPECT_EQ(player.is_change_name, 1);
  EXPECT_EQ(renamed_, 1);

  // The player starts with guild 0, so the first call changes nothing, the second raises the one
  // event, and the third repeats the 7.
  player.SetGuildId(0);
  player.SetGuildId(7);
  player.SetGuildId(7);
  EXPECT_EQ(guilds_, std::vector<int32_t>{7});

  player.SetVipLevel(0, 50);
  player.SetVipLevel(1, 0);
  ASSERT_EQ(vip_.size(), 2u) << "the experience alone is told too";
  EXPECT_FALSE(vip_[0].VIPLevelChange);
  EXPECT_EQ(vip_[0].VIPLevelExp, 50);
  EXPECT_TRUE(vip_[1].VIPLevelChange);
  EXPECT_EQ(player.vip_level, 1);
  EXPECT_EQ(player.vip_level_exp, 0);
}

TEST_F(Profile, TheLevelsExperienceAndTheHitRateAreKeptAndTold) {
  GamePlayer player = SignIn("{}");
  int told = 0;
  // Both listeners share one counter, so the 2 at the end is the sum of both setters' events.
  Bus().AddListener(msg_type::CLIENT_PLAYER_LEVELEXP, listener_, [&](const Message&) { ++told; });
  Bus().AddListener(msg_type::ROOM_MUILTIPLE_HIT_CHANGE, listener_, [&](const Message&) { ++told; });
  player.SetLevelExp(120);
  player.SetMultipleHitRate(3);
  EXPECT_EQ(player.level_exp, 120);
  EXPECT_EQ(player.multiple_hit, 3);
  EXPECT_EQ(told, 2);
}

TEST_F(Profile, TheLasersEnergyStopsAtZero) {
  GamePlayer player = SignIn("{}");
  player.DeltaLaserEnergy(0);
  EXPECT_EQ(laser_, 0);
  player.DeltaLaserEnergy(30);
  player.DeltaLaserEnergy(-31);
  EXPECT_EQ(player.laser_gun_energy, 0);
  player.DeltaLaserEnergy(kMax);
  player.DeltaLaserEnergy(1);  // wraps round below 0, and stops there
  EXPECT_EQ(player.laser_gun_energy, 0);
  // One event for each of the deltas 30, -31, kMax and 1, even where the energy was stopped at 0;
  // the delta of 0 raised none.
  EXPECT_EQ(laser_, 4);
}

}  // namespace
}  // namespace coral
