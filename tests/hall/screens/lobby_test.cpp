// The lobby, as a guest finds it after signing in.
#include "engine/engine.h"
#include "framework/core/sys_defines.h"
#include "framework/core/ui_types/agency_ui.h"
#include "framework/core/ui_types/arena_ui.h"
#include "framework/core/ui_types/first_charge_ui.h"
#include "framework/core/ui_types/fishing_common_ui.h"
#include "framework/core/ui_types/fishing_select_ui.h"
#include "framework/core/ui_types/forge_ui.h"
#include "framework/core/ui_types/give_gifts_ui.h"
#include "framework/core/ui_types/guild_list_ui.h"
#include "framework/core/ui_types/invest_ui.h"
#include "framework/core/ui_types/knapsack_ui.h"
#include "framework/core/ui_types/login_ui.h"
#include "framework/core/ui_types/mail_ui.h"
#include "framework/core/ui_types/main_ui.h"
#include "framework/core/ui_types/message_box_ui.h"
#include "framework/core/ui_types/month_card_ui.h"
#include "framework/core/ui_types/notice_ui.h"
#include "framework/core/ui_types/phone_bind_ui.h"
#include "framework/core/ui_types/prize_record_ui.h"
#include "framework/core/ui_types/rank_ui.h"
#include "framework/core/ui_types/setting_ui.h"
#include "framework/core/ui_types/style_ui.h"
#include "framework/core/ui_types/system_notice_ui.h"
#include "framework/core/ui_types/use_exchange_card_ui.h"
#include "framework/core/ui_types/vault_register_ui.h"
#include "framework/core/ui_types/vip_lottery.h"
#include "framework/core/ui_types/vip_privilege_ui.h"
#include "framework/core/ui_types/welfare_pig_ui.h"
#include "framework/core/ui_types/welfare_ui.h"
#include "hall/screens/fish_3d_game_item.h"
#include "net/protocol/platform/notices.h"
#include "net/protocol/room/gate.h"
#include "sandbox/roster.h"
#include "sandbox/sandbox.h"
#include "tests/hall/screens/hall_flow.h"

