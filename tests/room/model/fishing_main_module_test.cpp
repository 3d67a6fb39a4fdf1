/*
 * Plays the server to the fishing hall's module: a test calls the module or puts a reply on the
 * message bus, then reads what came of it. The effects are seen in three places: the module's own
 * fields, the player's profile, and the record of requests, toasts and opened screens that the
 * room fixture keeps in outside_. Events the module sends are counted by listeners on the same
 * bus. A reply with a body stands for an answer, refused or not by its error code, and one with
 * empty content for an answer lost with the connection. Time moves only as the tests advance the
 * fixture's clock, which lets them check the edges of the ranking's one-minute cache.
 */
#include "room/model/fishing_main_module.h"

#include <gtest/gtest.h>

#include <functional>

#include "account/events/rank_events.h"
#include "account/events/site_events.h"
#include "account/events/welfare_events.h"
#include "account/requests/gate_requests.h"
#include "content/tables/item_table.h"
#include "framework/core/message_center.h"
#include "framework/core/ui_types/free_match_ui.h"
#include "framework/core/ui_types/reward_match_ui.h"
#include "framework/ui/player_events.h"
#include "framework/ui/profile_events.h"
#include "net/net_events.h"
#include "net/protocol/platform/item_info.h"
#include "net/protocol/room/fishing_hall.h"
#include "net/protocol/room/seat.h"
#include "net/protocol/shared_message.h"
#include "room/model/room_events.h"
#include "room/model/wheel_events.h"
#include "tests/room/model/room_fixture.h"
#include "tests/room/model/room_watchers.h"
#include "tests/support/test_log.h"

namespace coral::test {
namespace {

// The two items the forge's item steps ask for, each named by id and sub id. Only the first gets a
// row in the item table below, as its name is needed for a toast.
constexpr ItemKey kCrystal{5, 1};
constexpr ItemKey kEssence{5, 2};

// The fishing hall's module on its own, with a four-step forge ladder: two diamond steps, then two item steps.
class HallModuleTest : public RoomTest {
 protected:
  // The small tables are put in place before the module loads, so it starts on the ladder the
  // tests count on.
  HallModuleTest() {
    LoadTables();
    // This name turns up in the toasts of a failed forge that gives crystals back.
    TItemHelper::LoadData({TItem{.Id = kCrystal.id, .SubId = kCrystal.sub_id, .Name = "锻造水晶"}});
    // A row holds the price of reaching its own gun, not of leaving it: going from gun 10 to 20
    // costs the 5 diamonds written in row 2. The rows with UpgradeJudge 1 are priced in items, and
    // row 3 needs two kinds at once.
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
    // Each refresh is kept as a pair of the hall's dot and the room's dot, in the order sent, so a
    // test can look at the last one or at how many came.
    Bus().AddListener(msg_type::CLIENT_REDDOT_FORGE_REFRESH, watcher_, [this](const Message& message) {
      dots_.emplace_back(message["hall"].AsBool(), message["fish"].AsBool());
    });
    Bus().AddListener(msg_type::CLIENT_PLAYER_FORGE, watcher_, [this](const Message&) { ++forged_; });
  }
  // The listeners' callbacks use this object, so they are taken off the bus before it goes. The
  // module is released last, and since hall_ may have been replaced, it is whichever one stands
  // then.
  ~HallModuleTest() override {
    Bus().RemoveListeners(watcher_);
    hall_->Release();
  }

  // Wraps the reply as the message's content. A lost reply cannot be made this way; tests send the
  // event with empty content for that.
  template <class T>
  void Deliver(std::string_view event, T reply) {
    Bus().SendMessage(event, {}, SharedMessage(std::move(reply)).ToValue());
  }
  GamePlayer& Profile() { return *outside_->profile; }
  // Sets an item's count and does not add to it, so a case may lower what the one before it held.
  // The other items stay as they are, which lets a test hold crystals and essence by two calls.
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

