// The lobby, as a guest finds it after signing in.
#include <functional>

#include "account/events/guild_events.h"
#include "account/events/mail_events.h"
#include "account/events/shop_events.h"
#include "account/events/site_events.h"
#include "account/events/task_events.h"
#include "account/events/welfare_events.h"
#include "engine/clip_player.h"
#include "engine/engine.h"
#include "framework/core/message_center.h"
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
#include "framework/core/ui_types/loading_ui.h"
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
#include "framework/core/ui_types/vault_ui.h"
#include "framework/core/ui_types/vip_lottery.h"
#include "framework/core/ui_types/vip_privilege_ui.h"
#include "framework/core/ui_types/welfare_pig_ui.h"
#include "framework/core/ui_types/welfare_ui.h"
#include "framework/ui/base_ui.h"
#include "framework/ui/notice_events.h"
#include "framework/ui/player_events.h"
#include "framework/ui/ui_manager.h"
#include "hall/hub/announcement_hub.h"
#include "hall/hub/task_hub.h"
#include "hall/screens/fish_3d_game_item.h"
#include "net/protocol/platform/binding.h"
#include "net/protocol/platform/exchange_cards.h"
#include "net/protocol/platform/investments.h"
#include "net/protocol/platform/notices.h"
#include "net/protocol/platform/shop.h"
#include "net/protocol/platform/tasks.h"
#include "net/protocol/platform/welfare.h"
#include "net/protocol/room/gate.h"
#include "sandbox/features/hall_queries.h"
#include "sandbox/features/tasks.h"
#include "sandbox/features/vault.h"
#include "sandbox/roster.h"
#include "sandbox/sandbox.h"
#include "tests/hall/screens/hall_flow.h"

