// Finding, applying to and founding a guild, from the lobby's guild button.
#include "net/protocol/platform/guild.h"

#include <string>

#include "content/tables/global_tables.h"
#include "engine/widgets/image.h"
#include "framework/core/ui_types/guild_list_ui.h"
#include "framework/core/ui_types/guild_setup_ui.h"
#include "framework/core/ui_types/loading_ui.h"
#include "framework/core/ui_types/login_ui.h"
#include "framework/core/ui_types/main_ui.h"
#include "framework/core/ui_types/message_box_ui.h"
#include "framework/core/ui_types/notice_ui.h"
#include "hall/hub/global_row.h"
#include "hall/hub/guild_badge_hub.h"
#include "hall/hub/guild_search_hub.h"
#include "sandbox/features/guilds.h"
#include "social/guild_list_ui.h"
#include "social/guild_rules.h"
#include "social/guild_setup_ui.h"
#include "tests/social/social_flow.h"

namespace coral {
namespace {

using kxproto::CLPFGuildCreateReq;
using kxproto::CLPFGuildJoinReq;
using kxproto::CLPFGuildSearchReq;
using sandbox::GuildsFeature;

// Toast() passes this long after each reading, so that the next one cannot pick up a toast left
// from before. The search test needs it: two of its cases in a row expect the same words.
constexpr double kToastSeconds = 5.1;

// Fixture for the guild tests. They drive the client by taps and typed text on named nodes, then
// compare three sides: what the screen shows, what the client's hubs hold (GuildSearches,
// GuildBadges) and which requests reached the sandbox server. What the client is to learn from the
// server, such as the player's level or diamonds, is set before OpenList().
class Guilds : public test::SocialFlow {
 protected:
  // The server's own guilds, by reference: a test that changes one before signing in changes what
  // the client is then sent.
  GuildsFeature& Feature() { return Server().Get<GuildsFeature>(); }