namespace coral {
namespace {

class Lobby : public test::HallFlow {};

TEST_F(Lobby, AGuestSignsInAndLandsInTheLobby) {
  SignInAsGuest();
  Pass(4);
  Tap("btnRelease");
  Pass(1);
  Screenshot("MainUI_0");
  EXPECT_EQ(Text("Details/txtName"), Player().nick_name);
  EXPECT_EQ(Text("Details/Level"), "Lv." + std::to_string(Player().level));
  EXPECT_EQ(Text("Details/DiamondShowText"), std::to_string(Player().diamond));
}

TEST_F(Lobby, TheDeepSeaStyleIsALobbyOfItsOwn) {
  Launch();
  AwaitScreen(enum_ui_type::LoginUI);
  Tap("btnStyle");
  AwaitScreen(enum_ui_type::StyleUI);
  Tap("togStyle1");
  Tap("btnSure");
  Pass(1);
  Tap("btnStartGame");
  AwaitScreen(enum_ui_type::MainUI);
  Pass(4);
  Tap("btnRelease");
  Pass(1);
  Screenshot("MainUI_1");
  EXPECT_TRUE(Shown("bgStyle1"));
  EXPECT_FALSE(Shown("bgStyle0"));
  // The style's tint lies over its sea, which hides what lies under it.
  EXPECT_GT(Find("MainShade").DrawingPlace(), Find("MainBg").DrawingPlace());
}

// Standing untouched, the lobby's light, bubbles and glints move at a lower frame rate; a tap brings the full one back.
TEST_F(Lobby, StandingUntouchedItSlowsItsFrames) {
  EnterLobby();
  Pass(3);
  EXPECT_EQ(Engine::Get().FrameInterval(), 1.0 / 10);
  Tap("btnSetting");
  EXPECT_EQ(Engine::Get().FrameInterval(), 1.0 / 60);
}

// A notice scrolls across the lobby between its top bar and its game cards, over neither.
TEST_F(Lobby, TheMarqueeRunsBetweenTheTopBarAndTheGames) {
  EnterLobby();
  Server().Push(kxproto::CLPFMessageBroadcastNtf{.type = 3, .content = R"(["小美", "金鲨", "1234567"])"});
  AwaitScreen(enum_ui_type::SystemNoticeUI);
  Pass(2);
  Screenshot("MainUI_marquee");
  const Rect marquee = WorldRect(Find("SystemNoticeUI/rectMask"));
  for (const char* button : {"btnWelfarePig", "btnVip", "btnNotice", "btnGameRecord", "btnSetting"}) {
    EXPECT_FALSE(marquee.Overlaps(WorldRect(Find(button)))) << button;
  }
  for (const Ref<Node>& game : Find("gameItem").Children()) {
    EXPECT_FALSE(marquee.Overlaps(WorldRect(*game))) << game->Name();
  }
}

// A game entry that carries the fishing game's component takes over its tap: one join, then the room types.
TEST_F(Lobby, AFishingGameEntryJoinsTheGroupAndOpensTheRoomTypes) {
  EnterLobby();
  Find("Classics").GetOrAdd<Fish3DGameItem>();
  Step();
  Tap("Classics");
  AwaitScreen(enum_ui_type::FishingSelectUI);
  EXPECT_EQ(Server().Received<kxproto::CLGTAccessServiceReq>().size(), 1u);
}

TEST_F(Lobby, ABusinessmanKeptOutOfTheGamesIsToldSoAndJoinsNothing) {
  Server().GetRoster().Newcomer().is_businessman = true;
  EnterLobby();
  Sys().businessman_game_switch = 1;
  Find("Classics").GetOrAdd<Fish3DGameItem>();
  Step();
  Tap("Classics");
  EXPECT_EQ(Text("popupTipsUI(Clone)/TipsFont"), SysDefines::kBusinessmanNotGame);
  Pass(1);
  EXPECT_TRUE(Server().Received<kxproto::CLGTAccessServiceReq>().empty());
  EXPECT_FALSE(IsOpen(enum_ui_type::FishingSelectUI));
}

// The first ordinary room asks for 100 gold: with less, quick play finds no room and says so in a box that closes by
// itself.
TEST_F(Lobby, QuickPlayWithTooLittleGoldForEveryRoomIsToldSoAndJoinsNothing) {
  Server().GetRoster().Newcomer().gold = 99;
  EnterLobby();
  Tap("btnQuickPlay");
  AwaitScreen(enum_ui_type::MessageBoxUI);
  EXPECT_EQ(Text("MessageBoxUI/txtContent"), "金币不足");
  EXPECT_EQ(Text("MessageBoxUI/txtCountdown"), "(10秒过后自动关闭)");
  Pass(1);
  EXPECT_TRUE(Server().Received<kxproto::CLGTAccessServiceReq>().empty());
  EXPECT_FALSE(IsOpen(enum_ui_type::FishingCommonUI));
}

TEST_F(Lobby, TheExchangeButtonTakesItsTapThroughItsFace) {
  EnterLobby();
  Tap("btnExchange");
  AwaitScreen(enum_ui_type::UseExchangeCardUI);
}

TEST_F(Lobby, TheRedDotsFollowTheirRules) {
  // Unread mail and a guild from the login; no month card, no first recharge and no rank reward.
  Server().GetRoster().Newcomer().login_extras = {
      {"has_unread_mail", 1}, {"guild_id", 7}, {"rank_reward_gold", 0}, {"rank_reward_warhead", 0}};
  SignInAsGuest();
  Pass(1);
  EXPECT_TRUE(Shown("RedDot_Mail"));
  EXPECT_FALSE(Shown("RedDot_Guild"));
  EXPECT_TRUE(Shown("RedDot_MonthCard"));  // no month card at all
  EXPECT_TRUE(Shown("RedDot_Charge"));     // the first recharge is not done
  EXPECT_FALSE(Shown("RedDot_Rank"));
}

// Each lobby button that opens a screen, as a newcomer finds it: no first recharge, no guild, no vault password and no
// phone yet. The door to the inner games and the ways that never reach the template have flows of their own.
struct ButtonRoute {
  const char* button;
  UIType opens;
};

constexpr ButtonRoute kButtonRoutes[] = {
    {"btnQuickPlay", enum_ui_type::FishingCommonUI},
    {"Classics", enum_ui_type::FishingSelectUI},
    {"Athletics", enum_ui_type::ArenaUI},
    {"btnForge", enum_ui_type::ForgeUI},
    {"btnRank", enum_ui_type::RankUI},
    {"btnMail", enum_ui_type::MailUI},
    {"btnWelfarePig", enum_ui_type::WelfarePigUI},
    {"btnFirstCharge", enum_ui_type::FirstChargeUI},
    {"btnInvestment", enum_ui_type::InvestUI},
    {"btnLuckyDraw", enum_ui_type::VIPLottery},
    {"btnVip", enum_ui_type::VIPPrivilegeUI},
    {"btnSetting", enum_ui_type::SettingUI},
    {"btnMonthCard", enum_ui_type::MonthCardUI},
    {"btnVault", enum_ui_type::VaultRegisterUI},
    {"btnBindPhone", enum_ui_type::PhoneBindUI},
    {"btnAgency", enum_ui_type::AgencyUI},
    {"btnWelfare", enum_ui_type::WelfareUI},
    {"btnGiveGifts", enum_ui_type::GiveGiftsUI},
    {"btnGoods", enum_ui_type::KnapsackUI},
    {"btnExchange", enum_ui_type::UseExchangeCardUI},
    {"btnNotice", enum_ui_type::NoticeUI},
    {"Union", enum_ui_type::GuildListUI},
    {"btnGameRecord", enum_ui_type::PrizeRecordUI},
};

class LobbyButton : public test::HallFlow, public testing::WithParamInterface<ButtonRoute> {};

TEST_P(LobbyButton, OpensItsScreen) {
  EnterLobby();
  Tap(GetParam().button);
  AwaitScreen(GetParam().opens, 60);
}

INSTANTIATE_TEST_SUITE_P(EachRoute, LobbyButton, testing::ValuesIn(kButtonRoutes),
                         [](const testing::TestParamInfo<ButtonRoute>& info) {
                           return std::string(info.param.button);
                         });

}  // namespace
}  // namespace coral
