// The hub's rules where a reply names what it does not hold, and where it pages and marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "account/events/guild_events.h"
#include "account/events/mail_events.h"
#include "account/events/shop_events.h"
#include "account/events/task_events.h"
#include "account/events/welfare_events.h"
#include "base/format.h"
#include "framework/core/ui_types/award_ui.h"
#include "framework/core/ui_types/guild_warehouse_ui.h"
#include "framework/core/ui_types/sail_gift_ui.h"
#include "framework/ui/ui_manager.h"
#include "hall/hub/guild_applications_hub.h"
#include "hall/hub/guild_benefits_hub.h"
#include "hall/hub/guild_hub.h"
#include "hall/hub/guild_job_hub.h"
#include "hall/hub/guild_journal_hub.h"
#include "hall/hub/guild_members_hub.h"
#include "hall/hub/guild_search_hub.h"
#include "hall/hub/guild_warehouse_hub.h"
#include "hall/hub/invest_cost_hub.h"
#include "hall/hub/invest_gun_hub.h"
#include "hall/hub/lucky_number_hub.h"
#include "hall/hub/mail_hub.h"
#include "hall/hub/relief_hub.h"
#include "hall/hub/shop_hub.h"
#include "net/protocol/platform/guild.h"
#include "net/protocol/platform/guild_benefits.h"
#include "net/protocol/platform/mail.h"
#include "net/protocol/platform/welfare.h"
#include "tests/hall/hub/hub_fixture.h"
#include "tests/hall/hub/hub_kept.h"