  // Signs in and goes through the lobby's button. The half second after it lets the list fill:
  // tests read GuildSearches() and the rows straight after this returns.
  void OpenList() {
    SignIn();
    Open("Union", enum_ui_type::GuildListUI);
    Pass(0.5);
  }
  // Reads first and waits afterwards, returning a copy of the words. Each call therefore costs 5.1
  // seconds of test time, so whatever lasts only a moment has to be checked before it.
  std::string Toast() {
    std::string shown = Text("popupTipsUI(Clone)/TipsFont");
    Pass(kToastSeconds);
    return shown;
  }
  // The row at an index of GuildSearches().GetGuildInfoList(): rows and list share one order,
  // which the first test checks row by row. An index out of range throws from at(); so does -1,
  // which becomes a huge size_t.
  Node& Row(int index) { return *Find("GuildListUI/GuildListView").Children().at(static_cast<size_t>(index)); }
  // The first recommended guild that waits for approval.
  int RowNeedingApproval() {
    const auto& guilds = GuildSearches().GetGuildInfoList();
    for (size_t i = 0; i < guilds.size(); ++i) {
      // A full guild is passed over as well: at 50 of 50 members it is no use to a test that
      // applies, even if it asks for approval. The index returned serves both the list and Row().
      if (guilds[i].allow_auto_join != 1 && guilds[i].member_count < guilds[i].member_limit) return static_cast<int>(i);
    }
    // Throwing ends the test with its reason, where a made-up index would fail later on some
    // unrelated row.
    throw test::Stuck("no guild waits for approval");
  }
};

TEST_F(Guilds, ApplyingMarksTheGuildAndTheOtherSetShowsOtherGuilds) {
  OpenList();
  // An ASSERT, because everything below reads rows and guilds by index from this list.
  ASSERT_EQ(GuildSearches().GetGuildInfoList().size(), 6u);
  const int row = RowNeedingApproval();
  // A copy, so that the name and id compared after the application stay those of the guild that
  // was tapped, whatever the hub does with its list meanwhile.
  const GuildInfoData guild = GuildSearches().GetGuildInfoList()[static_cast<size_t>(row)];
  // The row puts a prefix before the president's name; the details panel, in the next test, shows
  // the name alone.
  EXPECT_EQ(Row(row).Child("PresidentName").Require<ui::Label>().Text(), "会长:" + guild.president_name);

  // Each row shows its guild.
  for (size_t i = 0; i < GuildSearches().GetGuildInfoList().size(); ++i) {
    const GuildInfoData& each = GuildSearches().GetGuildInfoList()[i];
    const Node& shown = Row(static_cast<int>(i));
    EXPECT_EQ(shown.Child("GuildName").Require<ui::Label>().Text(), each.name) << i;
    EXPECT_EQ(shown.Child("FontLevel").Require<ui::Label>().Text(), Format("LV:{0}", each.level)) << i;
    EXPECT_EQ(shown.Child("FontNumber").Require<ui::Label>().Text(),
              Format("{0}/{1}", each.member_count, each.member_limit))
        << i;
    // D2 pads the icon's number to two digits: icon 5 gives Badge_05.
    EXPECT_EQ(shown.Child("Badge").Require<ui::Image>().Picture(), Format("UI/Icon/Badge/Badge_{0:D2}", each.icon))
        << i;
    // No row is marked before the application, so the mark found further down can only come from
    // it.
    EXPECT_FALSE(shown.Child("Applied").ActiveSelf()) << i;
  }

  Tap(Row(row).Child("Apply"));
  AwaitScreen(enum_ui_type::MessageBoxUI);
  // Read before any time is passed, while the countdown still stands at its full ten seconds.
  EXPECT_EQ(Text("MessageBoxUI/txtCountdown"), "(10秒过后自动关闭)");
  // The question's words, with the name held together so that the line breaks around it, not inside it.
  std::string shown = Text("MessageBoxUI/txtContent");
  // Compared first as it is drawn, joiners included, and below without them against the plain
  // sentence.
  EXPECT_EQ(shown, guild_rules::JoinQuestion(guild.name));
  // U+2060, the word joiner, takes three bytes in UTF-8, hence the 3. The search starts again
  // after each removal and ends when find() gives npos: "A", joiner, "B" shrinks from five bytes
  // to two.
  for (size_t joiner; (joiner = shown.find("\u2060")) != std::string::npos;) shown.erase(joiner, 3);
  EXPECT_EQ(shown, "警告！加入公会后不可退出。你确定要加入 " + guild.name + " 吗？");
  Tap("MessageBoxUI/btnOK");
  Pass(0.5);
  // Exactly one request, sent once the question was answered. The ASSERT guards the index 0 used
  // next.
  ASSERT_EQ(Server().Received<CLPFGuildJoinReq>().size(), 1u);
  EXPECT_EQ(Server().Received<CLPFGuildJoinReq>()[0].guild_id, guild.id);
  EXPECT_EQ(Toast(), "申请成功");
  // Row() is looked up anew after the answer instead of keeping a node from before it. The button
  // and the mark change places.
  EXPECT_FALSE(Row(row).Child("Apply").ActiveSelf());
  EXPECT_TRUE(Row(row).Child("Applied").ActiveSelf());
  Screenshot("GuildListUI_applied");

  // The id is copied out as a number, since the tap on the next line changes the list it is read
  // from.
  const int32_t first = GuildSearches().GetGuildInfoList()[0].id;
  Tap("GuildListUI/ButtonBatchChange");
  Pass(0.5);
  EXPECT_NE(GuildSearches().GetGuildInfoList()[0].id, first);
  // The hub's list having changed is not enough: the first row must have been drawn again from it.
  EXPECT_EQ(Row(0).Child("GuildName").Require<ui::Label>().Text(), GuildSearches().GetGuildInfoList()[0].name);
}

// A row opens its guild's details; their apply button asks as the row's does, and takes the details away.
TEST_F(Guilds, ARowOpensItsGuildsDetailsWhoseApplyButtonAsks) {
  // Set on the server before OpenList(), so that the limits come with the list. Seven and two
  // differ, so labels that swapped the two limits would be caught.
  for (auto& [id, guild] : Feature().Guilds()) {
    guild.info.user_level_limit = 7;
    guild.info.vip_level_limit = 2;
  }
  OpenList();
  const auto& guilds = GuildSearches().GetGuildInfoList();
  // The counterpart of RowNeedingApproval(): a guild with room that takes members without
  // approval.
  const auto open_at_once = std::ranges::find_if(guilds, [](const GuildInfoData& guild) {
    return guild.allow_auto_join == 1 && guild.member_count < guild.member_limit;
  });
  // Without a match the iterator would be end(), and its distance from begin() an index one past
  // the last guild.
  ASSERT_NE(open_at_once, guilds.end());
  // One guild of each joining rule, so that the AutoJoin mark is seen both hidden and shown.
  // Subtracting begin() turns the iterator into a row index.
  for (const int row : {RowNeedingApproval(), static_cast<int>(open_at_once - guilds.begin())}) {
    SCOPED_TRACE(row);
    const GuildInfoData guild = guilds[static_cast<size_t>(row)];
    Tap(Row(row));
    AwaitShown("GuildListUI/guildApplication");
    Pass(0.5);
    EXPECT_EQ(Text("guildApplication/GuildName"), guild.name);
    EXPECT_EQ(Shown("guildApplication/AutoJoin"), guild.allow_auto_join == 1);
    EXPECT_TRUE(Shown("guildApplication/ButtonApply"));
    EXPECT_EQ(Find("guildApplication/Badge").Require<ui::Image>().Picture(),
              Format("UI/Icon/Badge/Badge_{0:D2}", guild.icon));
    EXPECT_EQ(Text("guildApplication/FontLevel"), Format("LV:{0}", guild.level));
    EXPECT_EQ(Text("guildApplication/FontNumber"), Format("{0}/{1}", guild.member_count, guild.member_limit));
    EXPECT_EQ(Text("guildApplication/PresidentName"), guild.president_name);
    EXPECT_EQ(Text("guildApplication/FontLimtiUserLevel"), "等级：7");
    EXPECT_EQ(Text("guildApplication/FontLimtiUserVIP"), "VIP：2");
    // The panel has to go before the next row is tapped. Closing it also sends nothing, as the
    // single join request counted further down shows.
    Tap("guildApplication/CloseButton");
    Pass(0.5);
  }

  const int row = RowNeedingApproval();
  const int32_t id = guilds[static_cast<size_t>(row)].id;
  Tap(Row(row));
  AwaitShown("GuildListUI/guildApplication");
  Pass(0.5);
  Tap("guildApplication/ButtonApply");
  AwaitScreen(enum_ui_type::MessageBoxUI);
  // The details are already gone while the question is still open, before it is answered.
  EXPECT_FALSE(Shown("GuildListUI/guildApplication"));
  Tap("MessageBoxUI/btnOK");
  Pass(0.5);
  ASSERT_EQ(Server().Received<CLPFGuildJoinReq>().size(), 1u);
  EXPECT_EQ(Server().Received<CLPFGuildJoinReq>()[0].guild_id, id);
  // The wait Toast() would make, without reading the words; the first test already checks those.
  Pass(kToastSeconds);
  EXPECT_TRUE(Row(row).Child("Applied").ActiveSelf());
  // Applied to, the guild's details offer no second application.
  Tap(Row(row));
  AwaitShown("GuildListUI/guildApplication");
  Pass(0.5);
  EXPECT_FALSE(Shown("guildApplication/ButtonApply"));
  Screenshot("GuildListUI_details_applied");
}

TEST_F(Guilds, SearchingShowsTheDetailsAndBadInputSendsNothing) {
  OpenList();
  struct Case {
    const char* text;
    const char* toast;
  };
  // No input, a letter among digits, and eleven digits. The last is all digits but exceeds
  // 2147483647, the most a 32-bit id can hold, and gets the same words as the letter.
  for (const Case& each : {Case{"", GuildListUI::kEmptyId}, Case{"12a", GuildListUI::kNotDigits},
                           Case{"99999999999", GuildListUI::kNotDigits}}) {
    SCOPED_TRACE(each.text);
    Type("GuildListUI/InputGuildId", each.text);
    Tap("GuildListUI/SearchButton");
    EXPECT_EQ(Toast(), each.toast);
  }
  // Checked after all three cases, so none of them may have reached the server.
  EXPECT_TRUE(Server().Received<CLPFGuildSearchReq>().empty());

  // The second seeded guild has no declaration.
  const auto& [id, guild] = *std::next(Feature().Guilds().begin());
  // The id is the key the server keeps the guild under, so the search must find exactly this one,
  // whether or not it is among the recommended rows.
  Type("GuildListUI/InputGuildId", std::to_string(id));
  Tap("GuildListUI/SearchButton");
  AwaitShown("GuildListUI/guildApplication");
  Pass(0.5);
  EXPECT_EQ(Text("guildApplication/GuildName"), guild.info.name);
  EXPECT_EQ(Text("guildApplication/FontGuildId"), std::to_string(id));
  // An empty declaration is replaced by fixed words, so the label is not left blank.
  EXPECT_EQ(Text("guildApplication/FontDeclaration"), GuildListUI::kNoDeclaration);
  Screenshot("GuildListUI_details");
  Tap("guildApplication/CloseButton");
  Pass(0.5);
  EXPECT_FALSE(Shown("GuildListUI/guildApplication"));
}

TEST_F(Guilds, FoundingChecksTheNameAndSendsTheBadgeThatIsShown) {
  // Enough to found: the last test's toast asks for level 5 and VIP 1. The thousand diamonds are
  // the start of the sum checked at the end.
  Server().Player().level = 10;
  Server().Player().vip_level = 1;
  Server().Player().diamonds = 1'000;
  OpenList();
  Tap("GuildListUI/ButtonCreate");
  AwaitScreen(enum_ui_type::GuildSetupUI);

  // The badge chosen on an earlier visit is the one shown and sent.
  Tap("GuildSetupUI/ButtonChange");
  AwaitScreen(enum_ui_type::GuildSelectBadgeUI);
  Screenshot("GuildSelectBadgeUI");
  Tap("GuildSelectBadgeUI/togBadge_5");
  Tap("GuildSelectBadgeUI/ButtonCreate");
  Pass(0.5);
  // The confirmed choice is kept in the hub, not in the screen. That is why it outlasts closing
  // the founding screen and opening it again below.
  EXPECT_EQ(GuildBadges().BadgeId(), 5);
  Tap("GuildSetupUI/btnRelease");
  Pass(0.5);
  Tap("GuildListUI/ButtonCreate");
  AwaitScreen(enum_ui_type::GuildSetupUI);
  EXPECT_EQ(Find("GuildSetupUI/BadgeIcon").Require<ui::Image>().Picture(), "UI/Icon/Badge/Badge_05");
  // The picker opens with that badge lit, and only that one.
  Tap("GuildSetupUI/ButtonChange");
  AwaitScreen(enum_ui_type::GuildSelectBadgeUI);
  for (int index = 0; index < 8; ++index)
    EXPECT_EQ(IsOn("GuildSelectBadgeUI/togBadge_" + std::to_string(index)), index == 5) << index;
  // Left by the close button, without confirming, so badge 5 stays chosen for the request checked
  // at the end.
  Tap("GuildSelectBadgeUI/btnRelease");
  Pass(0.5);

  struct Case {
    const char* name;
    const char* toast;
  };
  // Length is judged by characters, not bytes: the second name is two characters in four bytes and
  // too short, the third is seven characters, one more than the six accepted below.
  for (const Case& each : {Case{"", GuildSetupUI::kNoName}, Case{"珊a", GuildSetupUI::kTooShort},
                           Case{"一二三四五六七", GuildSetupUI::kTooLong}}) {
    SCOPED_TRACE(each.name);
    Type("GuildSetupUI/InputGuildName", each.name);
    Tap("GuildSetupUI/ButtonCreate");
    EXPECT_EQ(Toast(), each.toast);
  }
  EXPECT_TRUE(Server().Received<CLPFGuildCreateReq>().empty());

  // The level limit wraps round the table both ways.
  Tap("GuildSetupUI/BtnLevelLess");
  // One step below 1 leaves for another value of the table, whichever that is; one step up must
  // come back to 1. The test thus does not depend on the table's last level.
  EXPECT_NE(Text("GuildSetupUI/TxtLevelLimit"), "1");
  Tap("GuildSetupUI/BtnLevelAdd");
  EXPECT_EQ(Text("GuildSetupUI/TxtLevelLimit"), "1");

  Type("GuildSetupUI/InputGuildName", "深海龙王之家");  // the longest name: six characters
  Pass(2.5);
  Screenshot("GuildSetupUI");
  Tap("GuildSetupUI/ButtonCreate");
  // Waits on the client's own player, so the server's answer has been taken in before the request
  // is examined.
  Await("the new guild", [&] { return Player().guild_id != 0; });
  // Counts the whole test: the three refused names added nothing.
  ASSERT_EQ(Server().Received<CLPFGuildCreateReq>().size(), 1u);
  EXPECT_EQ(Server().Received<CLPFGuildCreateReq>()[0].icon, 5);
  EXPECT_EQ(Server().Received<CLPFGuildCreateReq>()[0].name, "深海龙王之家");
  // Founding took 200 of the 1000, on the server's side.
  EXPECT_EQ(Server().Player().diamonds, 800);
}

// The founding screen opens with the table's limits and cost, steps the VIP limit a level at a time, sends the joining
// rule as toggled, holds every tap two seconds after each try, and costs what the table says.
TEST_F(Guilds, FoundingStartsFromTheTablesDefaultsAndSendsWhatIsChosen) {
  // Level and VIP level suffice, and 299 is one short of the cost of 300 set below, so only the
  // diamonds stand in the way.
  Server().Player().level = 10;
  Server().Player().vip_level = 1;
  Server().Player().diamonds = 299;
  // The hall keeps the global row it first reads, in the lobby: the table is changed before it.
  Launch();
  AwaitScreen(enum_ui_type::LoginUI, 60);
  // A copy of the loaded row with three fields changed; the others keep their values. It can be
  // taken only once the login screen is up and the tables have been read.
  TGlobal global = *TGlobalHelper::RequireRow(1);
  global.GuildDefaultSetUserLevelLimit = 3;
  global.GuildDefaultSetVIPLevelLimit = 2;
  global.GuildCreateDiamondCost = 300;
  TGlobalHelper::LoadData({global});
  Tap("btnStartGame");
  AwaitScreen(enum_ui_type::MainUI, 60);
  Await("the loading screen to close", [&] { return !IsOpen(enum_ui_type::LoadingUI); });
  Pass(1);
  // The announcement may or may not appear, so it is closed only when open; the lobby's button is
  // tapped after that.
  if (IsOpen(enum_ui_type::NoticeUI)) {
    Tap("NoticeUI/btnRelease");
    Await("the announcement to close", [&] { return !IsOpen(enum_ui_type::NoticeUI); });
    Pass(1);
  }
  // Proves that the hall took the changed row. Had it read the table earlier, the checks below
  // would fail for a reason hard to see.
  ASSERT_EQ(HallGlobal().GuildCreateDiamondCost, 300);
  Open("Union", enum_ui_type::GuildListUI);
  Pass(0.5);
  Tap("GuildListUI/ButtonCreate");
  AwaitScreen(enum_ui_type::GuildSetupUI);
  Pass(0.5);
  EXPECT_EQ(Text("GuildSetupUI/FontGuildLevel"), "LV:1");
  EXPECT_EQ(Text("GuildSetupUI/TxtNeedDiamond"), "300");
  EXPECT_EQ(Text("GuildSetupUI/TxtLevelLimit"), "3");
  EXPECT_EQ(Text("GuildSetupUI/TxtVIPLimit"), "2");
  // The steps build on one another from the default: 2, 3, 2, 1. The last leaves the VIP limit at
  // 1, the value the request is expected to carry.
  for (const auto& [button, shown] :
       std::vector<std::pair<std::string, std::string>>{{"BtnVIPAdd", "3"}, {"BtnVIPLess", "2"}, {"BtnVIPLess", "1"}}) {
    Tap("GuildSetupUI/" + button);
    EXPECT_EQ(Text("GuildSetupUI/TxtVIPLimit"), shown) << button;
  }

  // The picker shows every badge and lights the hub's, badge 0 too; a confirmation without a pick changes nothing,
  // and a pick is lit and shown on the founding screen at once.
  Tap("GuildSetupUI/ButtonChange");
  AwaitScreen(enum_ui_type::GuildSelectBadgeUI);
  for (int index = 0; index < 8; ++index) {
    EXPECT_EQ(Find(Format("GuildSelectBadgeUI/togBadge_{0}/Icon", index)).Require<ui::Image>().Picture(),
              Format("UI/Icon/Badge/Badge_{0:D2}", index));
    EXPECT_EQ(IsOn(Format("GuildSelectBadgeUI/togBadge_{0}", index)), index == 0) << index;
  }
  Tap("GuildSelectBadgeUI/ButtonCreate");
  Pass(0.5);
  EXPECT_EQ(GuildBadges().BadgeId(), 0);
  Tap("GuildSetupUI/ButtonChange");
  AwaitScreen(enum_ui_type::GuildSelectBadgeUI);
  Tap("GuildSelectBadgeUI/togBadge_4");
  // Lighting one badge puts out the one lit before, at the tap and before any confirmation.
  EXPECT_TRUE(IsOn("GuildSelectBadgeUI/togBadge_4"));
  EXPECT_FALSE(IsOn("GuildSelectBadgeUI/togBadge_0"));
  Tap("GuildSelectBadgeUI/ButtonCreate");
  Pass(0.5);
  EXPECT_EQ(Find("GuildSetupUI/BadgeIcon").Require<ui::Image>().Picture(), "UI/Icon/Badge/Badge_04");
  // Badge 0 picked over another is a pick too.
  Tap("GuildSetupUI/ButtonChange");
  AwaitScreen(enum_ui_type::GuildSelectBadgeUI);
  // The hub holds 4 at this point. If 0 were taken for "nothing picked", the confirmation would
  // leave it at 4.
  Tap("GuildSelectBadgeUI/togBadge_0");
  Tap("GuildSelectBadgeUI/ButtonCreate");
  Pass(0.5);
  EXPECT_EQ(GuildBadges().BadgeId(), 0);

  // One diamond short of the table's cost sends nothing.
  Type("GuildSetupUI/InputGuildName", "深海龙王");
  Tap("GuildSetupUI/ButtonCreate");
  // Toast() also passes 5.1 seconds, which outlasts the two-second hold that this try began.
  EXPECT_EQ(Toast(), "钻石不足");
  EXPECT_TRUE(Server().Received<CLPFGuildCreateReq>().empty());

  // A refused founding, and taps held for two seconds after each try.
  Server().Player().diamonds = 1'000;
  // The client keeps its own count beside the server's. Both are raised by hand, so that neither
  // side lacks the 300.
  Player().diamond = 1'000;
  // The starting state is read, not assumed; the two requests are compared with it and with its
  // opposite.
  const bool auto_join = IsOn("GuildSetupUI/TogChoose");
  Server().Refuse<CLPFGuildCreateReq>(3);
  Tap("GuildSetupUI/ButtonCreate");
  // With the try at 0 seconds, the second tap comes at about 1.6, inside the hold, and is checked
  // at 1.8. The 0.4 after that leads to 2.2, past the hold.
  Pass(1.6);
  ASSERT_EQ(Server().Received<CLPFGuildCreateReq>().size(), 1u);
  EXPECT_EQ(Server().Received<CLPFGuildCreateReq>()[0].allow_auto_join, auto_join ? 1 : 0);
  EXPECT_EQ(Server().Received<CLPFGuildCreateReq>()[0].user_level_limit, 3);
  EXPECT_EQ(Server().Received<CLPFGuildCreateReq>()[0].vip_level_limit, 1);
  Tap("GuildSetupUI/ButtonCreate");
  Pass(0.2);
  EXPECT_EQ(Server().Received<CLPFGuildCreateReq>().size(), 1u) << "held";
  Pass(0.4);
  // Tapped only once the hold is over: it stops every tap, so an earlier one would leave the
  // toggle as it was.
  Tap("GuildSetupUI/TogChoose");
  Tap("GuildSetupUI/ButtonCreate");
  Await("the new guild", [&] { return Player().guild_id != 0; });
  // The refused try and this one; the tap made during the hold is not among them.
  ASSERT_EQ(Server().Received<CLPFGuildCreateReq>().size(), 2u);
  EXPECT_EQ(Server().Received<CLPFGuildCreateReq>()[1].allow_auto_join, auto_join ? 0 : 1);
}

// The picker opened on a badge it has not lights none.
TEST_F(Guilds, ThePickerOpenedOnNoBadgeLightsNone) {
  OpenList();
  // The two numbers just outside the badges' range of 0 to 7.
  for (const int shown : {-1, 8}) {
    SCOPED_TRACE(shown);
    // Opened directly with the badge as its argument, since the founding screen passes the hub's
    // own.
    UI().OpenUI(enum_ui_type::GuildSelectBadgeUI, ValueList{Value(shown)});
    AwaitScreen(enum_ui_type::GuildSelectBadgeUI);
    Pass(0.5);
    for (int index = 0; index < 8; ++index) EXPECT_FALSE(IsOn(Format("GuildSelectBadgeUI/togBadge_{0}", index)));
    // Closed before the next number, so that the second opening is a new one with its own
    // argument.
    UI().CloseUI(enum_ui_type::GuildSelectBadgeUI);
    Pass(0.5);
  }
}

TEST_F(Guilds, FoundingNeedsTheLevelAndTheVipLevel) {
  // The level is ample and the VIP level one short, so the refusal comes from the VIP half alone,
  // though the toast names both.
  Server().Player().level = 10;
  Server().Player().vip_level = 0;
  OpenList();
  Tap("GuildListUI/ButtonCreate");
  EXPECT_EQ(Toast(), "创建公会至少需要玩家等级大于等于5级且贵族等级大于等于1级");
  // The refusal comes at the list's button, before the founding screen opens.
  EXPECT_FALSE(IsOpen(enum_ui_type::GuildSetupUI));
}

}  // namespace
}  // namespace coral
