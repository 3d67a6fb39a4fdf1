// The balance pills of a screen: what each shows of the profile, short gold, a pill that the template lacks, and the
// figures of a show's start while the show plays out.
#include "account/balance_pills.h"

#include "account/game_player.h"
#include "account/shown_balances.h"
#include "content/tables/item_info.h"
#include "engine/widgets/label.h"
#include "framework/ui/game_controller.h"
#include "net/protocol/platform/item_info.h"
#include "tests/harness/engine/engine_test.h"
#include "tests/support/profile/signed_in_profile.h"

namespace coral {
namespace {

// One entry of the player's items, keyed by both ids of kTicketItem, with the given count.
kxproto::CLPFItemInfo Tickets(int64_t count) {
  return {.item_id = kTicketItem.id, .item_sub_id = kTicketItem.sub_id, .item_count = count};
}

// Each test starts with a signed-in player. The destructor shuts the singletons down, so balances
// and held figures do not pass from one test to the next.
class Pills : public test::EngineTest {
 protected:
  Pills() { GameController::Instance().player = test::SignedInProfile(1, 0); }
  ~Pills() override { ShutDownSingletons(); }

  Node& Screen(bool with_tickets) {
    // The doubled braces are Format's way to write a single one; {0} becomes the ticket label or
    // nothing.
    return Make(Format(R"(Item {{
        Label {{ objectName: "CoinShowText" }}
        Label {{ objectName: "DiamondShowText" }}
        Label {{ objectName: "IntegralShowText" }}
        {0}
    }})",
                       with_tickets ? R"(Label { objectName: "TicketShowText" })" : ""));
  }

  static std::vector<std::string> Shown(const Node& screen) {
    std::vector<std::string> texts;
    for (const char* pill : {"CoinShowText", "DiamondShowText", "IntegralShowText", "TicketShowText"}) {
      const Ref<Node> label = screen.FindDeep(pill);
      // A missing pill reads "-", which keeps the four results in fixed positions and tells it
      // apart from an empty label.
      texts.push_back(label ? label->Require<ui::Label>().Text() : "-");
    }
    return texts;
  }
};

TEST_F(Pills, FollowTheProfileAndHoldAShowsFiguresUntilItEnds) {
  Player().SetCurrency(1'234'567);
  Player().SetDiamond(12);
  // The integral is kept in smaller units than the pill shows: 30 points' worth of units reads
  // "30".
  Player().DeltaIntegral(30 * kIntegralUnitsPerPoint);
  Player().SetItem({Tickets(4)});
  Node& full = Screen(true);
  full.GetOrAdd<BalancePills>().Follow();
  Node& narrow = Screen(false);
  narrow.GetOrAdd<BalancePills>().Follow(BalancePills::Gold::Short);
  EXPECT_EQ(Shown(full), (std::vector<std::string>{"1234567", "12", "30", "4"}));
  // Short gold counts in units of 10,000: 1,234,567 is 123.4567 of them, shown with two decimals.
  // The screen built without a ticket label still fills its other pills.
  EXPECT_EQ(Shown(narrow), (std::vector<std::string>{"123.46万", "12", "30", "-"}));

  // Each balance's change is drawn at once.
  Player().SetCurrency(2'000'000);
  Player().SetDiamond(13);
  Player().DeltaIntegral(kIntegralUnitsPerPoint);
  Player().SetItem({Tickets(5)});
  EXPECT_EQ(Shown(full), (std::vector<std::string>{"2000000", "13", "31", "5"}));
  // A whole number of units drops its decimals.
  EXPECT_EQ(Shown(narrow)[0], "200万");

  // A show keeps what it began with; its end draws the profile's.
  Object wheel;
  // The figures are taken while gold is 2,000,000, and the hold is tied to the wheel object, which
  // must also release it.
  ShownBalances::Instance().Hold(wheel, ShownBalances::Of(Player()));
  Player().SetCurrency(2'500'000);
  EXPECT_EQ(Shown(full)[0], "2000000");
  ShownBalances::Instance().Release(wheel);
  // Nothing is set between the release and this check, so the release itself has to cause the
  // redraw.
  EXPECT_EQ(Shown(full)[0], "2500000");
  EXPECT_EQ(Shown(narrow)[0], "250万");
}

// Draw without Follow fills the labels a single time; the second amount must leave the text at
// "10".
TEST_F(Pills, ADrawIsOnceAndFollowsNothing) {
  Player().SetCurrency(10);
  Node& screen = Screen(true);
  screen.GetOrAdd<BalancePills>().Draw();
  EXPECT_EQ(Shown(screen)[0], "10");
  Player().SetCurrency(20);
  EXPECT_EQ(Shown(screen)[0], "10");
}

}  // namespace
}  // namespace coral
