// The agent's screen by real taps: the link and its code, the recruited accounts page by page, and one account's
// recharges loaded as they are scrolled.
#include <string>
#include <vector>

#include "commerce/agency_ui.h"
#include "framework/core/sys_defines.h"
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
  SignIn();
  const uint32_t now = Server().NowSeconds();
  ServerAgent().accounts[0].recharges = Recharges(23, now);
  ServerAgent().accounts[1].recharges = Recharges(20, now);
  OpenAgency();
  OpenList();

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

}  // namespace
}  // namespace coral::test