  // Shared and replaceable: one test releases it and loads a second module over another ladder.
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
  // Gun 10 is step 1, so the price looked at is step 2's 5 diamonds: 4 are too few, 5 just enough.
  // Gun 20 looks at step 3, where 3 crystals and 1 essence are both needed and plenty of diamonds
  // does not help. Gun 100 has no next step, so no wealth lights anything.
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
    // The cases share one profile, so each sets the gun, the diamonds and both items, leaving
    // nothing over from the case before.
    Profile().SetUnLockGun(c.gun, 0);
    Profile().diamond = c.diamonds;
    Hold(kCrystal, c.crystals);
    Hold(kEssence, c.essence);
    EXPECT_EQ(Dots(), c.dots);
  }
}

TEST_F(HallModuleTest, TheDotsAreCheckedAgainWhenDiamondsOrItemsChange) {
  Profile().SetUnLockGun(20, 0);
  // The essence is held before the list is cleared, so the crystals alone complete step 3's price
  // and must set off the check by themselves.
  Hold(kEssence, 1);
  dots_.clear();
  Hold(kCrystal, 3);
  ASSERT_FALSE(dots_.empty());
  // The last refresh is what counts here; how many a change sends is left open.
  EXPECT_EQ(dots_.back(), std::pair(true, true));
  // Back on gun 10 the next step is priced in diamonds, and the 5 added below are enough for it.
  // It lights the room's dot and not the hall's.
  Profile().SetUnLockGun(10, 0);
  dots_.clear();
  Profile().DeltaDiamond(5, 0);
  ASSERT_FALSE(dots_.empty());
  EXPECT_EQ(dots_.back(), std::pair(false, true));
}

TEST_F(HallModuleTest, AForgeLadderThatDoesNotKnowTheGunIsLoggedAndLightsNothing) {
  // The expected error is announced before the call that logs it.
  ExpectError("没有炮值");
  // A gun of 30 lies between the ladder's 20 and 50 and matches no row. It must not be rounded to
  // a neighbour, and 1,000 diamonds rule out poverty as the reason for the dark dots.
  Profile().SetUnLockGun(30, 0);
  Profile().diamond = 1'000;
  EXPECT_EQ(Dots(), std::pair(false, false));

  ExpectError("缺少第3级");
  // The ladder jumps from step 2 to step 4. Gun 20 is step 2 and needs step 3, so the gap has to
  // be logged and step 4 must not be taken in its place.
  TFishGunForgeHelper::LoadData({TFishGunForge{.Id = 1, .GunValue = 10}, TFishGunForge{.Id = 2, .GunValue = 20},
                                 TFishGunForge{.Id = 4, .GunValue = 100}});
  // The old module is released before its successor loads over the new ladder; the fixture's
  // destructor then releases the new one.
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
  // With plenty of diamonds, the dark dots can only come from the empty table.
  Profile().diamond = 1'000;
  EXPECT_EQ(Dots(), std::pair(false, false));
}

TEST_F(HallModuleTest, ForgeReplies) {
  hall_->SendForge(1);
  EXPECT_EQ(outside_->sent, std::vector<std::string>{"forge 1"});

  // Error 1 is a forge that was tried and failed, and it may give crystals back. The same reply
  // goes out with 3, 1 and 0 of them: the toast names the item and the number, and with 0 it
  // leaves that part out.
  kxproto::CLFMGunForgeAck failed{};
  failed.errcode = 1;
  failed.crystal_id = kCrystal.id;
  failed.crystal_sub_id = kCrystal.sub_id;
  failed.crystal_count = 3;
  Deliver(msg_type::NET_FORGE, failed);
  failed.crystal_count = 1;
  Deliver(msg_type::NET_FORGE, failed);
  failed.crystal_count = 0;
  Deliver(msg_type::NET_FORGE, failed);
  EXPECT_EQ(hall_->forge_errcode, 1);

  kxproto::CLFMGunForgeAck refused{};
  // Any other error is a plain refusal, which shows the general error text and not the failed
  // forge's.
  refused.errcode = 4;
  Deliver(msg_type::NET_FORGE, refused);
  EXPECT_EQ(hall_->forge_errcode, 4);
  // Neither the failures nor the refusal touched the gun.
  EXPECT_EQ(Profile().un_lock_gun, 0);

  Profile().diamond = 10;
  std::vector<int64_t> unlocks;
  Object unlock_watcher;
  // The event's delta is the price of the new gun. The reply names its costs separately, so a
  // delta other than 0 would charge the player twice.
  Bus().AddListener<UnlockGunChanged>(unlock_watcher,
                                      [&](const UnlockGunChanged& event) { unlocks.push_back(event.Delta); });
  kxproto::CLFMGunForgeAck forged{};
  forged.max_gun_value = 50;
  // The deltas are signed and added to what the profile holds: 10 diamonds less 5 leave 5, and
  // 2,000 gold brings the 10,000 the profile starts with to 12,000.
  forged.diamond_delta = -5;
  forged.currency_delta = 2'000;
  Deliver(msg_type::NET_FORGE, forged);
  EXPECT_EQ(hall_->forge_errcode, 0);
  EXPECT_EQ(Profile().un_lock_gun, 50);
  // The forge's new gun costs nothing beside the diamonds and gold it names.
  EXPECT_EQ(unlocks, std::vector<int64_t>{0});
  // The callback writes to a local list, so it is taken off before that list goes.
  Bus().RemoveListeners(unlock_watcher);
  EXPECT_EQ(Profile().diamond, 5);
  EXPECT_EQ(Profile().currency, 12'000);

  // One toast for each of the five replies, in the order they were delivered.
  EXPECT_EQ(outside_->toasts, (std::vector<std::string>{"锻造失败,返还锻造水晶*3", "锻造失败,返还锻造水晶*1",
                                                        "锻造失败", "error", "锻造成功"}));
  // Three failures, a refusal and a success: the screen is told of every answer, not just of a
  // good one.
  EXPECT_EQ(forged_, 5);
  // A reply lost with the connection changes nothing.
  Bus().SendMessage(msg_type::NET_FORGE, {}, {});
  EXPECT_EQ(forged_, 5);
  EXPECT_EQ(hall_->forge_errcode, 0);
}

// Builds a ranking with the figures the tests look for. Its two sections cover place 1 alone and
// places 2 to 10, and the length field has to agree with the array. The reply is given no match
// type, so the module has to know by itself which match it belongs to.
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
  // Type 2 is the reward match and type 1 the free one, as the screens they open show.
  hall_->match_type = 2;
  hall_->SendMatchRank();
  Deliver(msg_type::NET_MATCHRANK, Ranking(300, "海王"));
  EXPECT_EQ(outside_->sent, std::vector<std::string>{"match rank 2"});
  // The screen opens when the ranking arrives.
  EXPECT_EQ(outside_->opened, std::vector{enum_ui_type::RewardMatchUI});
  EXPECT_EQ(hall_->reward_my_day_integral, 300);
  EXPECT_EQ(hall_->reward_my_day_rank, 7);
  EXPECT_EQ(hall_->reward_my_week_integral, 900);
  EXPECT_EQ(hall_->top_week_integral, 5'000);
  EXPECT_EQ(hall_->top_week_nickname, "海王");
  EXPECT_EQ(hall_->top_week_user_id, 42);
  // The reward match's ranking must not spill into the free match's fields.
  EXPECT_EQ(hall_->free_my_day_integral, 0);
  ASSERT_EQ(hall_->GetMatchRankInfo().size(), 2u);
  EXPECT_EQ(hall_->GetMatchRankInfo()[0].nickname, "头名");

  // Thirty seconds on, from the cache; a minute on, asked for again.
  clock_.Advance(30);
  // At 30 seconds nothing new is sent, yet the screen opens a second time from the kept ranking.
  hall_->SendMatchRank();
  EXPECT_EQ(outside_->sent.size(), 1u);
  EXPECT_EQ(outside_->opened.size(), 2u);
  clock_.Advance(30);
  // Now exactly 60 seconds old, the ranking no longer counts as fresh and is asked for again.
  hall_->SendMatchRank();
  EXPECT_EQ(outside_->sent.back(), "match rank 2");
  EXPECT_EQ(outside_->sent.size(), 2u);

  // Another match has its own ranking and its own fields.
  hall_->match_type = 1;
  // The kept rankings are separate for each match type, so switching the type shows nothing until
  // that match's own answer has come.
  EXPECT_TRUE(hall_->GetMatchRankInfo().empty());
  hall_->SendMatchRank();
  EXPECT_EQ(outside_->sent.back(), "match rank 1");
  Deliver(msg_type::NET_MATCHRANK, Ranking(120, "别人"));
  EXPECT_EQ(hall_->free_my_day_integral, 120);
  EXPECT_EQ(hall_->free_my_day_rank, 7);
  // The top of the week belongs to the reward match; the free match's answer names another leader,
  // who must not replace it.
  EXPECT_EQ(hall_->top_week_nickname, "海王");
  EXPECT_EQ(outside_->opened.back(), enum_ui_type::FreeMatchUI);
}

// The minute counts from the ranking's arrival, however long the client ran before it; a ranking fresh in the cache
// opens its match's screen again.
TEST_F(HallModuleTest, ARankingIsFreshForAMinuteFromItsArrival) {
  // The client has already run 45 seconds when the ranking arrives. If the minute were counted
  // from the start, it would be stale 15 seconds later.
  clock_.Advance(45);
  hall_->match_type = 1;
  // Delivered without a request before it, so the match type standing at this moment decides where
  // the ranking is kept.
  Deliver(msg_type::NET_MATCHRANK, Ranking(120, ""));
  // The edge from both sides: at 59.9 seconds the ranking is still fresh, and the tenth of a
  // second below makes it 60 and stale.
  clock_.Advance(59.9);
  hall_->SendMatchRank();
  EXPECT_TRUE(outside_->sent.empty());
  EXPECT_EQ(outside_->opened, (std::vector{enum_ui_type::FreeMatchUI, enum_ui_type::FreeMatchUI}));
  clock_.Advance(0.1);
  hall_->SendMatchRank();
  EXPECT_EQ(outside_->sent, std::vector<std::string>{"match rank 1"});
}

TEST_F(HallModuleTest, ARankingIsNotKeptForeverWhenTheDateIsSetBack) {
  hall_->match_type = 1;
  Deliver(msg_type::NET_MATCHRANK, Ranking(120, ""));
  // The date goes back a whole day, 86,400,000 ms, after the ranking has come. An age taken from
  // the date would now be negative and would stay below a minute for about a day, so the age must
  // come from time that a change of date does not move.
  clock_.SetUnixMs(kStartMs - 86'400'000);
  clock_.Advance(61);
  hall_->SendMatchRank();
  EXPECT_EQ(outside_->sent, std::vector<std::string>{"match rank 1"});
}

// The site's replies: an entry to the fishing site asks for the room it was asked with, an exit from it leads back
// to the hall and leaves the game group; a refusal shows why, another site's reply and one lost with the connection
// do nothing, and an exit that a refused room asked for waits for nothing.
TEST_F(HallModuleTest, TheSitesRepliesLeadIntoTheRoomAndBackToTheHall) {
  // The room's config id is not part of the request event; it is the first number of the "enter 4
  // 5 2 77" expected below, before the room, the seat and the password.
  Sys().room_config_id = 4;
  // The answer itself holds nothing but an error code, so the room, seat and password have to be
  // read from the request that is sent along with it.
  const auto enter = [](int32_t site, int32_t error) {
    Bus().Send(EnterSiteAsked{.SiteId = site, .RoomId = 5, .SeatId = 2, .Password = 77}, {},
               SharedMessage(kxproto::CLFMEnterSiteAck{.errcode = static_cast<int8_t>(error)}).ToValue());
  };
  // The reason travels in the request as well and decides what a good exit leads to.
  const auto exit = [](int32_t site, int32_t reason, int32_t error) {
    Bus().Send(ExitSiteAsked{.SiteId = site, .Reason = reason}, {},
               SharedMessage(kxproto::CLFMExitSiteAck{.errcode = static_cast<int8_t>(error)}).ToValue());
  };
  // Reason 1 marks the exit that follows a refused room: it sends nothing and shows nothing, even
  // when the exit itself is refused. Reasons 0 and 2 both lead to the hall and out of the group.
  // Errors are tried above and below 0, since either sign is a refusal.
  const struct {
    const char* name;
    std::function<void()> reply;
    std::vector<std::string> sent;
    size_t toasts;
  } cases[] = {
      {"entered", [&] { enter(kFishingSiteId, 0); }, {"enter 4 5 2 77"}, 0},
      {"entry refused", [&] { enter(kFishingSiteId, 3); }, {}, 1},
      {"entry refused below 0", [&] { enter(kFishingSiteId, -1); }, {}, 1},
      {"another site entered", [&] { enter(kFishingSiteId + 1, 0); }, {}, 0},
      {"entry lost", [&] { Bus().Send(EnterSiteAsked{.SiteId = kFishingSiteId}); }, {}, 0},
      {"left", [&] { exit(kFishingSiteId, 0, 0); }, {"hall", "quit group 1"}, 0},
      {"left for a reason of 2", [&] { exit(kFishingSiteId, 2, 0); }, {"hall", "quit group 1"}, 0},
      {"left after a refused room", [&] { exit(kFishingSiteId, 1, 0); }, {}, 0},
      {"a refused exit after a refused room", [&] { exit(kFishingSiteId, 1, 3); }, {}, 0},
      {"exit refused", [&] { exit(kFishingSiteId, 0, 3); }, {}, 1},
      {"exit refused below 0", [&] { exit(kFishingSiteId, 0, -1); }, {}, 1},
      {"another site left", [&] { exit(kFishingSiteId + 1, 0, 0); }, {}, 0},
      {"exit lost", [&] { Bus().Send(ExitSiteAsked{.SiteId = kFishingSiteId}); }, {}, 0},
  };
  for (const auto& c : cases) {
    // The fixture's record runs on through the whole test, so it is emptied before each case.
    outside_->sent.clear();
    outside_->toasts.clear();
    c.reply();
    EXPECT_EQ(outside_->sent, c.sent) << c.name;
    EXPECT_EQ(outside_->toasts.size(), c.toasts) << c.name;
  }
  // A released module has to be off the bus: the same replies that led into the room and to the
  // hall now send nothing.
  hall_->Release();
  enter(kFishingSiteId, 0);
  exit(kFishingSiteId, 0, 0);
  EXPECT_TRUE(outside_->sent.empty());
}

// The server's welcome sets the profile's guns and multiple hit, with a new gun that cost nothing, and the bonus pool,
// which is told when it changes and only then.
TEST_F(HallModuleTest, TheWelcomeSetsTheGunsAndThePoolIsToldWhenItChanges) {
  std::vector<int64_t> unlocks;
  Bus().AddListener<UnlockGunChanged>(watcher_, [&](const UnlockGunChanged& event) { unlocks.push_back(event.Delta); });
  // A welcome lost with the connection comes first. The single entry expected in the list below
  // shows that it announced no gun.
  Bus().SendMessage(msg_type::NET_ENTERSERVER_NTF, {}, {});
  Deliver(msg_type::NET_ENTERSERVER_NTF,
          kxproto::CLFMEnterServerNtf{
              .gun_id = 3, .max_gun_value = 200, .bonus_pool = 700, .bonus_count = 2, .multiple_hit = 4});
  EXPECT_EQ(Profile().un_lock_gun, 200);
  EXPECT_EQ(unlocks, std::vector<int64_t>{0});
  EXPECT_EQ(Profile().gun_id, 3);
  EXPECT_EQ(Profile().multiple_hit, 4);
  EXPECT_EQ(hall_->BonusPoolGold(), 700);
  EXPECT_EQ(hall_->BonusCountFish(), 2);

  // Counting starts after the welcome, so the pool it set is not included.
  EventCount changed(msg_type::ROOM_BONUS_POOL_CHANGED);
  // The first row repeats the welcome's 700 and 2 and so must stay silent. After that, a change of
  // the gold alone, of the fish alone or of both is told once, and a repeat is not.
  const struct {
    int64_t gold;
    int32_t fish;
    bool told;
  } changes[] = {{700, 2, false}, {800, 2, true}, {800, 2, false}, {800, 3, true}, {900, 4, true}};
  for (const auto& c : changes) {
    const int before = changed.count;
    hall_->BonusPoolChange(c.gold, c.fish);
    EXPECT_EQ(changed.count - before, c.told ? 1 : 0) << c.gold << " " << c.fish;
    EXPECT_EQ(hall_->BonusPoolGold(), c.gold);
    EXPECT_EQ(hall_->BonusCountFish(), c.fish);
  }
}

// The bonus wheel's prize: diamonds (item 0/1) and gold (0/2) reach the profile, any other prize is only kept; the
// pool is emptied and told, and the wheel's answer is told. A refusal shows why and a lost reply does nothing.
TEST_F(HallModuleTest, TheBonusWheelsPrizeReachesTheProfileAndEmptiesThePool) {
  // A gun on the forge's ladder, whose dots the diamonds light or not.
  Profile().un_lock_gun = 10;
  EventCount answered(msg_type::ROOM_BONUS_WHEEL_ACK);
  EventCount changed(msg_type::ROOM_BONUS_POOL_CHANGED);
  // Both halves of the item's key have to match: 0/3 has the right id and the wrong sub id, while
  // 1/1 and -1/2 have it the other way round. None of those may pay anything into the profile.
  const struct {
    int32_t id;
    int32_t sub_id;
    int64_t diamonds;
    int64_t gold;
  } cases[] = {{0, 1, 30, 0}, {0, 2, 0, 30}, {0, 0, 0, 0}, {0, 3, 0, 0}, {1, 1, 0, 0}, {-1, 2, 0, 0}};
  for (const auto& c : cases) {
    // The pool is filled again for each prize, as the prize before it has left it empty and
    // emptying it once more would show nothing.
    hall_->BonusPoolChange(500, 3);
    // The profile adds up over the cases, so each is judged by the difference it makes.
    const int64_t diamonds = Profile().diamond;
    const int64_t gold = Profile().currency;
    Deliver(msg_type::NET_BONUSWHEEL_ACK,
            kxproto::CLFRBonusWheelAck{.item = {.item_id = c.id, .item_sub_id = c.sub_id, .item_count = 30}});
    EXPECT_EQ(Profile().diamond - diamonds, c.diamonds) << c.id << "/" << c.sub_id;
    EXPECT_EQ(Profile().currency - gold, c.gold) << c.id << "/" << c.sub_id;
    // Kept for every prize, also for those that pay nothing into the profile.
    EXPECT_EQ(hall_->GetBonusItem().ItemID, c.id);
    EXPECT_EQ(hall_->GetBonusItem().ItemSubID, c.sub_id);
    EXPECT_EQ(hall_->BonusPoolGold(), 0);
    EXPECT_EQ(hall_->BonusCountFish(), 0);
  }
  EXPECT_EQ(answered.count, 6);
  // Each of the six rounds changes the pool twice, once when it is filled and once when the prize
  // empties it.
  EXPECT_EQ(changed.count, 12);
  hall_->BonusPoolChange(500, 3);
  Deliver(msg_type::NET_BONUSWHEEL_ACK, kxproto::CLFRBonusWheelAck{.errcode = 2});
  Bus().SendMessage(msg_type::NET_BONUSWHEEL_ACK, {}, {});
  EXPECT_EQ(outside_->toasts, std::vector<std::string>{"error"});
  // Neither the refusal nor the lost reply may empty the pool, and neither is told as an answer.
  EXPECT_EQ(hall_->BonusPoolGold(), 500);
  EXPECT_EQ(answered.count, 6);
}

// The rooms' counts: the summary and a page of rooms are asked for and kept as they come; a refused or lost page reads
// as empty rooms without passwords. Each answer is told.
TEST_F(HallModuleTest, TheRoomsCountsAreKeptAsTheyCome) {
  // The module's calls only ask; the counts change when the answers below arrive.
  hall_->SendRoomUserCountSummaryReq();
  hall_->SendRoomUserCountDetailReq(3, 10, 20);
  EXPECT_EQ(outside_->sent, (std::vector<std::string>{"room counts", "room page 3 10 20"}));
  EventCount summaries(msg_type::CLIENT_ROOM_USERCOUNT_SUMMARY_ACK);
  EventCount pages(msg_type::CLIENT_ROOM_USERCOUNT_DETAIL_ACK);
  Deliver(msg_type::NET_ROOM_USERCOUNT_SUMMARY_ACK,
          kxproto::CLFMRoomUserCountSummaryAck{.info_len = 1, .info_array = {{.config_id = 3, .total_count = 42}}});
  ASSERT_EQ(hall_->GetRoomUserSummary().size(), 1u);
  EXPECT_EQ(hall_->GetRoomUserSummary()[0].total_count, 42);
  // The good page comes first, so that the refused one after it has something to clear: old counts
  // must not stay on show as if they were the new page's.
  const struct {
    const char* name;
    int8_t error;
    bool lost;
    std::vector<int8_t> amounts;
    std::vector<int8_t> passwords;
  } cases[] = {
      {"a page", 0, false, {1, 4}, {0, 1}},
      {"a refused page", 2, false, {}, {}},
      {"a page refused below 0", -1, false, {}, {}},
      {"a lost page", 0, true, {}, {}},
  };
  for (const auto& c : cases) {
    if (c.lost) {
      Bus().SendMessage(msg_type::NET_ROOM_USERCOUNT_DETAIL_ACK, {}, {});
    } else {
      // The refused pages carry the same counts and passwords as the good one. That they read as
      // empty is therefore owed to the error code and not to an empty body.
      Deliver(msg_type::NET_ROOM_USERCOUNT_DETAIL_ACK,
              kxproto::CLFMRoomUserCountDetailAck{
                  .errcode = c.error, .amount_len = 2, .amount_array = {1, 4}, .password_exist = {0, 1}});
    }
    EXPECT_EQ(hall_->GetRoomUserDetail(), c.amounts) << c.name;
    EXPECT_EQ(hall_->GetRoomPasswordStatus(), c.passwords) << c.name;
  }
  EXPECT_EQ(summaries.count, 1);
  // All four pages are told, the refused and the lost ones too, so a screen waiting for its page
  // is not left waiting.
  EXPECT_EQ(pages.count, 4);
}

}  // namespace
}  // namespace coral::test
