// A server's extremes in the profile: a login reply whose numbers sit at either end of their types, and every hall
// screen that shows them, opened and drawn. None may overflow (the sanitizers' build aborts on it) or show what the
// extremes do not say.
#include <cstdint>
#include <limits>
#include <string>

#include "content/tables/item_info.h"
#include "engine/widgets/label.h"
#include "framework/core/ui_types/award_ui.h"
#include "framework/core/ui_types/daily_charge_ui.h"
#include "framework/core/ui_types/first_charge_ui.h"
#include "framework/core/ui_types/fishing_select_ui.h"
#include "framework/core/ui_types/forge_ui.h"
#include "framework/core/ui_types/give_gifts_ui.h"
#include "framework/core/ui_types/guild_list_ui.h"
#include "framework/core/ui_types/invest_ui.h"
#include "framework/core/ui_types/knapsack_ui.h"
#include "framework/core/ui_types/level_up_ui.h"
#include "framework/core/ui_types/magic_ui.h"
#include "framework/core/ui_types/month_card_ui.h"
#include "framework/core/ui_types/personal_info_ui.h"
#include "framework/core/ui_types/recharge_ui.h"
#include "framework/core/ui_types/vault_register_ui.h"
#include "framework/core/ui_types/vault_ui.h"
#include "framework/core/ui_types/vip_level_up_ui.h"
#include "framework/core/ui_types/vip_lottery.h"
#include "framework/core/ui_types/vip_privilege_ui.h"
#include "framework/core/ui_types/warhead_compose_ui.h"
#include "framework/core/ui_types/welfare_pig_ui.h"
#include "framework/core/ui_types/welfare_ui.h"
#include "framework/ui/ui_manager.h"
#include "sandbox/account.h"
#include "sandbox/roster.h"
#include "sandbox/sandbox.h"
#include "tests/harness/flow/flow_test.h"
#include "tests/support/test_log.h"