namespace coral::test {
namespace {

using namespace kxproto;
using HubRules = HubFixture;

// A purchase and a draw both update a state that a query reply brings. With no such state held,
// the update is dropped and no half-filled state is made up in its place, while the rest of a
// draw's handling still tells the screen to refresh.
TEST_F(HubRules, APurchaseOrADrawBeforeTheStateIsKnownIsSkippedAndTheRestRuns) {
  Shops().OnRechargeSuccess(5, 0);  // the gun investment, never queried
  Shops().OnRechargeSuccess(6, 0);  // the insurance
  EXPECT_FALSE(InvestGuns().GetInvestGunInfo());
  EXPECT_FALSE(Raised(msg_type::CLIENT_INVEST_GUN_BUY_NTF));
  // Neither investment lights its dot before its state is known.
  EXPECT_FALSE(InvestGuns().CheckInvestGunRedDot());
  EXPECT_FALSE(InvestCosts().CheckInvestCostRedDot());

  // The errcode is 0, so the server took this draw: the state stays absent because no query came
  // first, not because of a refusal.
  Deliver(msg_type::NET_SHAKENUMBER_ACT_ACK, CLPFShakeNumberActAck{.errcode = 0, .number = 4});
  EXPECT_FALSE(LuckyNumbers().GetShakeNumberInfo());
  EXPECT_TRUE(Raised(msg_type::CLIENT_SHAKENUMBER_REFRESH));

  // A box past the seventh is no box.
  Deliver(msg_type::NET_SHAKENUMBER_QUERY_ACK,
          CLPFShakeNumberQueryInfoAck{.shake_number_len = 3, .shake_number_array = {21, 5, 13}});
  // The reply itself names no box; the day delivered beside it does. There are seven entries, so
  // day 9 must change none of them.
  Deliver(msg_type::NET_SHAKENUMBER_FETCHBOX_ACK, CLPFShakeNumberFetchBoxRewardAck{}, {{"day", 9}});
  // Each entry packs two values, the box state in the tens and the drawn digit in the units: 21
  // gives state 2 and digit 1, 5 gives state 0 and digit 5, 13 gives state 1 and digit 3. Entries
  // past shake_number_len read as state 2 and digit 0, so the last four states are 2 although the
  // array holds zeros there.
  EXPECT_EQ(LuckyNumbers().GetShakeNumberInfo()->box_state_list, (std::array<int32_t, 7>{2, 0, 1, 2, 2, 2, 2}));
  EXPECT_EQ(LuckyNumbers().GetShakeNumberInfo()->number_list, (std::array<int32_t, 7>{1, 5, 3, 0, 0, 0, 0}));
  EXPECT_TRUE(LuckyNumbers().CheckShakeNumberRedDot());
}

// Seven digits drawn, every box opened: the lucky number is done only once its final reward is fetched, and the
// fetch shows the gold and tells the screen. Before any query nothing is left to do.
TEST_F(HubRules, ALuckyNumberIsDoneOnceItsFinalRewardIsFetched) {
  EXPECT_FALSE(LuckyNumbers().CheckShakeNumberInfo());
  // The entries 11 to 17 unpack to state 1 and the digits 1 to 7, and the length covers all seven.
  // No draw and no box is left, so the final reward alone keeps the checks below true.
  Deliver(msg_type::NET_SHAKENUMBER_QUERY_ACK,
          CLPFShakeNumberQueryInfoAck{.shake_number_len = 7,
                                      .shake_number_array = {11, 12, 13, 14, 15, 16, 17},
                                      .shake_number_act_flag = 1,
                                      .shake_number_fetched = ShakeNumberInfo::kFinalFetchable});
  EXPECT_TRUE(Raised(msg_type::CLIENT_SHAKENUMBER_QUERY_ACK));
  EXPECT_TRUE(LuckyNumbers().CheckShakeNumberInfo()) << "the final reward is still to fetch";
  EXPECT_TRUE(LuckyNumbers().CheckShakeNumberRedDot());

  // The accepted fetch moves the flag from fetchable to fetched in the state already held; no
  // second query is delivered before the checks.
  Deliver(msg_type::NET_SHAKENUMBER_FETCHREWARD_ACK, CLPFShakeNumberFetchRewardAck{.currency_delta = 8'888});
  EXPECT_TRUE(Raised(msg_type::CLIENT_SHAKENUMBER_REFRESH));
  EXPECT_EQ(LuckyNumbers().GetShakeNumberInfo()->fetched_flag, ShakeNumberInfo::kFinalFetched);
  EXPECT_FALSE(LuckyNumbers().CheckShakeNumberInfo());
  EXPECT_FALSE(LuckyNumbers().CheckShakeNumberRedDot());
  AwaitScreen(enum_ui_type::AwardUI, 5);
}

// A join answer carries only an error code, and the guild it concerns is the GuildId delivered
// beside it. Both rows start with flag 0: the refusal for guild 5 leaves its row alone, and the
// acceptance for guild 6 marks the second row, found by its id.
TEST_F(HubRules, OnlyAnApplicationTheServerTookShowsAsApplied) {
  CLPFGuildQueryRecommendListAck list{
      .len = 2, .array = {{.id = 5}, {.id = 6}}, .join_flags_len = 2, .join_flags_array = {0, 0}};
  Deliver(msg_type::NET_GUILD_RECOMMENDLIST_ACK, list, {{"OperationType", 2}});
  Deliver(msg_type::NET_GUILD_JOIN_ACK, CLPFGuildJoinAck{.errcode = 4}, {{"GuildId", 5}});
  EXPECT_EQ(GuildSearches().GetGuildInfoList()[0].join_flag, 0);
  Deliver(msg_type::NET_GUILD_JOIN_ACK, CLPFGuildJoinAck{.errcode = 0}, {{"GuildId", 6}});
  EXPECT_EQ(GuildSearches().GetGuildInfoList()[1].join_flag, 1);
  EXPECT_TRUE(Raised(msg_type::CLIENT_GUILD_LIST_REFRESH));
}

// The page counter follows what the server sent, not what the member may see. It goes from 0 to 1
// on a full page of another player's lines, to 2 on a full page of their own, to 3 on the short
// page of 99, and stays at 3 on the refusal.
TEST_F(HubRules, TheJournalEndsOnAShortPageAndAMemberPagesOnThroughOthersLines) {
  // Builds an accepted page whose lines all belong to one user, and keeps log_len equal to the
  // size of the array, since the reply carries both.
  const auto page = [](size_t lines, int32_t user) {
    CLPFGuildBagQueryLogAck ack;
    ack.log_array.assign(lines, CLPFGuildBagLog{.user_id = user});
    ack.log_len = static_cast<int32_t>(lines);
    return ack;
  };
  // Job 0 makes the player a plain member, the case in which other players' lines are left out.
  GuildJobs().my_job = 0;
  GuildJournals().SendGuildBagQueryLog(1);
  Deliver(msg_type::NET_GUILD_BAGQUERYLOG_ACK, page(100, kUser + 1), {{"OperationType", 2}});
  EXPECT_EQ(GuildJournals().house_journal_page, 1);
  EXPECT_TRUE(GuildJournals().GetGuildBagLogsList().empty());  // a member keeps only their own lines
  Deliver(msg_type::NET_GUILD_BAGQUERYLOG_ACK, page(100, kUser), {{"OperationType", 2}});
  EXPECT_EQ(GuildJournals().house_journal_page, 2);
  EXPECT_EQ(GuildJournals().GetGuildBagLogsList().size(), 100u);
  Deliver(msg_type::NET_GUILD_BAGQUERYLOG_ACK, page(99, kUser), {{"OperationType", 2}});
  Deliver(msg_type::NET_GUILD_BAGQUERYLOG_ACK, CLPFGuildBagQueryLogAck{.errcode = 2}, {{"OperationType", 2}});
  EXPECT_EQ(GuildJournals().house_journal_page, 3);  // a refused page does not count

  // The page and the list are reset by the request itself: no reply is delivered between this call
  // and the two checks.
  GuildJournals().SendGuildBagQueryLog(1);  // starts again
  EXPECT_EQ(GuildJournals().house_journal_page, 0);
  EXPECT_TRUE(GuildJournals().GetGuildBagLogsList().empty());
}

// The warehouse asked for by a player outside any guild says so; another refusal says nothing of the kind.
TEST_F(HubRules, AWarehouseRefusedForWantOfAGuildSaysSo) {
  // Counts the toasts with exactly this text, so a toast shown twice would give 2 and fail the
  // wait for 1.
  const auto told = [] { return std::ranges::count(ToastsShown(), "你没有公会"); };
  Deliver(msg_type::NET_CUILD_BAGQUERY_ACK, CLPFGuildBagQueryInfoAck{.errcode = 2}, {{"OperationType", 1}});
  // Gives a toast time to appear, as otherwise a count of 0 would prove nothing.
  Pass(0.5);
  EXPECT_EQ(told(), 0);
  Deliver(msg_type::NET_CUILD_BAGQUERY_ACK, CLPFGuildBagQueryInfoAck{.errcode = 1}, {{"OperationType", 1}});
  Await("the toast", [&] { return told() == 1; });
  EXPECT_FALSE(IsOpen(enum_ui_type::GuildWarehouseUI));
}

// The first package's answer marks it fetched whatever it says, and shows the sail gift only for goods it grants.
TEST_F(HubRules, TheFirstPackageIsMarkedFetchedAndShowsOnlyTheGoodsItGrants) {
  const std::vector<CLPFItemInfo> goods = {{.item_id = 0, .item_sub_id = 2, .item_count = 5'000}};
  struct Case {
    const char* name;
    CLPFFirstPackageFetchAck answer;
    bool shown;
  };
  // The refused answer carries goods as well, so opening the window on the goods alone would fail
  // here. The granted case has to stay last: the window it opens is not closed in the loop and
  // would be found open by a case that expects none.
  const Case cases[] = {
      {"refused", {.errcode = 3, .item_len = 1, .items = goods}, false},
      {"granted nothing", {.errcode = 0}, false},
      {"granted", {.errcode = 0, .item_len = 1, .items = goods}, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // The player outlives each pass, so without this reset the 1 left by the first case would
    // satisfy the later ones.
    Controller().player->fetched_first_package = 0;
    Deliver(msg_type::NET_FIRST_PACKAGE_FETCH_ACK, each.answer);
    EXPECT_EQ(Controller().player->fetched_first_package, 1);
    StepFrames(2);
    EXPECT_EQ(IsOpen(enum_ui_type::SailGiftUI), each.shown);
  }
}

// The amount is above the int32 maximum of 2,147,483,647. Narrowed to 32 bits on its way,
// 5,000,000,000 would come out as 705,032,704.
TEST_F(HubRules, TheGrabbedGoldStaysWhole) {
  Deliver(msg_type::NET_GUILD_ACTREDPACKET_ACK, CLPFGuildActRedPacketAck{.grab_result = 5'000'000'000});
  EXPECT_EQ(GuildBenefits().GetCurGrabResult(), 5'000'000'000);
}

// A red packet's gold is shown once as it closes, a single coin too.
TEST_F(HubRules, AGrabbedPacketsGoldIsShownOnceAsItCloses) {
  Deliver(msg_type::NET_GUILD_ACTREDPACKET_ACK, CLPFGuildActRedPacketAck{.grab_result = 1});
  EXPECT_TRUE(Raised(msg_type::CLIENT_GUILD_ACTREDPACKET_ACK));
  // Showing the amount also uses it up: it drops to 0, and the second call below then finds
  // nothing to show.
  GuildBenefits().ShowCurGrabResult();
  AwaitScreen(enum_ui_type::AwardUI, 5);
  EXPECT_EQ(GuildBenefits().GetCurGrabResult(), 0);
  UI().CloseUI(enum_ui_type::AwardUI);
  // The first popup must be gone before the second call, or the last check could mistake it for a
  // new one.
  Await("the popup to close", [&] { return !IsOpen(enum_ui_type::AwardUI); });
  GuildBenefits().ShowCurGrabResult();
  Pass(1);
  EXPECT_FALSE(IsOpen(enum_ui_type::AwardUI)) << "shown twice";
}

// Both ends of int32 are tried because plain arithmetic overflows there. Taking the minimum from a
// limit of 3, for example, gives 2,147,483,651, which would wrap to a negative count.
TEST_F(HubRules, ReliefCountsFromTheServerStopAtTheirEnds) {
  GamePlayer& player = *Controller().player;
  player.relief_finish_count = std::numeric_limits<int32_t>::min();
  EXPECT_GT(Reliefs().GetReliefLeftCount(), 0);
  // An accepted fetch counts one more relief as used, and at the maximum that step must leave the
  // count where it is.
  player.relief_finish_count = std::numeric_limits<int32_t>::max();
  Deliver(msg_type::NET_RELIEFGOLD_FETCH_ACK, CLPFReliefGoldFetchAck{});
  EXPECT_EQ(player.relief_finish_count, std::numeric_limits<int32_t>::max());
  EXPECT_LE(Reliefs().GetReliefLeftCount(), 0);
}

// An arrival without a list only sets the unread flag. A list started from mail 9 alone would pass
// for the whole list and hide mail 3.
TEST_F(HubRules, MailThatArrivesBeforeTheListLeavesTheListToBeFetchedWhole) {
  CLPFMailArriveNtf arrival{.mail_info = {.id = 9, .state = 1}};
  Deliver(msg_type::NET_MAIL_ARRIVE_NTF, arrival);
  EXPECT_FALSE(Mails().GetAllMail());
  EXPECT_EQ(Controller().player->has_un_read_mail, 1);

  Deliver(msg_type::NET_QUERY_ALL_MAIL, CLPFMailQueryAllIdsAck{.len = 2, .array = {9, 3}});
  // With the list held, a new id goes to the front, and the deletion below takes out its id and
  // keeps the order of the others.
  arrival.mail_info.id = 12;
  Deliver(msg_type::NET_MAIL_ARRIVE_NTF, arrival);
  EXPECT_EQ(*Mails().GetAllMail(), (std::vector<int32_t>{12, 9, 3}));
  Deliver(msg_type::NET_MAIL_DELETE_NTF, CLPFMailDeleteNtf{.mail_id = 9});
  EXPECT_EQ(*Mails().GetAllMail(), (std::vector<int32_t>{12, 3}));
}

}  // namespace

// What the parts checked here keep, for the reply rule test.
std::string ShopKept() { return "shop " + std::string(Shops().GetShopBuyCountData(0) ? "held" : "absent"); }

// Only the presence of the state is told, so a digit or a box that changes inside it leaves this
// text the same.
std::string LuckyNumberKept() { return "lucky " + Held(LuckyNumbers().GetShakeNumberInfo()); }

// Lists are told by their size and replies by their presence; only the grabbed gold, the job and
// the journal page appear as values. A join flag that flips in a listed guild therefore does not
// show here.
std::string GuildsKept() {
  return "guilds " + Sized(GuildSearches().GetGuildInfoList()) + " " + Held(GuildSearches().GetShowGuildInfoData()) +
         " " + Sized(GuildWarehouses().GetGuildBagItemInfoList()) + " " + Sized(GuildJournals().GetGuildBagLogsList()) +
         " " + Held(Guilds().GetGuildInfo()) + " " + Held(GuildMembers().GetGuildMember()) + " " +
         Held(GuildApplications().GetGuildJoinList()) + " " + Held(GuildBenefits().GetGuildRedPacketRankInfo()) + " " +
         Held(GuildBenefits().GetGuildWelfareInfo()) +
         Format(" {0} {1} {2}", GuildBenefits().GetCurGrabResult(), GuildJobs().my_job,
                GuildJournals().house_journal_page);
}

}  // namespace coral::test
