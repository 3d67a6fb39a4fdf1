#include "room/model/fishing_main_module.h"

#include <gtest/gtest.h>

#include "account/events/rank_events.h"
#include "account/events/welfare_events.h"
#include "content/tables/item_table.h"
#include "framework/core/message_center.h"
#include "framework/core/ui_types/free_match_ui.h"
#include "framework/core/ui_types/reward_match_ui.h"
#include "framework/ui/player_events.h"
#include "net/protocol/platform/item_info.h"
#include "net/protocol/room/fishing_hall.h"
#include "net/protocol/shared_message.h"
#include "tests/room/model/room_fixture.h"
#include "tests/support/test_log.h"

namespace coral::test {
namespace {

constexpr ItemKey kCrystal{5, 1};
constexpr ItemKey kEssence{5, 2};

// The fishing hall's module on its own, with a four-step forge ladder: two diamond steps, then two item steps.
class HallModuleTest : public RoomTest {
 protected:
  HallModuleTest() {
    LoadTables();
    TItemHelper::LoadData({TItem{.Id = kCrystal.id, .SubId = kCrystal.sub_id, .Name = "锻造水晶"}});
    TFishGunForgeHelper::LoadData({
        TFishGunForge{.Id = 1, .GunValue = 10},
        TFishGunForge{.Id = 2, .GunValue = 20, .DiamondNeed = 5},
        TFishGunForge{.Id = 3,
                      .GunValue = 50,
                      .ItemNeed = {ItemInfo::Of(kCrystal, 3), ItemInfo::Of(kEssence, 1)},
                      .UpgradeJudge = 1},
        TFishGunForge{.Id = 4, .GunValue = 100, .ItemNeed = {ItemInfo::Of(kCrystal, 9)}, .UpgradeJudge = 1},
    });
    hall_->SetAutoRegister(false);
    hall_->Load();
    Bus().AddListener(msg_type::CLIENT_REDDOT_FORGE_REFRESH, watcher_, [this](const Message& message) {
      dots_.emplace_back(message["hall"].AsBool(), message["fish"].AsBool());
    });
    Bus().AddListener(msg_type::CLIENT_PLAYER_FORGE, watcher_, [this](const Message&) { ++forged_; });
  }
  ~HallModuleTest() override {
    Bus().RemoveListeners(watcher_);
    hall_->Release();
  }

  template <class T>
  void Deliver(std::string_view event, T reply) {
    Bus().SendMessage(event, {}, SharedMessage(std::move(reply)).ToValue());
  }
  GamePlayer& Profile() { return *outside_->profile; }
  void Hold(ItemKey item, int64_t count) {
    kxproto::CLPFItemInfo held{};
    held.item_id = item.id;
    held.item_sub_id = item.sub_id;
    held.item_count = count;
    Profile().SetItem({held});
  }
  std::pair<bool, bool> Dots() {
    dots_.clear();
    hall_->CheckGunForgeCondition();
    EXPECT_EQ(dots_.size(), 1u);
    return dots_.empty() ? std::pair(true, true) : dots_.back();
  }