namespace coral {
namespace {

enum class End { Largest, Smallest };

template <class T>
T At(End end) {
  return end == End::Largest ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

class ExtremeProfile : public test::FlowTest, public testing::WithParamInterface<End> {
 protected:
  // Every number of the login reply and of its extra members at the same end of its type.
  void Arrange() {
    const End end = GetParam();
    sandbox::Account& player = Server().GetRoster().Newcomer();
    player.head = player.head_frame = player.level = player.vip_level = At<int32_t>(end);
    player.level_exp = player.vip_exp = At<int64_t>(end);
    player.gold = player.bound_gold = player.diamonds = player.integral = player.magic = At<int64_t>(end);
    player.max_gun_value = At<int32_t>(end);
    for (const ItemKey item : {ItemKey{0, 6}, ItemKey{1, 6}, ItemKey{1, 7}, ItemKey{1, 8}, ItemKey{1, 9}}) {
      player.items[item] = At<int64_t>(end);
    }
    for (const char* name : {"guild_id", "guild_join_list_state", "month_card_has_fetched", "finish_first_recharge",
                             "relief_finish_count", "has_unread_mail", "fetched_first_package", "bank_password_flag",
                             "rank_reward_gold", "rank_reward_warhead", "magic_item_id", "magic_item_sub_id"}) {
      player.login_extras.emplace_back(name, Value(int64_t{At<int32_t>(end)}));
    }
    player.login_extras.emplace_back("magic_factor", Value(At<int64_t>(end)));
    player.login_extras.emplace_back("month_card_expire_time", Value(int64_t{At<uint32_t>(end)}));
  }

  // Opens the screen, lets it draw and ask what it asks, and closes it again. Its picture is taken once it has come
  // in and drawn its answers, and after a reward that it pays on opening (the day's hammer pieces of the golden pig)
  // has been taken, so that the picture shows the screen.
  void Visit(UIType type) {
    const std::string name(NameOf(type));
    SCOPED_TRACE(name);
    // The choice of room type takes the lobby's place, as the lobby's card switches to it; it comes last.
    if (type == enum_ui_type::FishingSelectUI) {
      UI().SwitchScreen(type);
    } else {
      UI().OpenUI(type);
    }
    AwaitScreen(type);
    Pass(1.5);
    if (IsOpen(enum_ui_type::AwardUI)) TakeReward();
    Screenshot(name);
    ASSERT_TRUE(IsOpen(type));
    ExpectTheTextsToFit(type);
    if (type == enum_ui_type::VIPPrivilegeUI) ExpectTheLadderToLeadWhereTheLevelSays();
    UI().CloseUI(type);
    Pass(0.5);
  }

  // The texts that the extremes make long are drawn whole inside what frames them, and clear of their neighbours.
  void ExpectTheTextsToFit(UIType type) {
    using namespace enum_ui_type;
    const Node& screen = Find(NameOf(type));
    if (type == PersonalInfoUI) {
      ExpectWithin(screen.Child("txtVIPLevel"), screen.Child("vipPill"));
      ExpectApart(screen.Child("txtLevel"), screen.Child("fill"));
    } else if (type == VIPPrivilegeUI) {
      ExpectApart(screen.Child("TextCurLevel"), screen.Child("imgFill"));
      if (screen.Child("MaxLevel").ActiveInHierarchy()) ExpectApart(screen.Child("MaxLevel"), screen.Child("btnCheck"));
    } else if (type == RechargeUI) {
      ExpectWithin(screen.Child("txtCurrentLevel"), screen.Child("vipShow"));
    } else if (type == KnapsackUI) {
      for (const Ref<Node>& cell : screen.Child("Content").Children()) {
        if (cell->ActiveInHierarchy() && cell->FindDeep("txtCount")) ExpectWithin(cell->Child("txtCount"), *cell);
      }
    }
  }

  static void ExpectWithin(const Node& text, const Node& frame) {
    EXPECT_FALSE(text.Require<ui::Label>().Overflows()) << text.Path() << " reaches past its label";
    const Rect inner = WorldRect(text);
    const Rect outer = WorldRect(frame);
    EXPECT_TRUE(inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
                inner.y + inner.height <= outer.y + outer.height)
        << text.Path() << " reaches out of " << frame.Path();
  }

  static void ExpectApart(const Node& text, const Node& other) {
    EXPECT_FALSE(text.Require<ui::Label>().Overflows()) << text.Path() << " reaches past its label";
    EXPECT_FALSE(WorldRect(text).Overlaps(WorldRect(other))) << text.Path() << " runs into " << other.Path();
  }

  // The highest level has reached the top of the ladder; one far below it is on the way to the lowest level, and the
  // experience missing stops at the end of its type.
  void ExpectTheLadderToLeadWhereTheLevelSays() {
    Node& ladder = Find("VIPPrivilegeUI");
    const bool top = GetParam() == End::Largest;
    EXPECT_EQ(Text(ladder.Child("TextVIPLevelTitle").Path()), top ? "VIP8" : "VIP1");
    EXPECT_EQ(ladder.Child("MaxLevel").ActiveInHierarchy(), top);
    EXPECT_EQ(ladder.Child("TextVIPRechargeNeed").ActiveInHierarchy(), !top);
    if (top) return;
    EXPECT_EQ(Text(ladder.Child("TextNextLevel").Path()), "1");
    EXPECT_NE(Text(ladder.Child("TextVIPRechargeNeed").Path()).find(">9223372036854775807<"), std::string::npos);
  }
};

TEST_P(ExtremeProfile, EveryScreenThatShowsItDrawsIt) {
  // The forge's table has no row of a gun value the server made up, and says so.
  test::AllowError("锻造表中没有炮值");
  Arrange();
  EnterLobby();
  using namespace enum_ui_type;
  for (const UIType type :
       {PersonalInfoUI,   VIPPrivilegeUI, VIPLottery,    VIPLevelUpUI,  LevelUpUI,   RechargeUI,     GiveGiftsUI,
        WelfareUI,        MonthCardUI,    FirstChargeUI, DailyChargeUI, KnapsackUI,  VaultUI,        MagicUI,
        WarheadComposeUI, ForgeUI,        InvestUI,      WelfarePigUI,  GuildListUI, FishingSelectUI}) {
    Visit(type);
  }
}

INSTANTIATE_TEST_SUITE_P(, ExtremeProfile, testing::Values(End::Largest, End::Smallest),
                         [](const testing::TestParamInfo<End>& info) {
                           return info.param == End::Largest ? "Largest" : "Smallest";
                         });

}  // namespace
}  // namespace coral
