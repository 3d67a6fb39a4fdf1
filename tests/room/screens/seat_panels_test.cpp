// The seats' panels on the room screen: each seat's player, balances and boxes as the room's kind shows them, the
// coins' punch on a gain, and a seat given back when its player leaves.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "room/model/room_player.h"
#include "room/screens/fish_room_players_property.h"
#include "sandbox/features/fishing_room.h"
#include "tests/room/screens/room_screen_flow.h"

namespace coral::test {
namespace {

constexpr int32_t kPlainRoom = 1;
constexpr int32_t kMagicRoom = 6;
constexpr int32_t kSeatCount = 4;

class SeatPanels : public RoomScreen {
 public:
  static std::string Area(int32_t seat) { return "site" + std::to_string(seat); }
  FishRoomPlayersProperty& Panels() const { return Find("fishRoomPlayersProperty").Require<FishRoomPlayersProperty>(); }
  Node& Gold(int32_t seat) const { return Find(Area(seat) + "/txtGold"); }
  float GoldScale(int32_t seat) const { return Gold(seat).LocalScale().x; }
  // The furthest the coins' scale strays from 1 over the next quarter of a second.
  float Punch(int32_t seat) {
    float furthest = 0;
    for (int frame = 0; frame < 15; ++frame) {
      Step();
      furthest = std::max(furthest, std::abs(GoldScale(seat) - 1));
    }
    return furthest;
  }