  std::shared_ptr<FishingMainModule> hall_ = std::make_shared<FishingMainModule>();
  Object watcher_;
  std::vector<std::pair<bool, bool>> dots_;
  int forged_ = 0;
};

TEST_F(HallModuleTest, TheForgeDotsFollowTheNextLevelsNeed) {
  struct Case {
    int64_t gun;
    int64_t diamonds;
    int64_t crystals, essence;
    std::pair<bool, bool> dots;  // hall, fish
  };
  const Case cases[] = {
      {10, 4, 0, 0, {false, false}},      // a diamond step short of diamonds
      {10, 5, 0, 0, {false, true}},       // a diamond step lights the room's dot only
      {20, 99, 3, 1, {true, true}},       // an item step with all it needs lights both
      {20, 99, 2, 1, {false, false}},     // one crystal short
      {20, 99, 3, 0, {false, false}},     // none of the second item
      {100, 99, 99, 99, {false, false}},  // the top level
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "gun " << c.gun << " crystals " << c.crystals << " essence " << c.essence);
    Profile().SetUnLockGun(c.gun, 0);
    Profile().diamond = c.diamonds;
    Hold(kCrystal, c.crystals);
    Hold(kEssence, c.essence);
    EXPECT_EQ(Dots(), c.dots);
  }
}

TEST_F(HallModuleTest, TheDotsAreCheckedAgainWhenDiamondsOrItemsChange) {
  Profile().SetUnLockGun(20, 0);
  Hold(kEssence, 1);
  dots_.clear();
  Hold(kCrystal, 3);
  ASSERT_FALSE(dots_.empty());
  EXPECT_EQ(dots_.back(), std::pair(true, true));
  Profile().SetUnLockGun(10, 0);
  dots_.clear();
  Profile().DeltaDiamond(5, 0);
  ASSERT_FALSE(dots_.empty());
  EXPECT_EQ(dots_.back(), std::pair(false, true));
}

TEST_F(HallModuleTest, AForgeLadderThatDoesNotKnowTheGunIsLoggedAndLightsNothing) {
  ExpectError("没有炮值");
  Profile().SetUnLockGun(30, 0);
  Profile().diamond = 1'000;
  EXPECT_EQ(Dots(), std::pair(false, false));

  ExpectError("缺少第3级");
  TFishGunForgeHelper::LoadData({TFishGunForge{.Id = 1, .GunValue = 10}, TFishGunForge{.Id = 2, .GunValue = 20},
                                 TFishGunForge{.Id = 4, .GunValue = 100}});
  hall_->Release();
  hall_ = std::make_shared<FishingMainModule>();
  hall_->SetAutoRegister(false);
  hall_->Load();
  Profile().SetUnLockGun(20, 0);
  EXPECT_EQ(Dots(), std::pair(false, false));
}

TEST_F(HallModuleTest, AnEmptyForgeTableIsLoggedAndLightsNothing) {
  ExpectError("锻造表为空");
  TFishGunForgeHelper::LoadData({});
  Profile().SetUnLockGun(10, 0);
  Profile().diamond = 1'000;
  EXPECT_EQ(Dots(), std::pair(false, false));
}

TEST_F(HallModuleTest, ForgeReplies) {
  hall_->SendForge(1);
  EXPECT_EQ(outside_->sent, std::vector<std::string>{"forge 1"});

  kxproto::CLFMGunForgeAck failed{};
  failed.errcode = 1;
  failed.crystal_id = kCrystal.id;
  failed.crystal_sub_id = kCrystal.sub_id;
  failed.crystal_count = 3;
  Deliver(msg_type::NET_FORGE, failed);
  failed.crystal_count = 0;
  Deliver(msg_type::NET_FORGE, failed);
  EXPECT_EQ(hall_->forge_errcode, 1);

  kxproto::CLFMGunForgeAck refused{};
  refused.errcode = 4;
  Deliver(msg_type::NET_FORGE, refused);
  EXPECT_EQ(hall_->forge_errcode, 4);
  EXPECT_EQ(Profile().un_lock_gun, 0);

  Profile().diamond = 10;
  kxproto::CLFMGunForgeAck forged{};
  forged.max_gun_value = 50;
  forged.diamond_delta = -5;
  forged.currency_delta = 2'000;
  Deliver(msg_type::NET_FORGE, forged);
  EXPECT_EQ(hall_->forge_errcode, 0);
  EXPECT_EQ(Profile().un_lock_gun, 50);
  EXPECT_EQ(Profile().diamond, 5);
  EXPECT_EQ(Profile().currency, 12'000);

  EXPECT_EQ(outside_->toasts, (std::vector<std::string>{"锻造失败,返还锻造水晶*3", "锻造失败", "error", "锻造成功"}));
  EXPECT_EQ(forged_, 4);
  // A reply lost with the connection changes nothing.
  Bus().SendMessage(msg_type::NET_FORGE, {}, {});
  EXPECT_EQ(forged_, 4);
  EXPECT_EQ(hall_->forge_errcode, 0);
}

kxproto::CLFMMatchRankAck Ranking(int32_t my_integral, std::string leader) {
  kxproto::CLFMMatchRankAck ack{};
  ack.my_day_integral = my_integral;
  ack.my_day_rank = 7;
  ack.my_week_integral = 900;
  ack.top_week_user_id = 42;
  ack.top_week_nickname = std::move(leader);
  ack.top_week_integral = 5'000;
  ack.rank_section_array.resize(2);
  ack.rank_section_array[0].min_rank = ack.rank_section_array[0].max_rank = 1;
  ack.rank_section_array[0].nickname = "头名";
  ack.rank_section_array[1].min_rank = 2;
  ack.rank_section_array[1].max_rank = 10;
  ack.rank_section_len = 2;
  return ack;
}

TEST_F(HallModuleTest, AMatchRankingIsKeptForAMinute) {
  hall_->match_type = 2;
  hall_->SendMatchRank();
  Deliver(msg_type::NET_MATCHRANK, Ranking(300, "海王"));
  EXPECT_EQ(outside_->sent, std::vector<std::string>{"match rank 2"});
  EXPECT_EQ(outside_->opened, std::vector{enum_ui_type::RewardMatchUI});
  EXPECT_EQ(hall_->reward_my_day_integral, 300);
  EXPECT_EQ(hall_->reward_my_week_integral, 900);
  EXPECT_EQ(hall_->top_week_nickname, "海王");
  EXPECT_EQ(hall_->top_week_user_id, 42);
  EXPECT_EQ(hall_->free_my_day_integral, 0);
  ASSERT_EQ(hall_->GetMatchRankInfo().size(), 2u);
  EXPECT_EQ(hall_->GetMatchRankInfo()[0].nickname, "头名");

  // Thirty seconds on, from the cache; a minute on, asked for again.
  clock_.Advance(30);
  hall_->SendMatchRank();
  EXPECT_EQ(outside_->sent.size(), 1u);
  EXPECT_EQ(outside_->opened.size(), 2u);
  clock_.Advance(30);
  hall_->SendMatchRank();
  EXPECT_EQ(outside_->sent.back(), "match rank 2");
  EXPECT_EQ(outside_->sent.size(), 2u);

  // Another match has its own ranking and its own fields.
  hall_->match_type = 1;
  EXPECT_TRUE(hall_->GetMatchRankInfo().empty());
  hall_->SendMatchRank();
  EXPECT_EQ(outside_->sent.back(), "match rank 1");
  Deliver(msg_type::NET_MATCHRANK, Ranking(120, "别人"));
  EXPECT_EQ(hall_->free_my_day_integral, 120);
  EXPECT_EQ(hall_->free_my_day_rank, 7);
  EXPECT_EQ(hall_->top_week_nickname, "海王");
  EXPECT_EQ(outside_->opened.back(), enum_ui_type::FreeMatchUI);
}

TEST_F(HallModuleTest, ARankingIsNotKeptForeverWhenTheDateIsSetBack) {
  hall_->match_type = 1;
  Deliver(msg_type::NET_MATCHRANK, Ranking(120, ""));
  clock_.SetUnixMs(kStartMs - 86'400'000);
  clock_.Advance(61);
  hall_->SendMatchRank();
  EXPECT_EQ(outside_->sent, std::vector<std::string>{"match rank 1"});
}

}  // namespace
}  // namespace coral::test
