// The energy room against the sandbox: it stakes and pays magic value, and trades a win out in whole items.
#include "account/events/shop_events.h"
#include "content/tables/item_table.h"
#include "framework/core/ui_types/magic_ui.h"
#include "sandbox/features/items.h"
#include "sandbox/roster.h"
#include "tests/room/screens/room_screen_flow.h"

namespace coral::test {
namespace {

constexpr int32_t kEnergyRoom = 6;

// The energy room stakes and pays magic value: its seat shows it, its coins are magic, and its own buttons show.
TEST_F(RoomScreen, TheEnergyRoomPaysMagicValueAtTheSeat) {
  Server().Player().magic = 200'000;
  EnterRoom(kEnergyRoom);
  EXPECT_EQ(SeatGold(), "200000");
  EXPECT_EQ(Find(OwnArea() + "/imgGold").Require<ui::Image>().Picture(), "UI/Icon/Item/Ico_Common_Magic_00");
  for (const char* shown : {"btnMagic", "btnItem_1_16", "btnItem_1_17"}) EXPECT_TRUE(Shown(shown)) << shown;
  for (const char* hidden : {"btnChoose", "LaserGun", "btnItem_1_3", "rectGunForge"}) {
    EXPECT_FALSE(Shown(hidden)) << hidden;
  }
  const RoomPlayerPtr self = Room().Playerself();
  int64_t low = self->currency;
  const Vec2 size = coral::screen::Size();
  Press(Vec2(size.x / 2, size.y * 0.6f));
  bool magic_coins = false;
  Await(
      "a catch",
      [&] {
        AimAtAFish();
        for (const Ref<Node>& coin : Find("FishingCommonUI/down").Children()) {
          if (coin->ActiveSelf() && coin->Name().starts_with("imgMagic_My")) magic_coins = true;
        }
        low = std::min(low, self->currency);
        return magic_coins && self->currency > low;
      },
      kCatchTimeout);
  Release();
  Screenshot("FishingCommonUI_energy");
  AwaitEffectsOver();
  Await("the seat to show the server's magic value", [&] {
    return SeatGold() == std::to_string(Server().Player().magic) && Player().magic_value == Server().Player().magic;
  });
  EXPECT_EQ(Server().Player().gold, sandbox::kStartingGold) << "no gold is staked here";
}

// The energy room's own buttons, hidden until the screen knows its room, answer like the others: the summons show
// what is held or what a use costs, a summon is used, and the magic button opens the magic trade.
TEST_F(RoomScreen, TheEnergyRoomsOwnButtonsAnswer) {
  constexpr ItemKey kHorn{kRoomItemGroup, 16};
  constexpr ItemKey kLamp{kRoomItemGroup, 17};
  Server().Player().items[kHorn] = 3;
  Server().Player().items[kLamp] = 0;
  EnterRoom(kEnergyRoom);
  EXPECT_EQ(Text("btnItem_1_16/txtCount"), "3/1");
  // None held: the lamp shows its price in diamonds.
  EXPECT_TRUE(Shown("btnItem_1_17/imgNeed"));
  EXPECT_FALSE(Shown("btnItem_1_17/txtCount"));
  EXPECT_EQ(Text("btnItem_1_17/txtNeedCount"), std::to_string(TItemHelper::GetRow(1, 17)->UnitPrice));
  Tap("btnItem_1_16");
  Await("the horn used", [&] { return Server().Player().items[kHorn] == 2; });
  Await("the horn's count", [&] { return Text("btnItem_1_16/txtCount") == "2/1"; });
  Tap("btnMagic");
  AwaitScreen(enum_ui_type::MagicUI);
}

// A win in the energy room is traded out in whole items of the held factor: the sandbox takes that much magic value,
// gives the items, and the drops fly to the seat.
TEST_F(RoomScreen, TheEnergyRoomTradesAWinOutInWholeItems) {
  constexpr ItemKey kBronze{1, 6};
  constexpr int64_t kFactor = 10'000;
  Server().Player().magic = 30'000;
  Server().Player().State<sandbox::ItemsFeature::MagicHolding>() = {kBronze, kFactor};
  EnterRoom(kEnergyRoom);
  ASSERT_EQ(Player().magic_factor, kFactor);
  const int64_t bronze = Server().Player().Count(kBronze);
  int64_t traded = 0;
  Object listener;
  Bus().AddListener(msg_type::CLIENT_MAGIC_TRADE_OUT_ACK, listener,
                    [&](const Message& message) { traded = message.content.AsInt64(); });
  std::optional<ItemInfo> item;
  EXPECT_EQ(Screen().AutoMagicTradeOut(2 * kFactor + 5, item), 5);
  ASSERT_TRUE(item.has_value());
  EXPECT_EQ(item->ItemCount, 2);
  Await("the trade's answer", [&] { return traded != 0; });
  EXPECT_EQ(traded, 2);
  EXPECT_EQ(Server().Player().Count(kBronze), bronze + 2);
  EXPECT_EQ(Server().Player().magic, 30'000 - 2 * kFactor);
}

}  // namespace
}  // namespace coral::test
