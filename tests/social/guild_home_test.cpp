// Inside a guild: the home and the hall as a member and as the chairman, leaving it, and the chairman's handling of
// applications, removals, the setup and the upgrade.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "content/tables/global_tables.h"
#include "content/tables/item_info.h"
#include "content/tables/progress_tables.h"
#include "engine/screen.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/toggle.h"
#include "framework/core/ui_types/guild_application_list_ui.h"
#include "framework/core/ui_types/guild_home_ui.h"
#include "framework/core/ui_types/guild_list_ui.h"
#include "framework/core/ui_types/guild_member_management_ui.h"
#include "framework/core/ui_types/guild_setup_ui.h"
#include "framework/core/ui_types/guild_setup_upgrade_ui.h"
#include "framework/core/ui_types/main_ui.h"
#include "framework/core/ui_types/message_box_ui.h"
#include "framework/core/ui_types/recharge_ui.h"
#include "framework/ui/items/item_views.h"
#include "hall/hub/global_row.h"
#include "hall/hub/guild_badge_hub.h"
#include "net/protocol/platform/guild.h"
#include "sandbox/features/guilds.h"
#include "social/guild_application_list_ui.h"
#include "social/guild_hall_ui.h"
#include "social/guild_setup_ui.h"
#include "social/guild_setup_upgrade_ui.h"
#include "tests/social/guild_flow.h"

