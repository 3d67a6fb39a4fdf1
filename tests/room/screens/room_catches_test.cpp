// Catches in the room as the player sees them, against the sandbox: coins that fly to the seat and are counted as they
// land, a boss's big win and drops, the treasure fish, and coins for a player who has left.
#include <algorithm>
#include <memory>
#include <ostream>

#include "framework/core/ui_types/agate_main_ui.h"
#include "framework/ui/ui_manager.h"
#include "net/protocol/room/entry.h"
#include "room/model/fish_events.h"
#include "room/model/wheel_events.h"
#include "sandbox/features/items.h"
#include "sandbox/roster.h"
#include "tests/room/screens/room_screen_flow.h"

namespace coral {

// Failures name the amounts.
static void PrintTo(const Payout& payout, std::ostream* out) {
  *out << "gold " << payout.gold << ", integral " << payout.integral;
}

namespace test {
namespace {

constexpr int32_t kTreasureFish = 44;
constexpr int32_t kClownfish = 3;

// A caught fish's coins fly to the seat, which counts them only as they land.
TEST_F(RoomScreen, ACatchFliesItsCoinsToTheSeatBeforeTheSeatCountsThem) {
  EnterRoom(1);
  const RoomPlayerPtr self = Room().Playerself();
  struct Catch {
    int64_t gold = 0;
    int64_t seat_before = 0;
    double at = 0;
  };
  std::optional<Catch> caught;
  Object listener;
  Bus().AddListener(msg_type::ROOM_FISH_DESTROY, listener, [&](const Message& message) {
    if (caught || message["Player"].AsShared<RoomPlayer>() != self || message["DeltaGold"].AsInt64() <= 0) return;
    caught = Catch{message["DeltaGold"].AsInt64(), self->currency, 0};
  });
  const Vec2 size = coral::screen::Size();
  Press(Vec2(size.x / 2, size.y * 0.6f));
  Await(
      "a catch",
      [&] {
        AimAtAFish();
        return caught.has_value();
      },
      kCatchTimeout);
  Release();
  const double caught_at = static_cast<double>(TestClock().MonotonicMs()) / 1000;
  EXPECT_EQ(self->currency, caught->seat_before) << "nothing is counted before the coins land";
  EXPECT_GT(CoinsInFlight(), 0u);
  Pass(0.6);
  Screenshot("FishingCommonUI_coins");
  Await("the coins to reach the seat", [&] { return self->currency >= caught->seat_before + caught->gold; });
  EXPECT_GE(static_cast<double>(TestClock().MonotonicMs()) / 1000 - caught_at, ImageCoinEff::kPause)
      << "the coins wait a moment before they fly";
  AwaitEffectsOver();
  ExpectSeatShowsTheServersBalance();
  EXPECT_EQ(Player().currency, Server().Player().gold);
}

// The treasure fish takes the own seat into the treasure game only when there is one to open, and once; without one
// the seat may fire again at once.
TEST_F(RoomScreen, TheTreasureFishOpensTheGameOnlyWhenThereIsOne) {
  EnterRoom(1);
  const RoomPlayerPtr self = Room().Playerself();
  std::vector<std::vector<int8_t>> entered;
  Object listener;
  Bus().AddListener(msg_type::ROOM_TREASURE_GAME_ENTER, listener, [&](const Message& message) {
    entered.push_back(message["TreasureObjArr"].As<std::vector<int8_t>>());
  });
  const auto catch_treasure = [&] {
    Bus().SendMessage(msg_type::ROOM_FISH_DESTROY, {}, {},
                      {{"Fish", std::make_shared<RoomFish>(kNoSuchFishId, kTreasureFish)},
                       {"Player", self},
                       {"DeltaGold", int64_t{0}},
                       {"DeltaIntegral", 0},
                       {"ForceWheel", 0}});
  };
  catch_treasure();
  EXPECT_TRUE(Room().is_enter_treasure);
  Pass(1.2);
  EXPECT_FALSE(Room().is_enter_treasure) << "no treasure game came, so the seat fires again";
  EXPECT_TRUE(entered.empty());

  Room().EnterTreasureGame({1, 2, 3});
  catch_treasure();
  Pass(1.2);
  ASSERT_EQ(entered.size(), 1u);
  EXPECT_EQ(entered[0], (std::vector<int8_t>{1, 2, 3}));
  EXPECT_TRUE(Room().is_enter_treasure);
  // Its foreshow stands over the room for two seconds, and then the game opens in its place.
  EXPECT_TRUE(Shown("AgateForeshowUI(Clone)"));
  Pass(1.6);
  EXPECT_TRUE(Shown("AgateForeshowUI(Clone)"));
  EXPECT_FALSE(IsOpen(enum_ui_type::AgateMainUI));
  Pass(0.5);
  AwaitScreen(enum_ui_type::AgateMainUI);
  EXPECT_FALSE(Shown("AgateForeshowUI(Clone)"));

  catch_treasure();
  Pass(1.2);
  EXPECT_EQ(entered.size(), 1u) << "a catch inside the game enters it again";
}

// A boss catch with drops: the big win pops in the middle, a dropped warhead shows its count, every item flies to the
// seat, and the win is counted when the coins land.
TEST_F(RoomScreen, ABossCatchShowsItsBigWinAndItsDrops) {
  EnterRoom(1);
  const RoomPlayerPtr self = Room().Playerself();
  const int64_t before = self->currency;
  Bus().SendMessage(msg_type::ROOM_FISH_DESTROY, {}, {},
                    {{"Fish", std::make_shared<RoomFish>(kNoSuchFishId, kKillerWhale)},
                     {"Player", self},
                     {"DeltaGold", int64_t{5'000}},
                     {"DeltaIntegral", 0},
                     {"ForceWheel", static_cast<int32_t>(EnumFishEffect::Zillionaire)},
                     {"ItemList", Value::Of(std::vector<ItemInfo>{{1, 6, 2}, {1, 1, 3}})}});
  const auto shown = [&](std::string_view layer, std::string_view name) {
    std::vector<Ref<Node>> found;
    for (const Ref<Node>& child : Find(std::string("FishingCommonUI/") + std::string(layer)).Children()) {
      if (child->ActiveSelf() && child->Name().starts_with(name)) found.push_back(child);
    }
    return found;
  };
  Pass(0.5);
  ASSERT_EQ(shown("up", "fishBossBomb(Clone)").size(), 1u);
  EXPECT_EQ(Text("fishBossBomb(Clone)/count"), "5000");
  ASSERT_EQ(shown("up", "dropBomb(Clone)").size(), 1u);
  EXPECT_EQ(Text("dropBomb(Clone)/count"), "x2");
  const std::vector<Ref<Node>> drops = shown("down", "dropItem(Clone)");
  ASSERT_EQ(drops.size(), 2u);
  EXPECT_EQ(drops[0]->Child("Font").Require<ui::Label>().Text(), "青铜弹头 x2");
  EXPECT_NEAR(drops[1]->LocalPosition().x - drops[0]->LocalPosition().x, 128, 0.5);
  EXPECT_EQ(shown("down", "eff_fishdie(Clone)").size(), 1u) << "a boss flashes as it dies";
  EXPECT_EQ(self->currency, before);
  Screenshot("FishingCommonUI_bigwin");
  AwaitEffectsOver();
  EXPECT_EQ(self->currency, before + 5'000);
  Pass(3);
  EXPECT_TRUE(shown("up", "fishBossBomb(Clone)").empty()) << "the big win has shrunk away";
  EXPECT_TRUE(shown("down", "dropItem(Clone)").empty()) << "the drops have reached the seat";
}

// Fish taken along by a special kill (removed together) fly their coins to the seat from where each swam, and pay
// nothing by themselves; fish removed for another reason fly none. A removal that wins shows its amount, flies its
// coins and pops the biggest win, and pays the win as they land.
TEST_F(RoomScreen, FishTakenAlongFlyTheirCoinsAndARemovalsWinPopsTheBiggestWin) {
  EnterRoom(1);
  const RoomPlayerPtr self = Room().Playerself();
  const int64_t before = self->currency;
  const auto shown = [&](std::string_view layer, std::string_view name) {
    return std::ranges::count_if(Find(std::string("FishingCommonUI/") + std::string(layer)).Children(),
                                 [&](const Ref<Node>& child) { return child->ActiveSelf() && child->Name() == name; });
  };
  const auto fish = std::make_shared<RoomFish>(kNoSuchFishId, kKillerWhale);
  Bus().Send(FishRemoved{.FishList = {fish, nullptr, fish}, .Reason = 2, .Player = self, .Delta = 0});
  Step();
  EXPECT_EQ(CoinsInFlight(),
            2 * static_cast<size_t>(BaseFishingUI::GoldCoinCount(TFishHelper::GetRow(kKillerWhale)->Multiple)));
  EXPECT_EQ(shown("up", "fishBossBomb(Clone)"), 0);
  AwaitEffectsOver();
  EXPECT_EQ(self->currency, before);

  Bus().Send(FishRemoved{.FishList = {fish}, .Reason = 1, .Player = self, .Delta = 0});
  Step();
  EXPECT_EQ(CoinsInFlight(), 0u);

  Bus().Send(FishRemoved{.FishList = {}, .Reason = 1, .Player = self, .Delta = 4'000});
  Pass(0.5);
  EXPECT_GT(CoinsInFlight(), 0u);
  EXPECT_EQ(shown("up", "fishBossBomb(Clone)"), 1);
  EXPECT_EQ(Text("fishBossBomb(Clone)/count"), "4000");
  EXPECT_EQ(shown("amounts", "txtGoldMy(Clone)"), 1);
  AwaitEffectsOver();
  EXPECT_EQ(self->currency, before + 4'000);
}

// Coins still flying to a seat whose player has left are paid to that player as they go, not to the next player to
// sit there.
TEST_F(RoomScreen, CoinsForAPlayerWhoLeftDoNotReachTheNextOneAtThatSeat) {
  EnterRoom(1);
  const int32_t seat = (Room().Playerself()->server_seat + 1) % 4;
  const auto join = [&](int32_t user_id, int64_t gold) {
    Server().Push(kxproto::CLFRPlayerJoinNtf{
        .player = {
            .user_id = user_id, .nickname = "过客", .currency = gold, .seat_id = seat, .gun_id = 1, .gun_value = 10}});
    Await("the player seated", [&] {
      const RoomPlayerPtr player = Room().GetPlayerBySeatId(seat);
      return player && player->user_id == user_id;
    });
  };
  join(kFirstHumanUserId + 77, 1'000);
  const RoomPlayerPtr leaving = Room().GetPlayerBySeatId(seat);
  Bus().SendMessage(msg_type::ROOM_FISH_DESTROY, {}, {},
                    {{"Fish", std::make_shared<RoomFish>(kNoSuchFishId, kClownfish)},
                     {"Player", leaving},
                     {"DeltaGold", int64_t{500}},
                     {"DeltaIntegral", 0},
                     {"ForceWheel", 0}});
  Pass(0.3);
  Server().Push(kxproto::CLFRPlayerLeaveNtf{.seat_id = seat});
  join(kFirstHumanUserId + 78, 2'000);
  EXPECT_EQ(leaving->currency, 1'500) << "what the coins carried is the leaving player's, paid as they go";
  EXPECT_EQ(Room().OwedTo(*Room().GetPlayerBySeatId(seat)), Payout{});
  const std::string area = "site" + std::to_string(Room().GetPlayerBySeatId(seat)->GetClientSeat());
  AwaitEffectsOver();
  EXPECT_EQ(Room().GetPlayerBySeatId(seat)->currency, 2'000);
  EXPECT_EQ(Text(area + "/txtGold"), "2000");
}

// The room owes a catch to its seat until the coins land. The room screen closed while they fly pays the seat all the
// same, and once: the gold of a catch, and the integral of a match catch that pays no gold.
TEST_F(RoomScreen, CoinsStillFlyingWhenTheRoomScreenClosesArePaidAllTheSame) {
  EnterRoom(1);
  const RoomPlayerPtr self = Room().Playerself();
  const int64_t gold_before = self->currency;
  const int32_t integral_before = self->game_integral;
  Room().RemoveFish({.Fish = std::make_shared<RoomFish>(kNoSuchFishId, kClownfish), .DeltaGold = 500, .Player = self},
                    FishRemoveReason::Taken);
  Room().RemoveFish(
      {.Fish = std::make_shared<RoomFish>(kNoSuchFishId, kClownfish), .Player = self, .DeltaIntegral = 40},
      FishRemoveReason::Taken);
  Pass(0.3);
  ASSERT_GT(CoinsInFlight(), 0u);
  EXPECT_EQ(self->currency, gold_before) << "nothing is counted before the coins land";
  EXPECT_EQ(self->game_integral, integral_before);
  EXPECT_EQ(Room().OwedTo(*self), (Payout{.gold = 500, .integral = 40}));

  UI().CloseUI(enum_ui_type::FishingCommonUI);
  Await("the room screen gone", [&] { return !IsOpen(enum_ui_type::FishingCommonUI); });
  EXPECT_EQ(self->currency, gold_before + 500);
  EXPECT_EQ(self->game_integral, integral_before + 40);
  EXPECT_EQ(Room().OwedTo(*self), Payout{});
  Pass(3);
  EXPECT_EQ(self->currency, gold_before + 500) << "paid once";
  EXPECT_EQ(self->game_integral, integral_before + 40);
}

// A catch with gold counts its integral at once, in the room, and owes only the gold to the coins.
TEST_F(RoomScreen, ACatchWithGoldCountsItsIntegralAtOnceAndItsGoldAsTheCoinsLand) {
  EnterRoom(1);
  const RoomPlayerPtr self = Room().Playerself();
  const int64_t gold_before = self->currency;
  const int32_t integral_before = self->game_integral;
  Room().RemoveFish({.Fish = std::make_shared<RoomFish>(kNoSuchFishId, kClownfish),
                     .DeltaGold = 300,
                     .Player = self,
                     .DeltaIntegral = 7},
                    FishRemoveReason::Taken);
  EXPECT_EQ(self->game_integral, integral_before + 7);
  EXPECT_EQ(Room().OwedTo(*self), (Payout{.gold = 300}));
  AwaitEffectsOver();
  EXPECT_EQ(self->currency, gold_before + 300);
  EXPECT_EQ(self->game_integral, integral_before + 7);
  EXPECT_EQ(Room().OwedTo(*self), Payout{});
}

}  // namespace
}  // namespace test
}  // namespace coral
