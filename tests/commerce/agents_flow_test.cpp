// The agent's screen by real taps: the link and its code, the recruited accounts page by page, and one account's
// recharges loaded as they are scrolled.
#include <string>
#include <vector>

#include "commerce/agency_ui.h"
#include "framework/core/sys_defines.h"
#include "framework/core/time_helper.h"
#include "framework/core/ui_types/agency_ui.h"
#include "net/protocol/platform/agent.h"
#include "sandbox/features/agents.h"
#include "sandbox/roster.h"
#include "tests/commerce/commerce_flow.h"

namespace coral::test {
namespace {

using kxproto::CLPFAgentQueryContributionListReq;
using kxproto::CLPFAgentQueryContributionUserReq;
using sandbox::AgentsFeature;

class Agents : public CommerceFlow {
 protected:
  AgentsFeature::Agent& ServerAgent() { return Server().Get<AgentsFeature>().AgentOf(Server().Player()); }

  // The first `count` recharges of an account, an hour apart.
  static std::vector<kxproto::CLPFAgentRechargeInfo> Recharges(int count, uint32_t now) {
    std::vector<kxproto::CLPFAgentRechargeInfo> recharges;
    for (int k = 0; k < count; ++k) recharges.push_back({now - static_cast<uint32_t>(k) * 3'600, 600 + k});
    return recharges;
  }

  void OpenAgency() {
    Tap("btnAgency");
    AwaitScreen(enum_ui_type::AgencyUI);
    Await("the counts", [this] { return !Text("AgencyUI/TextAgentAmount").empty(); });
    Step();
  }

  void OpenList() {
    Tap("AgencyUI/btnDetails");
    Await("the first page", [this] { return !Text("AgencyUI/Page").empty(); });
    Step();
  }

  // Signed in with the first two accounts' recharges of these counts, the agency's list of accounts open.
  void OpenListWithRecharges(int first, int second) {
    SignIn();
    const uint32_t now = Server().NowSeconds();
    ServerAgent().accounts[0].recharges = Recharges(first, now);
    ServerAgent().accounts[1].recharges = Recharges(second, now);
    OpenAgency();
    OpenList();
  }

  int ShownRows() {
    int shown = 0;
    for (const Ref<Node>& row : Find("AgencyUI/Grid").Children()) shown += row->ActiveInHierarchy() ? 1 : 0;
    return shown;
  }

  std::string Nickname(int32_t user_id) { return Server().GetRoster().Find(user_id)->nickname; }

  std::vector<int32_t> FolderPages() {
    std::vector<int32_t> pages;
    for (const auto& request : Server().Received<CLPFAgentQueryContributionUserReq>())
      pages.push_back(request.page_index);
    return pages;
  }
};

TEST_F(Agents, TheLinkItsCodeAndTheAccountsPageByPage) {
  SignIn();
  OpenAgency();
  EXPECT_EQ(Text("AgencyUI/TextAgentAmount"), "12（其中1级代理4个，2级代理4个，3级代理4个）");
  const std::string link = Sys().popularize_url + "?" + ServerAgent().url_params;
  EXPECT_EQ(Text("AgencyUI/TextLink"), link);
  EXPECT_EQ(Text("AgencyUI/Notice"), "注意:返利每有10000点会自动把奖励发到邮箱，请注意查收。");
  EXPECT_EQ(Decoded(Screenshot("commerce_agency")), link);
  Tap("AgencyUI/btnCopy");
  AwaitToast("链接复制成功");

  OpenList();
  EXPECT_EQ(Text("AgencyUI/Page"), "（1/3）");
  EXPECT_EQ(ShownRows(), 5);
  Screenshot("commerce_agency_accounts");
  for (int i = 0; i < 3; ++i) {
    Tap("AgencyUI/btnRight");
    Pass(0.5);
  }
  EXPECT_EQ(Text("AgencyUI/Page"), "（3/3）");
  EXPECT_EQ(ShownRows(), 2);
  EXPECT_EQ(Text("AgencyUI/Grid/row1/ID"), std::to_string(ServerAgent().accounts[10].user_id));
  for (int i = 0; i < 3; ++i) {
    Tap("AgencyUI/btnLeft");
    Pass(0.5);
  }
  EXPECT_EQ(Text("AgencyUI/Page"), "（1/3）");
  // The server's list is fetched twenty at a time: every page here lies in its first.
  for (const auto& request : Server().Received<CLPFAgentQueryContributionListReq>()) EXPECT_EQ(request.page_index, 0);
}

TEST_F(Agents, ARowOpensTheAccountItShowsWhileAPageTurnWaits) {
  SignIn();
  OpenAgency();
  OpenList();
  const int32_t first = ServerAgent().accounts[0].user_id;
  Server().Hold<CLPFAgentQueryContributionListReq>();
  Tap("AgencyUI/btnRight");
  Pass(0.5);
  // The rows still show the first page, and the first row is the first account.
  EXPECT_EQ(Text("AgencyUI/Grid/row1/ID"), std::to_string(first));
  Tap("AgencyUI/Grid/row1/btnUnfold");
  Await("the folder's request", [this] { return !Server().Received<CLPFAgentQueryContributionUserReq>().empty(); });
  EXPECT_EQ(Server().Received<CLPFAgentQueryContributionUserReq>()[0].user_id, first);
  EXPECT_EQ(Text("AgencyUI/PlayerName"), Nickname(first));
  Server().Release<CLPFAgentQueryContributionListReq>();
  Await("the second page", [this] { return Text("AgencyUI/Page") == "（2/3）"; });
}

TEST_F(Agents, TheFolderLoadsTenRecordsAtATimeAsItIsScrolledToItsEnd) {
  OpenListWithRecharges(23, 20);

  Tap("AgencyUI/Grid/row1/btnUnfold");
  Await("the first ten", [this] { return Find("AgencyUI/Agency_Unfold/Content").ChildCount() == 10; });
  Pass(0.5);
  Screenshot("commerce_agency_folder");
  for (int turn = 0; turn < 4; ++turn) {
    Drag("AgencyUI/Agency_Unfold/Scroll View", {0, 450});
    Pass(1);
  }
  EXPECT_EQ(FolderPages(), (std::vector<int32_t>{0, 1, 2}));
  int shown = 0;
  for (const Ref<Node>& row : Find("AgencyUI/Agency_Unfold/Content").Children()) shown += row->ActiveInHierarchy();
  EXPECT_EQ(shown, 23);

  // Exactly twenty: each arrival at the end asks for the next page, which is empty.
  // Outside the fold-out's panel.
  TapAt({60, 540});
  Await("the fold-out to close", [this] { return !Shown("AgencyUI/Agency_Unfold"); });
  Tap("AgencyUI/Grid/row2/btnUnfold");
  Await("the next account's first ten", [this] { return FolderPages().size() == 4; });
  Pass(0.5);
  for (const float by : {450.0f, 450.0f, 450.0f, -300.0f, 450.0f}) {
    Drag("AgencyUI/Agency_Unfold/Scroll View", {0, by});
    Pass(1);
  }
  EXPECT_EQ(FolderPages(), (std::vector<int32_t>{0, 1, 2, 0, 1, 2, 2}));
}

// A row of the list and of an account's folder: each figure in its place, the money in yuan to two places of ten
// thousands, the dates as days; and the agent's assets in yuan to the fen.
TEST_F(Agents, EachRowShowsItsAccountsFiguresAndTheFolderItsRecharges) {
  const uint32_t now = Server().NowSeconds();
  const auto day = [](int year, int month, int date) {
    return static_cast<uint32_t>(
        time_helper::ConvertDateTimeToTimestamp(DateTime(year, month, date, 12, 0, 0, DateTimeKind::Local)) / 1000);
  };
  AgentsFeature::Agent& agent = ServerAgent();
  agent.current_assets = 12'345;
  agent.today_assets = 6'789;
  agent.history_assets = 100'000;
  AgentsFeature::SubAccount& account = agent.accounts[0];
  account.level = 3;
  account.register_time = day(2024, 5, 6);
  account.recharges = {{now, 1'234'567}, {day(2023, 12, 31), 500}};
  SignIn();
  OpenAgency();
  EXPECT_EQ(Text("AgencyUI/TextCurrentAssets"), "123.45");
  EXPECT_EQ(Text("AgencyUI/TextTodayAssets"), "67.89");
  EXPECT_EQ(Text("AgencyUI/TextHistoryAssets"), "1000.00");

  OpenList();
  EXPECT_EQ(Text("AgencyUI/Grid/row1/ID"), std::to_string(account.user_id));
  EXPECT_EQ(Text("AgencyUI/Grid/row1/Time"), "2024-05-06");
  EXPECT_EQ(Text("AgencyUI/Grid/row1/Name"), Nickname(account.user_id));
  EXPECT_EQ(Text("AgencyUI/Grid/row1/OverallMoney"), "1.24万");     // 12,345.67 yuan, 500 fen of them long ago
  EXPECT_EQ(Text("AgencyUI/Grid/row1/OverallContribute"), "1235");  // a tenth
  EXPECT_EQ(Text("AgencyUI/Grid/row1/ThatDayMoney"), "1.23万");
  EXPECT_EQ(Text("AgencyUI/Grid/row1/Level"), "3");

  Tap("AgencyUI/Grid/row1/btnUnfold");
  Await("the recharges", [this] { return Find("AgencyUI/Agency_Unfold/Content").ChildCount() == 2; });
  const Node& records = Find("AgencyUI/Agency_Unfold/Content");
  EXPECT_EQ(records.ChildAt(0).ChildAt(1).Require<ui::Label>().Text(), "123.46万");
  EXPECT_EQ(records.ChildAt(1).ChildAt(0).Require<ui::Label>().Text(), "2023-12-31");
  EXPECT_EQ(records.ChildAt(1).ChildAt(1).Require<ui::Label>().Text(), "500");
  TapAt({60, 540});
  Await("the fold-out to close", [this] { return !Shown("AgencyUI/Agency_Unfold"); });

  Tap("AgencyUI/btnClose");
  EXPECT_FALSE(Shown("AgencyUI/AgentAccountUI"));
}

// While the list's first page is on its way the arrows ask nothing; one arrow back is one page back.
TEST_F(Agents, TheArrowsWaitForTheListAndTurnOnePage) {
  SignIn();
  OpenAgency();
  Server().Hold<CLPFAgentQueryContributionListReq>();
  Tap("AgencyUI/btnDetails");
  Pass(0.5);
  Tap("AgencyUI/btnRight");
  Pass(0.5);
  Server().Release<CLPFAgentQueryContributionListReq>();
  Await("the first page", [this] { return Text("AgencyUI/Page") == "（1/3）"; });
  EXPECT_EQ(Server().Received<CLPFAgentQueryContributionListReq>().size(), 1u);
  for (int i = 0; i < 2; ++i) {
    Tap("AgencyUI/btnRight");
    Pass(0.5);
  }
  EXPECT_EQ(Text("AgencyUI/Page"), "（3/3）");
  Tap("AgencyUI/btnLeft");
  Pass(0.5);
  EXPECT_EQ(Text("AgencyUI/Page"), "（2/3）");
}

// While an account's page of recharges is on its way, arriving at the folder's end again asks for nothing more; and
// another account's folder shows none of the last one's rows while its own are asked for.
TEST_F(Agents, TheFolderWaitsForEachPageAndStartsEmptyForAnotherAccount) {
  OpenListWithRecharges(23, 5);

  Server().Hold<CLPFAgentQueryContributionUserReq>();
  Tap("AgencyUI/Grid/row1/btnUnfold");
  for (int turn = 0; turn < 2; ++turn) {
    Drag("AgencyUI/Agency_Unfold/Scroll View", {0, 450});
    Pass(1);
  }
  Server().Release<CLPFAgentQueryContributionUserReq>();
  Await("the first ten", [this] { return Find("AgencyUI/Agency_Unfold/Content").ChildCount() == 10; });
  EXPECT_EQ(FolderPages(), (std::vector<int32_t>{0}));

  Server().Hold<CLPFAgentQueryContributionUserReq>();
  for (int turn = 0; turn < 3; ++turn) {
    Drag("AgencyUI/Agency_Unfold/Scroll View", {0, 450});
    Pass(1);
  }
  EXPECT_EQ(FolderPages(), (std::vector<int32_t>{0, 1}));
  Server().Release<CLPFAgentQueryContributionUserReq>();
  Pass(1);

  TapAt({60, 540});
  Await("the fold-out to close", [this] { return !Shown("AgencyUI/Agency_Unfold"); });
  Server().Hold<CLPFAgentQueryContributionUserReq>();
  Tap("AgencyUI/Grid/row2/btnUnfold");
  Pass(0.5);
  int shown = 0;
  for (const Ref<Node>& row : Find("AgencyUI/Agency_Unfold/Content").Children()) shown += row->ActiveInHierarchy();
  EXPECT_EQ(shown, 0);
  Server().Release<CLPFAgentQueryContributionUserReq>();
  Await("the next account's five", [this] {
    int rows = 0;
    for (const Ref<Node>& row : Find("AgencyUI/Agency_Unfold/Content").Children()) rows += row->ActiveInHierarchy();
    return rows == 5;
  });
}

}  // namespace
}  // namespace coral::test