namespace coral {
namespace {

using kxproto::CLPFGuildHandleJoinReq;
using kxproto::CLPFGuildKickMemberReq;
using kxproto::CLPFGuildModifyInfoReq;
using kxproto::CLPFGuildUpgradeReq;
using sandbox::GuildsFeature;

constexpr const char* kHallList = "GuildHallUI/Content_GuildLobby/List/ScrollView/content";
constexpr const char* kMemberList = "GuildMemberManagementUI/Content_GuildMemberManagement/List/ScrollView/content";
constexpr const char* kApplicantList = "GuildApplicationListUI/Content_GuildMemberManagement/List/ScrollView/content";

using InGuild = test::GuildFlow;

TEST_F(InGuild, TheChairmanSeesTheGuildAndItsMembersWithTheDoorsToManageIt) {
  GuildsFeature::Guild& guild = FoundOwn();
  Server().Player().items[kTicketItem] = 37;
  OpenHome();
  // The tickets are those the shop and the backpack count.
  EXPECT_EQ(Text("GuildHomeUI/TicketShowText"), "37");
  EXPECT_EQ(Text("GuildHomeUI/GuildDetails/NameFont"), "珊瑚礁守护者");
  EXPECT_EQ(Text("GuildHomeUI/GuildDetails/Level/Font"), "1");
  EXPECT_EQ(Find("GuildHomeUI/GuildDetails/GuildBadge").Require<ui::Image>().Picture(), "UI/Icon/Badge/Badge_03");
  EXPECT_EQ(Text("GuildHomeUI/CoinShowText"), std::to_string(Player().currency));
  for (const char* button : kChairmanButtons) EXPECT_TRUE(Shown(button)) << button;
  Screenshot("GuildHomeUI_chairman");

  OpenHall();
  EXPECT_EQ(Text("GuildHallUI/GuildName/Text"), "珊瑚礁守护者");
  EXPECT_EQ(Text("GuildHallUI/ID/Text"), std::to_string(guild.info.id));
  EXPECT_EQ(Text("GuildHallUI/NumberPersons/Text"), Format("{0}/{1}", 1 + kExtraMembers, guild.info.member_limit));
  EXPECT_EQ(Text("GuildHallUI/DeclarationFont"), guild.info.desc);
  EXPECT_TRUE(Shown("GuildHallUI/Content_GuildLobby/List/ButtonMembers"));
  EXPECT_TRUE(Shown("GuildHallUI/Content_GuildLobby/Details/ButtonGuildSettin"));
  // The chairman, signed in, heads the list with the crown.
  EXPECT_TRUE(Cell(kHallList, 0).Child("duty_0").ActiveSelf());
  EXPECT_FALSE(Cell(kHallList, 0).Child("duty_2").ActiveSelf());
  EXPECT_EQ(CellText(kHallList, 0, "txtTime"), "在线");
  EXPECT_TRUE(Cell(kHallList, 1).Child("duty_2").ActiveSelf());
  EXPECT_NE(CellText(kHallList, 1, "txtTime"), "在线");
  EXPECT_EQ(Rows(kHallList), 1 + kExtraMembers);
  Screenshot("GuildHallUI_chairman");

  // The toggle only shows the setting.
  Tap("GuildHallUI/Content_GuildLobby/Details/Condition/Toggle");
  Pass(0.5);
  EXPECT_TRUE(Server().Received<CLPFGuildModifyInfoReq>().empty());
}

// The hall shows the guild's badge, level, chairman, limits and joining rule and each member's level; its settings
// button leads to the setup, whose upgrade the hall shows at once; its close button closes it.
TEST_F(InGuild, TheHallShowsTheGuildAndFollowsItsUpgrade) {
  GuildsFeature::Guild& guild = FoundOwn();
  guild.info.user_level_limit = 7;
  guild.info.vip_level_limit = 2;
  guild.info.allow_auto_join = 1;
  Server().Player().diamonds = 100'000;
  OpenHome();
  OpenHall();
  EXPECT_EQ(Find("GuildHallUI/Details/Details/Badge").Require<ui::Image>().Picture(), "UI/Icon/Badge/Badge_03");
  EXPECT_EQ(Text("GuildHallUI/Details/Badge/Level/Font"), "Lv:1");
  EXPECT_EQ(Text("GuildHallUI/Details/PlayerName/Text"), guild.info.president_name);
  EXPECT_EQ(Text("GuildHallUI/Condition/Condition/Level"), "等级:7");
  EXPECT_EQ(Text("GuildHallUI/Condition/Condition/VIP"), "VIP:2");
  EXPECT_TRUE(IsOn("GuildHallUI/Content_GuildLobby/Details/Condition/Toggle"));
  EXPECT_EQ(CellText(kHallList, 0, "txtLevel"), Format("Lv:{0}", Player().level));

  Tap("GuildHallUI/Content_GuildLobby/Details/ButtonGuildSettin");
  AwaitScreen(enum_ui_type::GuildSetupUpgradeUI);
  Tap("GuildSetupUpgradeUI/ToggleUpgrade");
  Pass(0.5);
  Tap("GuildSetupUpgradeUI/Upgrade/ButtonYes");
  Await("the upgrade", [&] { return Text("GuildHallUI/Details/Badge/Level/Font") == "Lv:2"; });
  Tap("GuildSetupUpgradeUI/Upgrade/CloseButton");
  Pass(0.5);
  Tap("GuildHallUI/Content_GuildLobby/CloseButton");
  Pass(1);
  EXPECT_FALSE(IsOpen(enum_ui_type::GuildHallUI));
}

// The home's balances open the shop at their own tabs.
TEST_F(InGuild, TheHomesBalancesOpenTheShopAtTheirTabs) {
  FoundOwn();
  OpenHome();
  for (const auto& [button, tab] : {std::pair{"CoinShowButton", "togGold"}, {"DiamondShowButton", "togDiamond"}}) {
    SCOPED_TRACE(button);
    Tap(std::string("GuildHomeUI/") + button);
    AwaitScreen(enum_ui_type::RechargeUI);
    Pass(0.5);
    EXPECT_TRUE(IsOn(std::string("RechargeUI/") + tab));
    UI().CloseUI(enum_ui_type::RechargeUI);
    Await("the shop to close", [&] { return !IsOpen(enum_ui_type::RechargeUI); });
    Pass(1);
  }
}

TEST_F(InGuild, TheChairmanRemovesTheCheckedMembersAndNeverHimself) {
  GuildsFeature::Guild& guild = FoundOwn();
  OpenHome();
  OpenHall();
  Tap("GuildHallUI/Content_GuildLobby/List/ButtonMembers");
  AwaitScreen(enum_ui_type::GuildMemberManagementUI);
  Pass(0.5);
  EXPECT_FALSE(Cell(kMemberList, 0).Child("togSelect").ActiveSelf());

  // Nothing checked sends nothing; neither does appointing.
  Tap("GuildMemberManagementUI/ButtonKickOut");
  Tap("GuildMemberManagementUI/ButtonMembers");
  Pass(0.5);
  EXPECT_TRUE(Server().Received<CLPFGuildKickMemberReq>().empty());

  const int32_t second = guild.members[1];
  const int32_t fourth = guild.members[3];
  Tap(Cell(kMemberList, 1).Child("togSelect"));
  Tap(Cell(kMemberList, 3).Child("togSelect"));
  Tap(Cell(kMemberList, 2).Child("togSelect"));
  Tap(Cell(kMemberList, 2).Child("togSelect"));  // checked and unchecked again
  EXPECT_EQ(Cell(kMemberList, 1).Child("imgSelect").LocalScale().x, 1.0f);
  EXPECT_EQ(Cell(kMemberList, 2).Child("imgSelect").LocalScale().x, 0.0f);
  Screenshot("GuildMemberManagementUI");
  Tap("GuildMemberManagementUI/ButtonKickOut");
  Await("the removal", [&] { return Rows(kMemberList) == kExtraMembers - 1; });
  ASSERT_EQ(Server().Received<CLPFGuildKickMemberReq>().size(), 1u);
  EXPECT_EQ(Server().Received<CLPFGuildKickMemberReq>()[0].id_array, (std::vector<int32_t>{second, fourth}));
  EXPECT_EQ(guild.members.size(), static_cast<size_t>(kExtraMembers - 1));
  // The fresh list has nobody checked, and counts the members left.
  EXPECT_EQ(Cell(kMemberList, 1).Child("imgSelect").LocalScale().x, 0.0f);
  EXPECT_FALSE(Cell(kMemberList, 1).Child("togSelect").Require<ui::Toggle>().IsOn());
  EXPECT_EQ(Text("GuildMemberManagementUI/NumberPersons/Text"),
            Format("{0}/{1}", kExtraMembers - 1, guild.info.member_limit));
  // Each row shows its member.
  const sandbox::Account& shown = Member(guild, 1);
  EXPECT_EQ(CellText(kMemberList, 1, "txtId"), std::to_string(shown.user_id));
  EXPECT_EQ(CellText(kMemberList, 1, "txtName"), shown.nickname);
  Tap("GuildMemberManagementUI/CloseButton");
  Pass(0.5);
  EXPECT_FALSE(IsOpen(enum_ui_type::GuildMemberManagementUI));
  EXPECT_EQ(Text("GuildHallUI/NumberPersons/Text"), Format("{0}/{1}", kExtraMembers - 1, guild.info.member_limit));
}

TEST_F(InGuild, AcceptingOneAndRefusingAllWorkThroughRefusedAndLostReplies) {
  GuildsFeature::Guild& guild = FoundOwn();
  ASSERT_EQ(guild.applicants.size(), 3u);
  const std::vector<int32_t> applicants = guild.applicants;
  sandbox::Account& first = *Server().GetRoster().Find(applicants[0]);
  first.head = 3;
  first.vip_level = 4;
  first.level = 17;
  OpenHome();
  Tap(kChairmanButtons[1]);
  AwaitScreen(enum_ui_type::GuildApplicationListUI);
  Pass(0.5);
  EXPECT_EQ(Rows(kApplicantList), 3);
  EXPECT_EQ(CellText(kApplicantList, 0, "txtID"), std::to_string(applicants[0]));
  EXPECT_EQ(CellText(kApplicantList, 0, "txtName"), first.nickname);
  EXPECT_EQ(CellText(kApplicantList, 0, "txtVip"), std::to_string(first.vip_level));
  EXPECT_EQ(CellText(kApplicantList, 0, "txtLevel"), std::to_string(first.level));
  EXPECT_EQ(Cell(kApplicantList, 0).Child("imgHead").Require<ui::Image>().Picture(), HeadIconPath(first.head));
  Screenshot("GuildApplicationListUI");

  // The guild is asked for again once the sequence is done, so that its count of members follows.
  const size_t guild_queries = Server().Received<kxproto::CLPFGuildQueryInfoReq>().size();
  Tap(Cell(kApplicantList, 0).Child("btnAgree"));
  Await("the new member", [&] { return Rows(kApplicantList) == 2; });
  Await("the guild asked for",
        [&] { return Server().Received<kxproto::CLPFGuildQueryInfoReq>().size() == guild_queries + 1; });
  Screenshot("GuildApplicationListUI_accepted");
  EXPECT_EQ(Toast(), "操作成功");
  EXPECT_EQ(Server().GetRoster().Find(applicants[0])->State<GuildsFeature::Membership>().guild_id, guild.info.id);

  // While the sequence waits on a reply, neither another tap nor the close button does anything.
  Server().Hold<CLPFGuildHandleJoinReq>();
  Tap("GuildApplicationListUI/ButtonAllNo");
  Pass(0.5);
  Tap("GuildApplicationListUI/ButtonAllYes");
  Tap("GuildApplicationListUI/btnRelease");
  Pass(0.5);
  EXPECT_TRUE(IsOpen(enum_ui_type::GuildApplicationListUI));
  ASSERT_EQ(Server().Received<CLPFGuildHandleJoinReq>().size(), 2u);

  // The first refusal is itself refused; the sequence goes on to the next one.
  Server().Refuse<CLPFGuildHandleJoinReq>(3);
  Server().Release<CLPFGuildHandleJoinReq>();
  Await("the sequence's end", [&] { return !UI().FindUI<GuildApplicationListUI>()->IsHandling(); });
  const auto handled = Server().Received<CLPFGuildHandleJoinReq>();
  ASSERT_EQ(handled.size(), 3u);
  EXPECT_EQ(handled[1].user_id, applicants[1]);
  EXPECT_EQ(handled[2].user_id, applicants[2]);
  EXPECT_EQ(handled[2].agree, GuildApplicationListUI::kDeny);
  Await("the list without the refused", [&] { return Rows(kApplicantList) == 1; });
  Pass(kToastSeconds);
  Tap("GuildApplicationListUI/btnRelease");
  Pass(1);
  EXPECT_FALSE(IsOpen(enum_ui_type::GuildApplicationListUI));
  Tap(kChairmanButtons[1]);
  AwaitScreen(enum_ui_type::GuildApplicationListUI);
  Pass(0.5);

  // A reply lost with the connection ends the wait too.
  Server().Hold<CLPFGuildHandleJoinReq>();
  Tap("GuildApplicationListUI/ButtonAllYes");
  Pass(0.5);
  ASSERT_EQ(Server().Received<CLPFGuildHandleJoinReq>().size(), 4u);
  EXPECT_EQ(Server().Received<CLPFGuildHandleJoinReq>()[3].agree, GuildApplicationListUI::kAgree);
  Server().Drop();
  Await("the sequence's end", [&] { return !UI().FindUI<GuildApplicationListUI>()->IsHandling(); });
  AwaitScreen(enum_ui_type::MessageBoxUI);
  Tap("MessageBoxUI/btnOnlyOK");
  Await("the reconnection", [&] { return !IsOpen(enum_ui_type::MessageBoxUI); });
}

TEST_F(InGuild, TheSetupSendsTheEditedGuildAndNeverAnEmptyText) {
  GuildsFeature::Guild& guild = FoundOwn();
  OpenHome();
  Tap(kChairmanButtons[0]);
  AwaitScreen(enum_ui_type::GuildSetupUpgradeUI);
  Pass(0.5);
  EXPECT_EQ(Text("GuildSetupUpgradeUI/InputGuildName"), "珊瑚礁守护者");
  EXPECT_EQ(Text("GuildSetupUpgradeUI/Level/Text"), GuildSetupUpgradeUI::kNoLimit);
  Screenshot("GuildSetupUpgradeUI_setup");

  // No limit steps back to the last level and on again past it.
  Tap("GuildSetupUpgradeUI/Level/LessButton");
  EXPECT_NE(Text("GuildSetupUpgradeUI/Level/Text"), GuildSetupUpgradeUI::kNoLimit);
  Tap("GuildSetupUpgradeUI/Level/AddButton");
  EXPECT_EQ(Text("GuildSetupUpgradeUI/Level/Text"), GuildSetupUpgradeUI::kNoLimit);
  Tap("GuildSetupUpgradeUI/VIP/AddButton");
  EXPECT_EQ(Text("GuildSetupUpgradeUI/VIP/Text"), "1");

  // The badge shown is the one sent. The picker opens with the guild's own badge lit, whatever was picked at founding.
  Tap("GuildSetupUpgradeUI/ButtonChange");
  AwaitScreen(enum_ui_type::GuildSelectBadgeUI);
  ASSERT_NE(guild.info.icon, GuildBadges().BadgeId());
  for (int index = 0; index < 8; ++index)
    EXPECT_EQ(IsOn(Format("GuildSelectBadgeUI/togBadge_{0}", index)), index == guild.info.icon) << index;
  Tap("GuildSelectBadgeUI/togBadge_6");
  Tap("GuildSelectBadgeUI/ButtonCreate");
  Pass(0.5);
  EXPECT_EQ(Find("GuildSetupUpgradeUI/BadgeIcon").Require<ui::Image>().Picture(), "UI/Icon/Badge/Badge_06");

  // Overlong texts are cut to what the wire carries rather than sent empty.
  std::string long_name;
  for (int i = 0; i < 30; ++i) long_name += "鲸";
  std::string long_declaration;
  for (int i = 0; i < 120; ++i) long_declaration += "海";
  Type("GuildSetupUpgradeUI/InputGuildName", long_name);
  Type("GuildSetupUpgradeUI/InputDeclaration", long_declaration);
  Screenshot("GuildSetupUpgradeUI_long");
  Tap("GuildSetupUpgradeUI/Setup/ButtonYes");
  Await("the change", [&] { return !Server().Received<CLPFGuildModifyInfoReq>().empty(); });
  const CLPFGuildModifyInfoReq sent = Server().Received<CLPFGuildModifyInfoReq>()[0];
  EXPECT_FALSE(sent.name.empty());
  EXPECT_LE(sent.name.size(), kGuildNameMaxBytes);
  EXPECT_EQ(long_name.rfind(sent.name, 0), 0u);
  EXPECT_FALSE(sent.desc.empty());
  EXPECT_LE(sent.desc.size(), kGuildDeclarationMaxBytes);
  EXPECT_EQ(long_declaration.rfind(sent.desc, 0), 0u);
  EXPECT_EQ(sent.icon, 6);
  EXPECT_EQ(sent.vip_level_limit, 1);
  Await("the new name in the home", [&] { return Text("GuildHomeUI/GuildDetails/NameFont") == sent.name; });
  EXPECT_EQ(guild.info.name, sent.name);
  Pass(1);

  // An emptied field keeps the guild's text.
  Tap(kChairmanButtons[0]);
  AwaitScreen(enum_ui_type::GuildSetupUpgradeUI);
  // An input method commits no empty text, so the fields are emptied as a select-all and delete would.
  Find("GuildSetupUpgradeUI/InputGuildName").Require<ui::InputField>().SetText("");
  Find("GuildSetupUpgradeUI/InputDeclaration").Require<ui::InputField>().SetText("");
  ASSERT_EQ(Text("GuildSetupUpgradeUI/InputGuildName"), "");
  ASSERT_EQ(Text("GuildSetupUpgradeUI/InputDeclaration"), "");
  Tap("GuildSetupUpgradeUI/Setup/ButtonYes");
  Await("the second change", [&] { return Server().Received<CLPFGuildModifyInfoReq>().size() == 2; });
  EXPECT_EQ(Server().Received<CLPFGuildModifyInfoReq>()[1].name, sent.name);
  EXPECT_EQ(Server().Received<CLPFGuildModifyInfoReq>()[1].desc, sent.desc);
}

TEST_F(InGuild, TheSetupTakesBadgeZeroAndStepsThroughTheVipLevels) {
  GuildsFeature::Guild& guild = FoundOwn();
  guild.info.vip_level_limit = 0;
  OpenHome();
  // A VIP table numbered from 1, its levels from 0: the limit is a level, and the last level is one below the last id.
  std::vector<TVIP> vips;
  for (const auto& row : TVIPHelper::Rows()) vips.push_back(*row);
  int32_t top = 0;
  for (TVIP& vip : vips) {
    vip.Id = vip.Level + 1;
    top = std::max(top, vip.Level);
  }
  // Listed from the top down: the steps follow the levels, not the table's order.
  std::ranges::reverse(vips);
  TVIPHelper::LoadData(std::move(vips));
  Tap(kChairmanButtons[0]);
  AwaitScreen(enum_ui_type::GuildSetupUpgradeUI);
  Pass(0.5);

  for (const auto& [button, shown] : std::vector<std::pair<std::string, std::string>>{
           {"LessButton", std::to_string(top)},
           {"AddButton", GuildSetupUpgradeUI::kNoLimit},
           {"AddButton", "1"},
           {"LessButton", GuildSetupUpgradeUI::kNoLimit},
           {"LessButton", std::to_string(top)},
       }) {
    Tap("GuildSetupUpgradeUI/VIP/" + button);
    EXPECT_EQ(Text("GuildSetupUpgradeUI/VIP/Text"), shown) << button;
  }

  // Badge 0 is the hub's choice already, and is still a pick.
  ASSERT_EQ(GuildBadges().BadgeId(), 0);
  ASSERT_NE(guild.info.icon, 0);
  Tap("GuildSetupUpgradeUI/ButtonChange");
  AwaitScreen(enum_ui_type::GuildSelectBadgeUI);
  Tap("GuildSelectBadgeUI/togBadge_0");
  Tap("GuildSelectBadgeUI/ButtonCreate");
  Pass(0.5);
  EXPECT_EQ(Find("GuildSetupUpgradeUI/BadgeIcon").Require<ui::Image>().Picture(), "UI/Icon/Badge/Badge_00");
  Screenshot("GuildSetupUpgradeUI_badge_zero");

  Tap("GuildSetupUpgradeUI/Setup/ButtonYes");
  Await("the change", [&] { return !Server().Received<CLPFGuildModifyInfoReq>().empty(); });
  const CLPFGuildModifyInfoReq sent = Server().Received<CLPFGuildModifyInfoReq>()[0];
  EXPECT_EQ(sent.icon, 0);
  EXPECT_EQ(sent.vip_level_limit, top);
}

// The setup opens on the guild as it stands, its limits step one level at a time, its joining rule is sent as
// toggled, and its tabs and close button lead where they say.
TEST_F(InGuild, TheSetupShowsTheGuildAsItStandsAndSendsItsJoiningRule) {
  GuildsFeature::Guild& guild = FoundOwn();
  guild.info.level = 2;
  guild.info.vip_level_limit = 2;
  guild.info.allow_auto_join = 1;
  OpenHome();
  Tap(kChairmanButtons[0]);
  AwaitScreen(enum_ui_type::GuildSetupUpgradeUI);
  Pass(0.5);
  EXPECT_EQ(Find("GuildSetupUpgradeUI/Setup/Badge/BadgeIcon").Require<ui::Image>().Picture(),
            Format("UI/Icon/Badge/Badge_{0:D2}", guild.info.icon));
  EXPECT_EQ(Text("GuildSetupUpgradeUI/Setup/Badge/Level/Font"), "Lv:2");
  EXPECT_EQ(Text("GuildSetupUpgradeUI/VIP/Text"), "2");
  EXPECT_TRUE(IsOn("GuildSetupUpgradeUI/Allow/TogChoose"));
  EXPECT_EQ(Text("GuildSetupUpgradeUI/InputDeclaration"), guild.info.desc);

  // The level limit climbs from none through the levels one at a time, and back.
  std::vector<int32_t> levels;
  for (const auto& row : TUserLevelHelper::Rows()) levels.push_back(row->Id);
  ASSERT_GE(levels.size(), 3u);
  Tap("GuildSetupUpgradeUI/Level/AddButton");
  EXPECT_EQ(Text("GuildSetupUpgradeUI/Level/Text"), std::to_string(levels[0]));
  Tap("GuildSetupUpgradeUI/Level/AddButton");
  EXPECT_EQ(Text("GuildSetupUpgradeUI/Level/Text"), std::to_string(levels[1]));
  Tap("GuildSetupUpgradeUI/Level/AddButton");
  Tap("GuildSetupUpgradeUI/Level/LessButton");
  EXPECT_EQ(Text("GuildSetupUpgradeUI/Level/Text"), std::to_string(levels[1]));

  // The upgrade's tab hides the setup, and the setup's own brings it back.
  Tap("GuildSetupUpgradeUI/ToggleUpgrade");
  Pass(0.2);
  EXPECT_FALSE(Shown("GuildSetupUpgradeUI/Setup"));
  Tap("GuildSetupUpgradeUI/ToggleSet");
  Pass(0.2);
  EXPECT_TRUE(Shown("GuildSetupUpgradeUI/Setup"));
  EXPECT_FALSE(Shown("GuildSetupUpgradeUI/Upgrade"));

  // Joining at once, switched off, is sent off; and switched on again by a guild that had it off.
  Tap("GuildSetupUpgradeUI/Allow/TogChoose");
  Tap("GuildSetupUpgradeUI/Setup/ButtonYes");
  Await("the change", [&] { return !Server().Received<CLPFGuildModifyInfoReq>().empty(); });
  EXPECT_EQ(Server().Received<CLPFGuildModifyInfoReq>()[0].allow_auto_join, 0);
  EXPECT_EQ(Server().Received<CLPFGuildModifyInfoReq>()[0].user_level_limit, levels[1]);
  Pass(1);
  Tap(kChairmanButtons[0]);
  AwaitScreen(enum_ui_type::GuildSetupUpgradeUI);
  Pass(0.5);
  EXPECT_FALSE(IsOn("GuildSetupUpgradeUI/Allow/TogChoose"));
  Tap("GuildSetupUpgradeUI/Allow/TogChoose");
  Tap("GuildSetupUpgradeUI/Setup/ButtonYes");
  Await("the second change", [&] { return Server().Received<CLPFGuildModifyInfoReq>().size() == 2; });
  EXPECT_EQ(Server().Received<CLPFGuildModifyInfoReq>()[1].allow_auto_join, 1);
  Pass(1);

  // The setup's close button closes the screen and sends nothing.
  Tap(kChairmanButtons[0]);
  AwaitScreen(enum_ui_type::GuildSetupUpgradeUI);
  Pass(0.5);
  Tap("GuildSetupUpgradeUI/Setup/CloseButton");
  Pass(0.5);
  EXPECT_FALSE(IsOpen(enum_ui_type::GuildSetupUpgradeUI));
  EXPECT_EQ(Server().Received<CLPFGuildModifyInfoReq>().size(), 2u);
}

TEST_F(InGuild, UpgradingShowsTheNextLevelUntilTheTop) {
  GuildsFeature::Guild& guild = FoundOwn();
  Server().Player().diamonds = 100'000;
  OpenHome();
  Tap(kChairmanButtons[0]);
  AwaitScreen(enum_ui_type::GuildSetupUpgradeUI);
  Tap("GuildSetupUpgradeUI/ToggleUpgrade");
  Pass(0.5);
  EXPECT_FALSE(Shown("GuildSetupUpgradeUI/Setup"));
  const TGlobal& global = HallGlobal();
  const auto& limits = global.GuildMemberLimitArray;
  EXPECT_EQ(Text("GuildSetupUpgradeUI/CurLevel"), "当前等级:1级");
  EXPECT_EQ(Text("GuildSetupUpgradeUI/Number/Level_Before"), Format("{0}人", limits[0]));
  EXPECT_EQ(Text("GuildSetupUpgradeUI/Number/Level_After"), Format("{0}人", limits[1]));
  EXPECT_EQ(Text("GuildSetupUpgradeUI/Upgrade/ButtonYes/Text"), std::to_string(global.GuildUpgradeCostArray[0]));
  EXPECT_EQ(Text("GuildSetupUpgradeUI/Content/Level/Level_Before"), "1级");
  EXPECT_EQ(Text("GuildSetupUpgradeUI/Content/Level/Level_After"), "2级");
  EXPECT_TRUE(Shown("GuildSetupUpgradeUI/Upgrade/Content/Level"));
  EXPECT_TRUE(Shown("GuildSetupUpgradeUI/Upgrade/Content/Number"));
  EXPECT_FALSE(Shown("GuildSetupUpgradeUI/LevelMax"));
  // Below the top the close button stands beside the confirmation.
  EXPECT_EQ(Find("GuildSetupUpgradeUI/Upgrade/CloseButton").LocalPosition(), Vec3(200, -347.95f, 0));
  Screenshot("GuildSetupUpgradeUI_upgrade");

  for (size_t level = 2; level <= limits.size(); ++level) {
    Tap("GuildSetupUpgradeUI/Upgrade/ButtonYes");
    Await("the upgrade", [&] { return Text("GuildSetupUpgradeUI/CurLevel") == Format("当前等级:{0}级", level); });
  }
  EXPECT_EQ(Server().Received<CLPFGuildUpgradeReq>().size(), limits.size() - 1);
  EXPECT_EQ(guild.info.member_limit, limits.back());
  EXPECT_TRUE(Shown("GuildSetupUpgradeUI/LevelMax"));
  EXPECT_FALSE(Shown("GuildSetupUpgradeUI/Upgrade/ButtonYes"));
  EXPECT_FALSE(Shown("GuildSetupUpgradeUI/Content/Level"));
  EXPECT_FALSE(Shown("GuildSetupUpgradeUI/Content/Number"));
  EXPECT_EQ(Find("GuildSetupUpgradeUI/Upgrade/CloseButton").LocalPosition().x, 0.0f);
  Screenshot("GuildSetupUpgradeUI_top");
  Tap("GuildSetupUpgradeUI/Upgrade/CloseButton");
  Pass(0.5);
  EXPECT_FALSE(IsOpen(enum_ui_type::GuildSetupUpgradeUI));
  EXPECT_EQ(Text("GuildHomeUI/GuildDetails/Level/Font"), std::to_string(limits.size()));
}

// The guild's hall, wider than a tablet's screen, opened at 4:3: its panel shrinks to the safe area less its margins,
// and stands at its full size again once the window is as wide as 16:9.
TEST_F(InGuild, TheHallOpenedAtFourToThreeShrinksToTheScreenAndGrowsWithTheWindow) {
  FoundOwn();
  ResizeWindow(1024, 768);
  OpenHome();
  OpenHall();
  Pass(0.5);
  Screenshot("GuildHallUI_opened_at_1024x768");
  constexpr float kPanelWidth = 17.2f;  // its 1720 canvas units, in world units
  constexpr float kMargins = 0.48f;     // 24 canvas units on either side
  const float narrow = screen::SafeArea().width / kCanvasUnitsPerWorldUnit - kMargins;
  EXPECT_NEAR(WorldRect(Find("GuildHallUI/Content_GuildLobby")).width, narrow, 0.01f);

  ResizeWindow(1920, 1080);
  Pass(0.5);
  Screenshot("GuildHallUI_widened_to_1920x1080");
  EXPECT_NEAR(WorldRect(Find("GuildHallUI/Content_GuildLobby")).width, kPanelWidth, 0.01f);
}

// The guild's home at every shape of window: it reaches the window's edges, and its buttons stay on it and take taps.
TEST_F(InGuild, TheHomeFillsEveryShapeOfWindow) {
  SignIn();
  Open("Union", enum_ui_type::GuildListUI);
  Tap("GuildListUI/ButtonQuickEntry");
  AwaitScreen(enum_ui_type::GuildHomeUI);
  Pass(0.5);
  LookAtEveryShape(Find("GuildHomeUI"), "GuildHomeUI");
}

TEST_F(InGuild, QuickJoiningLeadsHomeAndAMemberMayLeave) {
  SignIn();
  Open("Union", enum_ui_type::GuildListUI);
  Tap("GuildListUI/ButtonQuickEntry");
  AwaitScreen(enum_ui_type::GuildHomeUI);
  Pass(0.5);
  ASSERT_NE(Player().guild_id, 0);
  for (const char* button : kChairmanButtons) EXPECT_FALSE(Shown(button)) << button;
  Screenshot("GuildHomeUI_member");
  OpenHall();
  EXPECT_FALSE(Shown("GuildHallUI/Content_GuildLobby/List/ButtonMembers"));
  EXPECT_FALSE(Shown("GuildHallUI/Content_GuildLobby/Details/ButtonGuildSettin"));
  Screenshot("GuildHallUI_member");

  // Cancelling keeps the player in; OK leaves, back to the lobby.
  Tap("GuildHallUI/ButtonExit");
  AwaitScreen(enum_ui_type::MessageBoxUI);
  EXPECT_EQ(Text("MessageBoxUI/txtContent"), GuildHallUI::kLeaveQuestion);
  EXPECT_EQ(Text("MessageBoxUI/txtCountdown"), "(10秒过后自动关闭)");
  Tap("MessageBoxUI/btnRelease");
  Pass(1);
  EXPECT_NE(Player().guild_id, 0);
  Tap("GuildHallUI/ButtonExit");
  AwaitScreen(enum_ui_type::MessageBoxUI);
  Tap("MessageBoxUI/btnOK");
  Await("the lobby", [&] { return Player().guild_id == 0 && !IsOpen(enum_ui_type::GuildHomeUI); });
  AwaitScreen(enum_ui_type::MainUI);
  EXPECT_EQ(Server().Player().State<GuildsFeature::Membership>().guild_id, 0);
}

}  // namespace
}  // namespace coral