namespace coral {
namespace {

class Lobby : public test::HallFlow {
 protected:
  Vec3 Place(std::string_view node) const { return Find(node).LocalPosition(); }
  std::string Brenlo() const { return std::string(Find("brenlo").Require<ClipPlayer>().CurrentClip()); }
};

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

// The global table keeps businessmen out of the games; the lobby takes its switch as it opens.
TEST_F(Lobby, ABusinessmanKeptOutOfTheGamesIsToldSoAndJoinsNothing) {
  Server().GetRoster().Newcomer().is_businessman = true;
  EnterLobby();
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
  Pass(1);
  EXPECT_EQ(Server().Received<kxproto::CLPFCdkeyNumReq>().size(), 1u) << "the count of the player's cards";
}

// The top bar comes down and the bottom bar up into their places as the lobby opens; for the arena they go away, 180
// up and 300 down, and come back when it closes.
TEST_F(Lobby, TheBarsSlideInAsItOpensAndAwayWhileTheArenaIsUp) {
  SignInAsGuest();
  const Vec3 top_first = Place("TopUI");
  const Vec3 down_first = Place("DownUI");
  Pass(1);
  const Vec3 top = Place("TopUI");
  const Vec3 down = Place("DownUI");
  EXPECT_GT(top_first.y, top.y + 90) << "the top bar starts above its place";
  EXPECT_LT(down_first.y, down.y - 150) << "the bottom bar starts below its place";
  // The bars keep to their template's places across the screen.
  const float left = WorldRect(UI().GetUI<BaseUI>(enum_ui_type::MainUI)->GetNode()).x;
  EXPECT_FLOAT_EQ(WorldRect(Find("TopUI")).x, left);
  EXPECT_FLOAT_EQ(WorldRect(Find("DownUI")).x, left);
  EXPECT_EQ(top.z, 0);
  EXPECT_EQ(down.z, 0);
  // At rest the top bar's top edge is the lobby's.
  const Rect lobby = WorldRect(UI().GetUI<BaseUI>(enum_ui_type::MainUI)->GetNode());
  const Rect bar = WorldRect(Find("TopUI"));
  EXPECT_FLOAT_EQ(bar.y + bar.height, lobby.y + lobby.height);
  Await("the loading screen to close", [&] { return !IsOpen(enum_ui_type::LoadingUI); });
  if (IsOpen(enum_ui_type::NoticeUI)) Tap("NoticeUI/btnRelease");
  Pass(1);

  Tap("Athletics");
  AwaitScreen(enum_ui_type::ArenaUI);
  Pass(1);
  EXPECT_FLOAT_EQ(Place("TopUI").y, top.y + 180);
  EXPECT_FLOAT_EQ(Place("DownUI").y, down.y - 300);
  Bus().SendMessage(msg_type::CLIENT_ARENA_CLOSED);
  Pass(0.25);
  EXPECT_GT(Place("TopUI").y, top.y);
  EXPECT_LT(Place("TopUI").y, top.y + 180);
  Pass(0.5);
  EXPECT_EQ(Place("TopUI"), top);
  EXPECT_EQ(Place("DownUI"), down);
  Bus().SendMessage(msg_type::CLIENT_ARENA_OPENING);
  Pass(0.6);
  EXPECT_FLOAT_EQ(Place("TopUI").y, top.y + 180);
  EXPECT_FLOAT_EQ(Place("DownUI").y, down.y - 300);
  EXPECT_EQ(Place("TopUI").x, top.x);
  EXPECT_EQ(Place("DownUI").z, down.z);
}

// The lobby asks for what its dots show as it opens, once; the first visit of the run also asks for the bindings and
// opens the day's announcement. A second lobby, after a return to the login screen, asks for neither again, and has
// forgotten the vault's password that the first was told.
TEST_F(Lobby, ItAsksOnceForWhatItsDotsShowAndASecondVisitForgetsTheVaultPassword) {
  Server().Player().State<sandbox::VaultFeature::Vault>().password = "135790";
  SignInAsGuest();
  AwaitScreen(enum_ui_type::NoticeUI);
  Await("the loading screen to close", [&] { return !IsOpen(enum_ui_type::LoadingUI); });
  Pass(1);
  Tap("NoticeUI/btnRelease");
  Pass(1);
  const auto received = [this] {
    return std::vector<size_t>{Server().Received<kxproto::CLPFTaskQueryReq>().size(),
                               Server().Received<kxproto::CLPFTaskAchieveQueryInfoReq>().size(),
                               Server().Received<kxproto::CLPFQuerySignReq>().size(),
                               Server().Received<kxproto::CLPFShakeNumberQueryInfoReq>().size(),
                               Server().Received<kxproto::CLPFQueryVipWheelReq>().size(),
                               Server().Received<kxproto::CLPFRechargeDailyQueryReq>().size(),
                               Server().Received<kxproto::CLPFWelfarePigQueryInfoReq>().size(),
                               Server().Received<kxproto::CLPFInvestGunQueryInfoReq>().size(),
                               Server().Received<kxproto::CLPFInvestCostQueryInfoReq>().size(),
                               Server().Received<kxproto::CLPFAccountBindStateReq>().size(),
                               Server().Received<kxproto::CLPFGuideDataQueryReq>().size()};
  };
  const std::vector<size_t> once{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  Await("the lobby's requests", [&] { return received() == once; });
  Pass(1);
  EXPECT_EQ(received(), once);

  const auto close_vault = [this] {
    AwaitScreen(enum_ui_type::VaultUI);
    Tap("VaultUI/btnRelease");
    Await("the vault to close", [this] { return !IsOpen(enum_ui_type::VaultUI); });
    Pass(1);
  };
  Tap("btnVault");
  AwaitScreen(enum_ui_type::VaultRegisterUI);
  Type("VaultRegisterUI/Register/Input", "135790");
  Tap("VaultRegisterUI/Register/btnOK");
  close_vault();
  Tap("btnVault");
  close_vault();

  Tap("btnSetting");
  AwaitScreen(enum_ui_type::SettingUI);
  Tap("SettingUI/SwitchID");
  AwaitScreen(enum_ui_type::MessageBoxUI);
  EXPECT_EQ(Text("MessageBoxUI/txtContent"), "确定返回登录界面");
  Tap("MessageBoxUI/btnOK");
  AwaitScreen(enum_ui_type::LoginUI);
  Await("the loading screen to close", [&] { return !IsOpen(enum_ui_type::LoadingUI); });
  Pass(1);
  Tap("btnStartGame");
  AwaitScreen(enum_ui_type::MainUI);
  Await("the loading screen to close", [&] { return !IsOpen(enum_ui_type::LoadingUI); });
  Pass(2);
  EXPECT_FALSE(IsOpen(enum_ui_type::NoticeUI));
  const std::vector<size_t> again{2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1};
  Await("the second lobby's requests", [&] { return received() == again; });
  Pass(1);
  EXPECT_EQ(received(), again);
  Tap("btnVault");
  AwaitScreen(enum_ui_type::VaultRegisterUI);
}

// The guide's answer hands a newcomer who has not had the first package his package.
TEST_F(Lobby, ANewcomerWithoutTheFirstPackageIsHandedIt) {
  Server().GetRoster().Newcomer().login_extras = {{"fetched_first_package", 0}};
  EnterLobby();
  Await("the first package", [this] { return Server().Received<kxproto::CLPFFirstPackageFetchReq>().size() == 1; });
}

// Each dot is drawn again when the news that it follows comes, from the player's state at that moment.
TEST_F(Lobby, EachDotFollowsTheNewsOfItsFeature) {
  EnterLobby();
  // A dot that no news has lit yet is hidden.
  EXPECT_FALSE(Shown("RedDot_VIP"));
  GamePlayer& me = Player();
  struct News {
    const char* dot;
    std::function<void()> arrange;
    std::string_view event;
    bool shown;
  };
  const News news[] = {
      {"RedDot_Mail", [&] { me.has_un_read_mail = 0; }, msg_type::CLIENT_REDDOT_MAIL_REFRESH, false},
      {"RedDot_Mail", [&] { me.has_un_read_mail = 1; }, msg_type::CLIENT_REDDOT_MAIL_REFRESH, true},
      {"RedDot_Guild", [&] { me.guild_id = 7; }, msg_type::CLIENT_PLAYER_GUILDID, false},
      {"RedDot_Guild", [&] { me.guild_id = 0; }, msg_type::CLIENT_GUILD_EXIT_ACK, true},
      {"RedDot_Rank", [&] { me.rank_reward_gold = 1; }, msg_type::CLIENT_RANK_REWARD_FETCH_ACK, true},
      {"RedDot_Rank", [&] { me.rank_reward_gold = 0; }, msg_type::CLIENT_RANK_REWARD_FETCH_ACK, false},
      {"RedDot_MonthCard",
       [&] {
         me.month_card_expire_time = Server().NowSeconds() + 10 * 86'400;
         me.month_card_has_fetched = 1;
       },
       msg_type::CLIENT_MONTHCARD_REFRESH, false},
      {"RedDot_Notice", [] { Announcements().has_new_announcement = true; },
       msg_type::CLIENT_REDDOT_ANNOUNCEMENT_REFRESH, true},
  };
  for (const News& item : news) {
    SCOPED_TRACE(std::string(item.dot) + " " + std::string(item.event));
    ASSERT_NE(Shown(item.dot), item.shown);
    item.arrange();
    Bus().SendMessage(item.event);
    EXPECT_EQ(Shown(item.dot), item.shown);
  }

  // The forge's and the VIP level's dots are told by their events; a new VIP level asks for the wheel's draws again.
  Bus().Send(ForgeRedDot{.hall = true, .fish = false});
  EXPECT_TRUE(Shown("RedDot_Forge"));
  Bus().Send(ForgeRedDot{.hall = false, .fish = true});
  EXPECT_FALSE(Shown("RedDot_Forge"));
  const size_t wheel_queries = Server().Received<kxproto::CLPFQueryVipWheelReq>().size();
  Bus().Send(VipLevelChanged{.VIPLevel = 1, .VIPLevelExp = 0, .VIPLevelChange = true});
  EXPECT_TRUE(Shown("RedDot_VIP"));
  Pass(1);
  EXPECT_EQ(Server().Received<kxproto::CLPFQueryVipWheelReq>().size(), wheel_queries + 1);

  // The first recharge's banner plays its first clip until the recharge is done, its second after.
  EXPECT_EQ(Brenlo(), "animation");
  me.finish_first_recharge = 1;
  Bus().SendMessage(msg_type::CLIENT_FIRSTCHARGE_REFRESH);
  EXPECT_EQ(Brenlo(), "animation2");
  me.finish_first_recharge = 0;
  Bus().SendMessage(msg_type::CLIENT_DAILYCHARGE_REFRESH);
  EXPECT_EQ(Brenlo(), "animation");
  Pass(5);
  EXPECT_TRUE(Find("brenlo").Require<ClipPlayer>().IsPlaying()) << "the banner's clip loops";
}

TEST_F(Lobby, WhatTheLoginSaysIsShownFromTheStart) {
  Server().GetRoster().Newcomer().login_extras = {{"finish_first_recharge", 1}, {"rank_reward_gold", 1}};
  EnterLobby();
  EXPECT_EQ(Brenlo(), "animation2");
  EXPECT_TRUE(Shown("RedDot_Rank")) << "a rank reward waiting from the login";
}

// The welfare centre's dot shows nothing when nothing is due, and a task's reward waiting lights it.
TEST_F(Lobby, TheWelfareDotShowsOnlyWhatIsDue) {
  constexpr int32_t kCatchFiftyFish = 2;
  sandbox::Account& newcomer = Server().GetRoster().Newcomer();
  newcomer.State<sandbox::HallQueriesFeature::SignIn>() = {.days = 1, .last_day = Server().Today()};
  newcomer.State<sandbox::HallQueriesFeature::LuckyNumbers>().last_draw_day = Server().Today();
  EnterLobby();
  Pass(1);
  EXPECT_FALSE(Shown("RedDot_Welfare"));

  Server().Get<sandbox::TasksFeature>().Of(Server().Player(), sandbox::TasksFeature::kDaily).tasks[kCatchFiftyFish] =
      50;
  Tasks().SendTaskQueryReq();
  Await("the welfare dot", [this] { return Shown("RedDot_Welfare"); });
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
