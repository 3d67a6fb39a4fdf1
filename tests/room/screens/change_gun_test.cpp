// Changing the own cannon in the room: the seat's gun button opens the list of guns, the arrows page it, equipping asks
// the server and closes the list once the seat carries the new gun, and a locked gun leads to what unlocks it.
#include "content/tables/room_tables.h"
#include "framework/core/ui_types/change_gun_ui.h"
#include "net/protocol/room/seat.h"
#include "room/screens/change_gun_item_ctrl.h"
#include "room/screens/change_gun_ui.h"
#include "tests/room/screens/room_flow.h"

namespace coral::test {
namespace {

constexpr int32_t kFirstGun = 1;
// Opens at VIP 1, or when the gun value reaches its ladder row.
constexpr int32_t kSecondGun = 2;
// Opens at VIP 5 only.
constexpr int32_t kVipGun = 6;

class GunChange : public RoomFlow {
 protected:
  ChangeGunItemCtrl& Cell(int32_t gun_id) {
    for (const Ref<ChangeGunItemCtrl>& cell : Find("ChangeGunUI").Require<ChangeGunUI>().Cells()) {
      if (cell && cell->Index() == gun_id) return *cell;
    }
    throw Stuck("no cell for gun " + std::to_string(gun_id));
  }
  Node& Content() { return Find("ChangeGunUI/Scroll View/Content"); }
};

TEST_F(GunChange, EquippingAGunAsksTheServerAndTheSeatCarriesItWhenTheListCloses) {
  Server().Player().vip_level = 1;
  EnterLobby();
  FishingSiteCtrl& seat = EnterRoom();
  Tap("btnShowGunSelect");
  AwaitScreen(enum_ui_type::ChangeGunUI);
  EXPECT_EQ(Find("ChangeGunUI").Require<ChangeGunUI>().Cells().size(), TFishGunHelper::Rows().size());
  EXPECT_EQ(Cell(kFirstGun).GetState(), ChangeGunItemCtrl::Equipped);
  EXPECT_EQ(Cell(kFirstGun).Label("btnChange/txtChange").Text(), "已装备");
  EXPECT_EQ(Cell(kVipGun).Label("btnChange/txtChange").Text(), "获取");
  EXPECT_EQ(Cell(kSecondGun).GetState(), ChangeGunItemCtrl::CanEquip);
  EXPECT_EQ(Cell(kVipGun).GetState(), ChangeGunItemCtrl::Locked);
  EXPECT_TRUE(Cell(kVipGun).IsShown("imgLock"));
  // Gun 3 has one star more than the first.
  EXPECT_TRUE(Cell(3).IsShown("star1"));
  EXPECT_FALSE(Cell(3).IsShown("star2"));
  EXPECT_FALSE(Cell(kSecondGun).IsShown("imgLock"));

  // The right arrow shows the next two guns; the left one comes back.
  // Once the list has opened to its full size.
  Pass(0.5);
  const float start = Content().Offset().x;
  const float step = PointOf(Cell(kSecondGun).GetNode()).x - PointOf(Cell(kFirstGun).GetNode()).x;
  ASSERT_GT(step, 0);
  const float third = PointOf(Cell(3).GetNode()).x;
  Tap("ChangeGunUI/btnRight");
  Pass(0.6);
  EXPECT_NEAR(PointOf(Cell(5).GetNode()).x, third, 1) << "the fifth gun stands where the third stood";
  Screenshot("ChangeGunUI_paged");
  Tap("ChangeGunUI/btnLeft");
  Pass(0.6);
  EXPECT_NEAR(Content().Offset().x, start, 1);

  Tap(Cell(kSecondGun).Child("btnChange"));
  Await("the list to close", [&] { return !IsOpen(enum_ui_type::ChangeGunUI); });
  EXPECT_EQ(Server().Received<kxproto::CLFRGunSwitchReq>().size(), 1u);
  EXPECT_EQ(Room().Playerself()->canno_id, kSecondGun);
  EXPECT_EQ(Player().gun_id, kSecondGun);
  Await("the new cannon",
        [&] { return seat.GetCannoCtrl(0) && seat.GetCannoCtrl(0)->Model()->Name() == "Canno_01(Clone)"; });
  Screenshot("FishingCommonUI_new_gun");

  // The gun in use only closes the list again.
  Pass(1);
  Tap("btnShowGunSelect");
  AwaitScreen(enum_ui_type::ChangeGunUI);
  EXPECT_EQ(Cell(kSecondGun).GetState(), ChangeGunItemCtrl::Equipped);
  EXPECT_EQ(Cell(kFirstGun).GetState(), ChangeGunItemCtrl::CanEquip);
  AwaitGoldSettled();
}

TEST_F(GunChange, ALockedGunLeadsToTheVipPrivilegesAndNothingIsAsked) {
  EnterLobby();
  EnterRoom();
  Tap("btnShowGunSelect");
  AwaitScreen(enum_ui_type::ChangeGunUI);
  EXPECT_EQ(Cell(kVipGun).GetState(), ChangeGunItemCtrl::Locked);
  Tap(Cell(kVipGun).Child("btnChange"));
  Await("the list to close", [&] { return !IsOpen(enum_ui_type::ChangeGunUI); });
  EXPECT_TRUE(Server().Received<kxproto::CLFRGunSwitchReq>().empty());
  EXPECT_EQ(Room().Playerself()->canno_id, kFirstGun);
}

}  // namespace
}  // namespace coral::test