  // Robots at every other seat, each with its panel and its cannon.
  void FillTheRoom() {
    Server().Get<sandbox::FishingRoomFeature>().FillWithRobots(Server().Player());
    Await("every seat taken", [&] {
      for (int32_t seat = 0; seat < kSeatCount; ++seat) {
        if (!Shown(Area(seat) + "/PlayerData") || !Panels().GetSiteCtrlBySiteId(seat)) return false;
      }
      return true;
    });
  }
  static RoomPlayerPtr PlayerAt(int32_t seat) {
    for (const RoomPlayerPtr& player : Room().RoomPlayerList()) {
      if (player->GetClientSeat() == seat) return player;
    }
    throw Stuck("nobody at seat " + std::to_string(seat));
  }
};

// Every seat of a full room shows its player's name and coins, hides its waiting sign, and places the coins that fly
// to it at its own labels; a seat that does not exist has no place.
TEST_F(SeatPanels, AFullRoomShowsEachSeatsPlayerAndItsCoinsWhereTheyFly) {
  EnterRoom(kPlainRoom);
  FillTheRoom();
  for (int32_t seat = 0; seat < kSeatCount; ++seat) {
    const RoomPlayerPtr player = PlayerAt(seat);
    EXPECT_EQ(Text(Area(seat) + "/Name"), player->nick_name) << seat;
    EXPECT_TRUE(Gold(seat).Parent()->ActiveSelf()) << "the coins' box of seat " << seat;
    EXPECT_FALSE(Shown("AwaitPlayer" + std::to_string(seat))) << seat;
    EXPECT_EQ(Panels().GetTxtGoldPosBySiteId(seat), Gold(seat).Position()) << seat;
    EXPECT_EQ(Panels().GetTxtIntegralPosBySite(seat), Find(Area(seat) + "/txtIntegral").Position()) << seat;
    EXPECT_NE(Gold(seat).Position(), Vec3(0)) << seat;
  }
  for (const int32_t outside : {-1, kSeatCount}) {
    EXPECT_EQ(Panels().GetTxtGoldPosBySiteId(outside), Vec3(0)) << outside;
    EXPECT_EQ(Panels().GetTxtIntegralPosBySite(outside), Vec3(0)) << outside;
    EXPECT_EQ(Panels().GetSiteCtrlBySiteId(outside), nullptr) << outside;
  }
}

// Each figure of a seat follows its player, at the own seat and at another, and a count below none shows as 0.
TEST_F(SeatPanels, EachSeatsFiguresFollowItsPlayerAndACountBelowNoneShowsAsNone) {
  EnterRoom(kPlainRoom);
  FillTheRoom();
  const int32_t own = Room().Playerself()->GetClientSeat();
  const int32_t other = (own + 1) % kSeatCount;
  for (const int32_t seat : {own, other}) {
    const RoomPlayerPtr player = PlayerAt(seat);
    const std::string area = Area(seat);
    player->SetDiamond(-3);
    EXPECT_EQ(Text(area + "/txtDiamond"), "0") << seat;
    player->SetDiamond(77);
    EXPECT_EQ(Text(area + "/txtDiamond"), "77") << seat;
    player->DeltaGameIntegral(41 - player->game_integral);
    EXPECT_EQ(Text(area + "/txtIntegral"), "41") << seat;
    player->DeltaBulletsLeft(-player->bullets_left - 2);
    EXPECT_EQ(Text(area + "/txtBullet"), "0") << seat;
    player->DeltaBulletsLeft(9);
    EXPECT_EQ(Text(area + "/txtBullet"), "7") << seat;
    player->SetCurrency(-1);
    EXPECT_EQ(Text(area + "/txtGold"), "0") << seat;
    player->SetCurrency(5'000);
    EXPECT_EQ(Text(area + "/txtGold"), "5000") << seat;
  }
}

// A gain punches the seat's coins, every time and at every seat; a loss or the same count does not.
TEST_F(SeatPanels, AGainPunchesTheSeatsCoinsAndALossDoesNot) {
  EnterRoom(kPlainRoom);
  FillTheRoom();
  Pass(0.5);
  for (int32_t seat = 0; seat < kSeatCount; ++seat) {
    const RoomPlayerPtr player = PlayerAt(seat);
    for (int gain = 0; gain < 2; ++gain) {
      player->SetCurrency(player->currency + 1'000);
      EXPECT_GT(Punch(seat), 0.01f) << "gain " << gain << " at seat " << seat;
      Pass(0.2);
      EXPECT_FLOAT_EQ(GoldScale(seat), 1) << seat;
    }
    for (const int64_t loss : {-1, 0}) {
      player->SetCurrency(player->currency + loss);
      EXPECT_FLOAT_EQ(Punch(seat), 0) << "change " << loss << " at seat " << seat;
    }
  }
}

// A player who leaves gives the seat back: the panel goes, the waiting sign shows and the seat has no cannon.
TEST_F(SeatPanels, ALeavingPlayerGivesTheSeatBack) {
  EnterRoom(kPlainRoom);
  FillTheRoom();
  const int32_t own = Room().Playerself()->GetClientSeat();
  const int32_t other = (own + 2) % kSeatCount;
  auto& rooms = Server().Get<sandbox::FishingRoomFeature>();
  rooms.SetRobotsComing(false);
  const int32_t server_seat = PlayerAt(other)->server_seat;
  rooms.RoomOf(Server().Player())->seats.at(server_seat).robot->leave_ms = 0;
  Await("the seat given back", [&] { return Shown("AwaitPlayer" + std::to_string(other)); });
  EXPECT_FALSE(Find(Area(other)).ActiveSelf());
  EXPECT_FALSE(Find(Area(other) + "/PlayerData").ActiveSelf());
  EXPECT_EQ(Panels().GetSiteCtrlBySiteId(other), nullptr);
  EXPECT_TRUE(Shown(Area(own) + "/PlayerData"));
  EXPECT_NE(Panels().GetSiteCtrlBySiteId(own), nullptr);
}

// The energy room stakes magic value: every seat's coins show its picture.
TEST_F(SeatPanels, EveryEnergyRoomSeatShowsMagicValue) {
  EnterRoom(kMagicRoom);
  FillTheRoom();
  for (int32_t seat = 0; seat < kSeatCount; ++seat) {
    EXPECT_EQ(Find(Area(seat) + "/imgGold").Require<ui::Image>().Picture(), "UI/Icon/Item/Ico_Common_Magic_00") << seat;
    EXPECT_TRUE(Gold(seat).Parent()->ActiveSelf()) << seat;
  }
}

}  // namespace
}  // namespace coral::test
