// Changing the own cannon in the room: the seat's gun button opens the list of guns, the arrows page it, equipping asks
// the server and closes the list once the seat carries the new gun, and a locked gun leads to what unlocks it.
#include "content/tables/room_tables.h"
#include "framework/core/ui_types/change_gun_ui.h"
#include "framework/core/ui_types/month_card_ui.h"
#include "framework/core/ui_types/vip_privilege_ui.h"
#include "framework/ui/ui_manager.h"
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
// Opens with the month card.
constexpr int32_t kMonthCardGun = 10;

class GunChange : public RoomFlow {
 protected:
  ChangeGunItemCtrl& Cell(int32_t gun_id) {
    for (const Ref<ChangeGunItemCtrl>& cell : Find("ChangeGunUI").Require<ChangeGunUI>().Cells()) {
      if (cell && cell->Index() == gun_id) return *cell;
    }
    throw Stuck("no cell for gun " + std::to_string(gun_id));
  }
  Node& Content() { return Find("ChangeGunUI/Scroll View/Content"); }
  // The button's word and its colour's red: the gun in use is written light, the others dark.
  std::pair<std::string, float> Word(int32_t gun_id) {
    ui::Label& label = Cell(gun_id).Label("btnChange/txtChange");
    return {label.Text(), label.GetColor().r};
  }
  // A locked gun's button closes the list and opens what unlocks it.
  void TapLocked(int32_t gun_id) {
    Tap("btnShowGunSelect");
    AwaitScreen(enum_ui_type::ChangeGunUI);
    ASSERT_EQ(Cell(gun_id).GetState(), ChangeGunItemCtrl::Locked);
    Tap(Cell(gun_id).Child("btnChange"));
    Await("the list to close", [&] { return !IsOpen(enum_ui_type::ChangeGunUI); });
  }
};

constexpr float kDarkRed = 0.73f;
constexpr float kLightRed = 0.67f;

TEST_F(GunChange, EquippingAGunAsksTheServerAndTheSeatCarriesItWhenTheListCloses) {
  Server().Player().vip_level = 1;
  EnterLobby();
  FishingSiteCtrl& seat = EnterRoom();
  Tap("btnShowGunSelect");
  AwaitScreen(enum_ui_type::ChangeGunUI);
  EXPECT_EQ(Find("ChangeGunUI").Require<ChangeGunUI>().Cells().size(), TFishGunHelper::Rows().size());
  EXPECT_EQ(Cell(kFirstGun).GetState(), ChangeGunItemCtrl::Equipped);
  const std::tuple<int32_t, std::string_view, float, bool> words[] = {{kFirstGun, "已装备", kLightRed, true},
                                                                      {kSecondGun, "装备", kDarkRed, false},
                                                                      {kVipGun, "获取", kDarkRed, false}};
  for (const auto& [gun, word, red, backed] : words) {
    EXPECT_EQ(Word(gun).first, word) << "gun " << gun;
    EXPECT_NEAR(Word(gun).second, red, 0.01) << "gun " << gun;
    EXPECT_EQ(Cell(gun).IsShown("btnChange/GetBg"), backed) << "gun " << gun;
  }
  // Each cell names its gun and shows its cannon upright at its middle.
  EXPECT_EQ(Cell(3).Label("txtGun").Text(), "珊瑚炮");
  const std::vector<Ref<Node>> shown = Cell(3).Child("canno").Children();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back()->LocalPosition(), Vec3(0));
  EXPECT_EQ(shown.back()->LocalRotation(), kNoRotation);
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
  // Two pages on and one back: each arrow moves two guns.
  Tap("ChangeGunUI/btnRight");
  Pass(0.6);
  Tap("ChangeGunUI/btnLeft");
  Pass(0.6);
  EXPECT_NEAR(PointOf(Cell(5).GetNode()).x, third, 1) << "one page back from the seventh gun";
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
  EXPECT_EQ(Word(kFirstGun).first, "装备");
  EXPECT_NEAR(Word(kFirstGun).second, kDarkRed, 0.01);
  EXPECT_FALSE(Cell(kFirstGun).IsShown("btnChange/GetBg"));
  AwaitGoldSettled();
}

TEST_F(GunChange, ALockedGunLeadsToWhatUnlocksItAndNothingIsAsked) {
  EnterLobby();
  EnterRoom();
  // A gun of VIP and one of the month card.
  const std::pair<int32_t, UIType> locked[] = {{kVipGun, enum_ui_type::VIPPrivilegeUI},
                                               {kMonthCardGun, enum_ui_type::MonthCardUI}};
  for (const auto& [gun, screen] : locked) {
    const UIType leads_to = screen;
    TapLocked(gun);
    AwaitScreen(leads_to);
    const UIType other =
        leads_to == enum_ui_type::MonthCardUI ? enum_ui_type::VIPPrivilegeUI : enum_ui_type::MonthCardUI;
    EXPECT_FALSE(IsOpen(other)) << "gun " << gun;
    UI().CloseUI(leads_to);
    Await("the screen to close", [&] { return !IsOpen(leads_to); });
  }
  EXPECT_TRUE(Server().Received<kxproto::CLFRGunSwitchReq>().empty());
  EXPECT_EQ(Room().Playerself()->canno_id, kFirstGun);
}

}  // namespace
}  // namespace coral::test
