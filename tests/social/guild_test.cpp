// Finding, applying to and founding a guild, from the lobby's guild button.
#include "net/protocol/platform/guild.h"

#include <string>

#include "framework/core/ui_types/guild_list_ui.h"
#include "framework/core/ui_types/guild_setup_ui.h"
#include "framework/core/ui_types/message_box_ui.h"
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

constexpr double kToastSeconds = 5.1;

class Guilds : public test::SocialFlow {
 protected:
  GuildsFeature& Feature() { return Server().Get<GuildsFeature>(); }

  void OpenList() {
    SignIn();
    Open("Union", enum_ui_type::GuildListUI);
    Pass(0.5);
  }
  std::string Toast() {
    std::string shown = Text("popupTipsUI(Clone)/TipsFont");
    Pass(kToastSeconds);
    return shown;
  }
  Node& Row(int index) { return *Find("GuildListUI/GuildListView").Children().at(static_cast<size_t>(index)); }
  // The first recommended guild that waits for approval.
  int RowNeedingApproval() {
    const auto& guilds = GuildSearches().GetGuildInfoList();
    for (size_t i = 0; i < guilds.size(); ++i) {
      if (guilds[i].allow_auto_join != 1 && guilds[i].member_count < guilds[i].member_limit) return static_cast<int>(i);
    }
    throw test::Stuck("no guild waits for approval");
  }
};

TEST_F(Guilds, ApplyingMarksTheGuildAndTheOtherSetShowsOtherGuilds) {
  OpenList();
  ASSERT_EQ(GuildSearches().GetGuildInfoList().size(), 6u);
  const int row = RowNeedingApproval();
  const GuildInfoData guild = GuildSearches().GetGuildInfoList()[static_cast<size_t>(row)];
  EXPECT_EQ(Row(row).Child("PresidentName").Require<ui::Label>().Text(), "会长:" + guild.president_name);

  Tap(Row(row).Child("Apply"));
  AwaitScreen(enum_ui_type::MessageBoxUI);
  // The question's words, with the name held together so that the line breaks around it, not inside it.
  std::string shown = Text("MessageBoxUI/txtContent");
  EXPECT_EQ(shown, guild_rules::JoinQuestion(guild.name));
  for (size_t joiner; (joiner = shown.find("\u2060")) != std::string::npos;) shown.erase(joiner, 3);
  EXPECT_EQ(shown, "警告！加入公会后不可退出。你确定要加入 " + guild.name + " 吗？");
  Tap("MessageBoxUI/btnOK");
  Pass(0.5);
  ASSERT_EQ(Server().Received<CLPFGuildJoinReq>().size(), 1u);
  EXPECT_EQ(Server().Received<CLPFGuildJoinReq>()[0].guild_id, guild.id);
  EXPECT_EQ(Toast(), "申请成功");
  EXPECT_FALSE(Row(row).Child("Apply").ActiveSelf());
  EXPECT_TRUE(Row(row).Child("Applied").ActiveSelf());
  Screenshot("GuildListUI_applied");

  const int32_t first = GuildSearches().GetGuildInfoList()[0].id;
  Tap("GuildListUI/ButtonBatchChange");
  Pass(0.5);
  EXPECT_NE(GuildSearches().GetGuildInfoList()[0].id, first);
}

TEST_F(Guilds, SearchingShowsTheDetailsAndBadInputSendsNothing) {
  OpenList();
  struct Case {
    const char* text;
    const char* toast;
  };
  for (const Case& each : {Case{"", GuildListUI::kEmptyId}, Case{"12a", GuildListUI::kNotDigits},
                           Case{"99999999999", GuildListUI::kNotDigits}}) {
    SCOPED_TRACE(each.text);
    Type("GuildListUI/InputGuildId", each.text);
    Tap("GuildListUI/SearchButton");
    EXPECT_EQ(Toast(), each.toast);
  }
  EXPECT_TRUE(Server().Received<CLPFGuildSearchReq>().empty());

  // The second seeded guild has no declaration.
  const auto& [id, guild] = *std::next(Feature().Guilds().begin());
  Type("GuildListUI/InputGuildId", std::to_string(id));
  Tap("GuildListUI/SearchButton");
  AwaitShown("GuildListUI/guildApplication");
  Pass(0.5);
  EXPECT_EQ(Text("guildApplication/GuildName"), guild.info.name);
  EXPECT_EQ(Text("guildApplication/FontGuildId"), std::to_string(id));
  EXPECT_EQ(Text("guildApplication/FontDeclaration"), GuildListUI::kNoDeclaration);
  Screenshot("GuildListUI_details");
  Tap("guildApplication/CloseButton");
  Pass(0.5);
  EXPECT_FALSE(Shown("GuildListUI/guildApplication"));
}

TEST_F(Guilds, FoundingChecksTheNameAndSendsTheBadgeThatIsShown) {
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
  Tap("GuildSelectBadgeUI/btnRelease");
  Pass(0.5);

  struct Case {
    const char* name;
    const char* toast;
  };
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
  EXPECT_NE(Text("GuildSetupUI/TxtLevelLimit"), "1");
  Tap("GuildSetupUI/BtnLevelAdd");
  EXPECT_EQ(Text("GuildSetupUI/TxtLevelLimit"), "1");

  Type("GuildSetupUI/InputGuildName", "深海龙王之家");  // the longest name: six characters
  Pass(2.5);
  Screenshot("GuildSetupUI");
  Tap("GuildSetupUI/ButtonCreate");
  Await("the new guild", [&] { return Player().guild_id != 0; });
  ASSERT_EQ(Server().Received<CLPFGuildCreateReq>().size(), 1u);
  EXPECT_EQ(Server().Received<CLPFGuildCreateReq>()[0].icon, 5);
  EXPECT_EQ(Server().Received<CLPFGuildCreateReq>()[0].name, "深海龙王之家");
  EXPECT_EQ(Server().Player().diamonds, 800);
}

TEST_F(Guilds, FoundingNeedsTheLevelAndTheVipLevel) {
  Server().Player().level = 10;
  Server().Player().vip_level = 0;
  OpenList();
  Tap("GuildListUI/ButtonCreate");
  EXPECT_EQ(Toast(), "创建公会至少需要玩家等级大于等于5级且贵族等级大于等于1级");
  EXPECT_FALSE(IsOpen(enum_ui_type::GuildSetupUI));
}

}  // namespace
}  // namespace coral
