// What a reply that the server took leaves in the hub: the lists it replaces or pages into, the marks it sets on what
// the hub already holds, and how long a list is kept before it is asked for again.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "account/events/account_events.h"
#include "account/events/guild_events.h"
#include "account/events/mail_events.h"
#include "account/events/rank_events.h"
#include "account/events/shop_events.h"
#include "account/events/task_events.h"
#include "account/events/vault_events.h"
#include "account/events/welfare_events.h"
#include "account/login_services.h"
#include "base/clock.h"
#include "content/tables/item_info.h"
#include "content/tables/progress_tables.h"
#include "content/tables/table_helper.h"
#include "framework/core/service.h"
#include "framework/core/time_helper.h"
#include "framework/core/ui_types/award_ui.h"
#include "framework/ui/common_module.h"
#include "framework/ui/ui_manager.h"
#include "hall/hub/account_hub.h"
#include "hall/hub/achievement_hub.h"
#include "hall/hub/agent_hub.h"
#include "hall/hub/guild_hub.h"
#include "hall/hub/guild_job_hub.h"
#include "hall/hub/guild_members_hub.h"
#include "hall/hub/guild_search_hub.h"
#include "hall/hub/lobby_hub.h"
#include "hall/hub/mail_hub.h"
#include "hall/hub/rank_hub.h"
#include "hall/hub/shop_hub.h"
#include "hall/hub/sign_in_hub.h"
#include "hall/hub/task_hub.h"
#include "hall/hub/vault_hub.h"
#include "hall/hub/welfare_hub.h"
#include "hall/hub/welfare_pig_hub.h"
#include "net/protocol/platform/agent.h"
#include "net/protocol/platform/binding.h"
#include "net/protocol/platform/guild.h"
#include "net/protocol/platform/investments.h"
#include "net/protocol/platform/mail.h"
#include "net/protocol/platform/ranking.h"
#include "net/protocol/platform/shop.h"
#include "net/protocol/platform/tasks.h"
#include "net/protocol/platform/vault.h"
#include "net/protocol/platform/welfare.h"
#include "tests/hall/hub/hub_fixture.h"

namespace coral::test {
namespace {

using namespace kxproto;
using HubKeeps = HubFixture;

// The values that travel as "rankType" in a request's echoed map and pick the ranking its reply
// belongs to. The reward test ties 1 to the player's rank_reward_gold and 2 to
// rank_reward_warhead.
constexpr int32_t kGoldRank = 1;
constexpr int32_t kWarheadRank = 2;

// The clock that the hub dates its lists by, for as long as the test runs.
class HeldClock {
 public:
  // Installs the address of its own member, so the object must outlive every use of the global
  // clock. That is also why copying is deleted: the copy's destructor would uninstall the clock
  // while the first object still held it.
  HeldClock() { Clock::Install(&clock_); }
  // Leaves no pointer to the dead member behind. The pig test ends its HeldClock's block early and
  // reads Clock::Get() afterwards, so the uninstall has to have happened by then.
  ~HeldClock() { Clock::Install(nullptr); }
  HeldClock(const HeldClock&) = delete;
  HeldClock& operator=(const HeldClock&) = delete;
  // The manual clock moves in seconds while the tests count in milliseconds, so 299'999 goes in as
  // 299.999. The division is done in double, as an integer one would drop the last 999 ms.
  void AdvanceMs(int64_t ms) { clock_.Advance(static_cast<double>(ms) / 1000); }

 private:
  ManualClock clock_{1'700'000'000'000};
};

// Both lists are fetched at the same held moment, then the clock is stepped to one millisecond
// before and exactly onto each limit: 299'999 and 300'000 for the game rank, 599'999 and 600'000
// for the ranking. An age equal to the limit already counts as too old.
TEST_F(HubKeeps, ARankingIsKeptForTenMinutesAndTheGameRankForFive) {
  HeldClock clock;
  // The hub files the list under the echoed rankType. The last-day rank of 4 is a marker, read
  // again at the end to show that this very list is still held.
  Deliver(msg_type::NET_RANKINFO_ACK, CLPFGetRankListAck{.my_lastday_rank = 4}, {{"rankType", kGoldRank}});
  EXPECT_TRUE(Raised(msg_type::CLIENT_RANKINFO_REFRESH));
  Deliver(msg_type::NET_GAMERANK_ACK, CLPFGetGameRankListAck{});
  EXPECT_TRUE(Raised(msg_type::CLIENT_GAMERANK_ACK));

  // Kept, the list is shown again at once; past its life, it is asked for and nothing is shown until the answer.
  const auto shown_again = [&](auto ask) {
    // Asks go straight to the hub and not through Deliver, so the events left from the last one
    // must be cleared here. Any event raised before ask() returns counts as showing the kept list.
    raised_.clear();
    ask();
    return !raised_.empty();
  };
  const auto rank = [] { Ranks().TryGetRankInfo(kGoldRank); };
  const auto game_rank = [] { Ranks().GetGameRankListReq(kGoldRank); };
  // One millisecond short of five minutes, both lists are still fresh.
  clock.AdvanceMs(299'999);
  EXPECT_TRUE(shown_again(rank));
  EXPECT_TRUE(shown_again(game_rank));
  EXPECT_FALSE(shown_again([] { Ranks().TryGetRankInfo(kWarheadRank); })) << "another ranking was never fetched";
  // Now 300'000 ms old: the game rank has reached its limit, the ranking is only half way.
  clock.AdvanceMs(1);
  EXPECT_TRUE(shown_again(rank));
  EXPECT_FALSE(shown_again(game_rank));
  // 300'000 + 299'999 = 599'999 ms, the last moment at which the ranking is still shown without
  // asking. Being shown at 300'000 did not restart its life, or the next step would not find it
  // stale.
  clock.AdvanceMs(299'999);
  EXPECT_TRUE(shown_again(rank));
  clock.AdvanceMs(1);
  EXPECT_FALSE(shown_again(rank));
  // Age only decides whether to ask again. The held list is not dropped, so a screen has something
  // to draw while the request is under way.
  EXPECT_EQ(Ranks().GetRankInfo(kGoldRank)->my_lastday_rank, 4) << "a stale list is still shown until the answer";
}

TEST_F(HubKeeps, ARankRewardMarksItsOwnRankingAndClearsItsOwnDot) {
  GamePlayer& player = *Controller().player;
  // Both dots are lit, so that a reward clearing the wrong one, or both, is noticed.
  player.rank_reward_gold = 1;
  player.rank_reward_warhead = 1;
  Deliver(msg_type::NET_RANKINFO_ACK, CLPFGetRankListAck{}, {{"rankType", kGoldRank}});
  Deliver(msg_type::NET_RANKINFO_ACK, CLPFGetRankListAck{}, {{"rankType", kWarheadRank}});
  // Kept from before any reward is fetched, for two later checks: that the warhead reward leaves
  // the gold ranking alone, and that the gold reward does not write into what was already handed
  // out.
  const auto gold_before = Ranks().GetRankInfo(kGoldRank);

  // The reply names no ranking, so the echoed rankType alone decides which list is marked and
  // which dot goes out.
  Deliver(msg_type::NET_RANK_REWARD_FETCH_ACK, CLPFRankRewardFetchAck{}, {{"rankType", kWarheadRank}});
  EXPECT_EQ(player.rank_reward_warhead, 0);
  EXPECT_EQ(player.rank_reward_gold, 1);
  EXPECT_EQ(Ranks().GetRankInfo(kWarheadRank)->fetched_lastday_reward, 1);
  EXPECT_EQ(Ranks().GetRankInfo(kGoldRank), gold_before);
  EXPECT_TRUE(Raised(msg_type::CLIENT_RANK_REWARD_FETCH_ACK));

  // The mark goes on a new copy that takes the old list's place: gold_before still reads 0 while a
  // fresh GetRankInfo reads 1. Marking the held list in place would change it beneath a screen
  // that is drawing it.
  Deliver(msg_type::NET_RANK_REWARD_FETCH_ACK, CLPFRankRewardFetchAck{}, {{"rankType", kGoldRank}});
  EXPECT_EQ(player.rank_reward_gold, 0);
  EXPECT_EQ(gold_before->fetched_lastday_reward, 0) << "a list the screens hold is not changed under them";
  EXPECT_EQ(Ranks().GetRankInfo(kGoldRank)->fetched_lastday_reward, 1);
}

// Follows a mail's state through its replies. A mail with goods goes from 1 to 2 when read and to
// 3 when its goods are fetched; one without goods goes from 1 straight to 3 when read, as nothing
// is left to fetch.
TEST_F(HubKeeps, AMailFetchedIsDoneReadOnceKeepsItsGoodsAndRemovedOrInvalidIsGone) {
  Deliver(msg_type::NET_QUERY_ALL_MAIL, CLPFMailQueryAllIdsAck{.len = 4, .array = {1, 2, 3, 4}});
  const CLPFItemInfo gold{.item_id = 0, .item_sub_id = 2, .item_count = 5};
  // Four ids were listed; mail 3 comes back as invalid and must leave both the list and the
  // contents. Mails 1 and 4 carry goods and mail 2 carries none, which sets up the two ways of
  // being read below.
  Deliver(msg_type::NET_MAIL_CONTENT_ACK,
          CLPFMailBatchQueryContentAck{.invalid_len = 1,
                                       .invalid_array = {3},
                                       .result_len = 3,
                                       .result_array = {{.id = 1, .item_len = 1, .items = {gold}, .state = 1},
                                                        {.id = 2, .state = 1},
                                                        {.id = 4, .item_len = 1, .items = {gold}, .state = 1}}});
  EXPECT_EQ(*Mails().GetAllMail(), (std::vector<int32_t>{1, 2, 4}));
  EXPECT_EQ(Mails().GetMailInfoById(3), nullptr);
  EXPECT_TRUE(Raised(msg_type::CLIENT_MAIL_REFRESH));

  // The reply says only whether unread mail remains; which mail was read comes from the echoed
  // accessId.
  Deliver(msg_type::NET_MAIL_ACCESS_ACK, CLPFMailAccessAck{.has_unread_mail = 1}, {{"accessId", 1}});
  Deliver(msg_type::NET_MAIL_ACCESS_ACK, CLPFMailAccessAck{.has_unread_mail = 1}, {{"accessId", 2}});
  EXPECT_EQ(Mails().GetMailInfoById(1)->state, 2) << "read, with its goods still to fetch";
  EXPECT_EQ(Mails().GetMailInfoById(2)->state, 3);
  EXPECT_TRUE(Raised(msg_type::CLIENT_ALL_MAIL_ACK)) << "the list is known, so it is shown again at once";

  // Lit by hand, so that the 0 expected below can come only from the fetch reply.
  Controller().player->has_un_read_mail = 1;
  Deliver(msg_type::NET_MAIL_FETCH_ACK, CLPFMailFetchItemAck{.item_len = 1, .items = {gold}, .has_unread_mail = 0},
          {{"fetchId", 1}});
  // Only the mail named by fetchId is done. Mail 4 has the same goods and stays unread.
  EXPECT_EQ(Mails().GetMailInfoById(1)->state, 3);
  EXPECT_EQ(Mails().GetMailInfoById(4)->state, 1);
  EXPECT_EQ(Controller().player->has_un_read_mail, 0);
  EXPECT_TRUE(Raised(msg_type::CLIENT_REDDOT_MAIL_REFRESH));

  // One reply can remove several mails. With 3 already invalid and 1 and 4 removed, mail 2 is the
  // only one whose content is left, so contents go together with their ids.
  Deliver(msg_type::NET_MAIL_REMOVE_ACK, CLPFMailRemoveAck{.removed_len = 2, .removed_ids = {1, 4}});
  EXPECT_EQ(*Mails().GetAllMail(), (std::vector<int32_t>{2}));
  EXPECT_EQ(Mails().GetMailInfoById(4), nullptr);
  EXPECT_EQ(Mails().GetAllMailInfo().size(), 1u);
}

// Every answer about mail moves the dot, and the notices change the list the mailbox shows.
TEST_F(HubKeeps, MailArrivingOrDeletedChangesTheListAndEveryAnswerMovesTheDot) {
  // A notice that comes before the list must not start one. A list holding just mail 8 would pass
  // for the whole mailbox, and the older mails would not be asked for.
  Deliver(msg_type::NET_MAIL_ARRIVE_NTF, CLPFMailArriveNtf{.mail_info = {.id = 8}});
  EXPECT_FALSE(Mails().GetAllMail()) << "without a list the mailbox fetches it whole";
  EXPECT_EQ(Mails().GetMailInfoById(8), nullptr);
  Deliver(msg_type::NET_QUERY_ALL_MAIL, CLPFMailQueryAllIdsAck{.len = 2, .array = {5, 6}});
  EXPECT_TRUE(Raised(msg_type::CLIENT_ALL_MAIL_ACK));

  // The notice for mail 8 may have lit the dot already, so it is put out before the one under
  // test.
  Controller().player->has_un_read_mail = 0;
  Deliver(msg_type::NET_MAIL_ARRIVE_NTF, CLPFMailArriveNtf{.mail_info = {.id = 9, .state = 1}});
  EXPECT_EQ(*Mails().GetAllMail(), (std::vector<int32_t>{9, 5, 6})) << "the newest first";
  ASSERT_NE(Mails().GetMailInfoById(9), nullptr);
  EXPECT_EQ(Mails().GetMailInfoById(9)->state, 1);
  EXPECT_EQ(Controller().player->has_un_read_mail, 1);
  EXPECT_TRUE(Raised(msg_type::CLIENT_REDDOT_MAIL_REFRESH));
  EXPECT_TRUE(Raised(msg_type::CLIENT_MAIL_REFRESH));

  // The notice names one id; the others keep their order, 9 still before 6.
  Deliver(msg_type::NET_MAIL_DELETE_NTF, CLPFMailDeleteNtf{.mail_id = 5});
  EXPECT_EQ(*Mails().GetAllMail(), (std::vector<int32_t>{9, 6}));
  EXPECT_TRUE(Raised(msg_type::CLIENT_MAIL_REFRESH));
  Deliver(msg_type::NET_MAIL_DELETE_NTF, CLPFMailDeleteNtf{.mail_id = 404});
  EXPECT_EQ(*Mails().GetAllMail(), (std::vector<int32_t>{9, 6})) << "an id not held removes nothing";

  // Three answers that all leave has_unread_mail at its default of 0, each paired with the echoed
  // key or the ids it needs. Mail 9 is read and fetched, and mail 6 is the one removed.
  const struct {
    const char* name;
    std::function<void()> answer;
  } answers[] = {
      {"read",
       [&] {
         Deliver(msg_type::NET_MAIL_ACCESS_ACK, CLPFMailAccessAck{}, {{"accessId", 9}});
       }},
      {"fetched",
       [&] {
         Deliver(msg_type::NET_MAIL_FETCH_ACK, CLPFMailFetchItemAck{}, {{"fetchId", 9}});
       }},
      {"removed",
       [&] { Deliver(msg_type::NET_MAIL_REMOVE_ACK, CLPFMailRemoveAck{.removed_len = 1, .removed_ids = {6}}); }},
  };
  for (const auto& answer : answers) {
    SCOPED_TRACE(answer.name);
    // Lit again for each answer, otherwise the second and third would pass on the 0 that the first
    // one left.
    Controller().player->has_un_read_mail = 1;
    answer.answer();
    EXPECT_EQ(Controller().player->has_un_read_mail, 0);
    EXPECT_TRUE(Raised(msg_type::CLIENT_REDDOT_MAIL_REFRESH));
    EXPECT_TRUE(Raised(msg_type::CLIENT_ALL_MAIL_ACK)) << "the list is shown again";
  }
  EXPECT_EQ(*Mails().GetAllMail(), (std::vector<int32_t>{9}));
  // The refusal lists mail 9 as removed all the same. The error code has to be looked at before
  // the ids, or the last mail would vanish from the list.
  Deliver(msg_type::NET_MAIL_REMOVE_ACK, CLPFMailRemoveAck{.errcode = 1, .removed_len = 1, .removed_ids = {9}});
  EXPECT_EQ(*Mails().GetAllMail(), (std::vector<int32_t>{9})) << "a refusal removes nothing it names";
}

TEST_F(HubKeeps, TheVaultKeepsThePasswordThatTheServerTookAndWhatMovesInAndOut) {
  EXPECT_FALSE(lobby::HasVaultPassword());
  // Each answer keeps the password its request named and tells the vault's screens.
  const auto keeps = [&](std::string_view event, auto reply, const char* password, std::string_view raised) {
    // Names the event in a failure, since the four password replies share this one body.
    SCOPED_TRACE(event);
    Deliver(event, reply, {{"Password", password}});
    EXPECT_EQ(Vaults().GetBankPassword(), password);
    EXPECT_TRUE(Raised(raised));
  };
  // Each step uses a password of its own, so a check cannot pass on what the reply before it left
  // behind.
  keeps(msg_type::NET_BANK_PASSWORD_INIT_ACK, CLPFBankPasswordInitAck{}, "111111",
        msg_type::CLIENT_BANK_PASSWORD_INIT_ACK);
  keeps(msg_type::NET_BANK_PASSWORD_VERIFY_ACK, CLPFBankPasswordVerifyAck{}, "222222",
        msg_type::CLIENT_BANK_PASSWORD_VERIFY_ACK);
  keeps(msg_type::NET_BANK_PASSWORD_MODIFY_ACK, CLPFBankPasswordModifyAck{}, "333333",
        msg_type::CLIENT_BANK_PASSWORD_MODIFY_ACK);
  keeps(msg_type::NET_BANK_PASSWORD_RESET_ACK, CLPFBankPasswordResetAck{}, "444444",
        msg_type::CLIENT_BANK_PASSWORD_RESET_ACK);
  EXPECT_TRUE(lobby::HasVaultPassword());
  lobby::ForgetVaultPassword();  // as the lobby does when it opens again
  EXPECT_FALSE(lobby::HasVaultPassword());
  // Sets a password again after the lobby's way of forgetting it, so that the login screen's way
  // below has something to forget.
  Deliver(msg_type::NET_BANK_PASSWORD_VERIFY_ACK, CLPFBankPasswordVerifyAck{}, {{"Password", "555555"}});
  // Looked up by its service interface and not through Vaults(), which shows that the hub
  // registered itself there. Find can come back empty, hence the check before the pointer is used.
  auto* keeper = Service<VaultPasswordKeeper>::Find();
  ASSERT_TRUE(keeper) << "the login screen finds the hub's vault";
  keeper->ForgetVaultPassword();  // as the login screen does
  EXPECT_FALSE(lobby::HasVaultPassword());
  // Forgetting clears only the password kept on the client. The flag on the player, which says
  // that one was set at all, stays at 1.
  EXPECT_EQ(Controller().player->bank_password_flag, 1) << "a password was set";

  const CLPFItemInfo gold{.item_id = 0, .item_sub_id = 2, .item_count = 500};
  Deliver(msg_type::NET_BANK_ITEM_QUERY_ACK, CLPFBankItemQueryAck{.item_len = 1, .items = {gold}});
  ASSERT_EQ(Vaults().GetBankItemInfoList().size(), 1u);
  EXPECT_TRUE(Raised(msg_type::CLIENT_BANK_ITEM_QUERY_ACK));
  const auto asked = [](int64_t count) {
    // Builds the echoed request: a shared, constant item with the same id and sub id as the gold
    // in the vault, differing only in its count. The store, fetch and send replies carry no
    // amounts, so the hub must work from this.
    return ValueMap{{"Item", Value(std::make_shared<const CLPFItemInfo>(
                                 CLPFItemInfo{.item_id = 0, .item_sub_id = 2, .item_count = count}))}};
  };
  // The count runs 500 + 200 = 700 after storing, 700 - 100 = 600 after fetching and 600 - 50 =
  // 550 after sending. Sending takes from the vault just as fetching does.
  Deliver(msg_type::NET_BANK_ITEM_STORE_ACK, CLPFBankItemStoreAck{}, asked(200));
  EXPECT_EQ(Vaults().GetBankItemInfoList()[0].ItemCount, 700);
  EXPECT_TRUE(Raised(msg_type::CLIENT_BANK_ITEM_STORE_ACK));
  Deliver(msg_type::NET_BANK_ITEM_FETCH_ACK, CLPFBankItemFetchAck{}, asked(100));
  EXPECT_EQ(Vaults().GetBankItemInfoList()[0].ItemCount, 600);
  EXPECT_TRUE(Raised(msg_type::CLIENT_BANK_ITEM_FETCH_ACK));
  Deliver(msg_type::NET_BANK_ITEM_SEND_ACK, CLPFBankItemSendAck{}, asked(50));
  EXPECT_EQ(Vaults().GetBankItemInfoList()[0].ItemCount, 550);
  EXPECT_TRUE(Raised(msg_type::CLIENT_BANK_ITEM_SEND_ACK));
  Deliver(msg_type::NET_BANK_ITEM_LOG_QUERY_ACK, CLPFBankItemLogQueryAck{.log_length = 2, .log_array = {{}, {}}});
  EXPECT_EQ(Vaults().GetBankItemLogInfoList().size(), 2u);
  EXPECT_TRUE(Raised(msg_type::CLIENT_BANK_ITEM_LOG_QUERY_ACK));
}

TEST_F(HubKeeps, TheAgentsFiguresAreKeptAsTheServerGivesThem) {
  // The three asset figures differ, so two of them swapped on the way into the hub would show.
  Deliver(msg_type::NET_AGENT_QUERY_INFO_ACK,
          CLPFAgentQueryInfoAck{.url_params = "a=1", .current_assets = 5, .today_assets = 6, .history_assets = 7});
  EXPECT_TRUE(Raised(msg_type::CLIENT_AGENT_QUERY_INFO_ACK));
  EXPECT_EQ(Agents().GetAgentParams(), "a=1");
  EXPECT_EQ(Agents().GetAgentCurrentAssets(), 5);
  EXPECT_EQ(Agents().GetAgentTodayAssets(), 6);
  EXPECT_EQ(Agents().GetAgentHistoryAssets(), 7);
  Deliver(msg_type::NET_AGENT_QUERY_SUB_AMOUNT_ACK,
          CLPFAgentQuerySubAccountAmountAck{.total_amount = 9, .data_length = 1, .data_array = {{}}});
  EXPECT_TRUE(Raised(msg_type::CLIENT_AGENT_QUERY_SUB_AMOUNT_ACK));
  EXPECT_EQ(Agents().GetAgentSubAccountAmount(), 9);
  // The list can be absent, so it is checked before it is dereferenced.
  ASSERT_TRUE(Agents().GetAgentSubAccountAmountInfo());
  EXPECT_EQ(Agents().GetAgentSubAccountAmountInfo()->size(), 1u);
}

TEST_F(HubKeeps, ContributionsArePagedIntoTheirPlacesAndAUsersFirstPageStartsHisListAgain) {
  // Builds a reply page out of user ids and sets data_length from the array, so the two cannot
  // disagree.
  const auto page = [](const std::vector<int32_t>& users) {
    CLPFAgentQueryContributionListAck ack;
    for (const int32_t user : users) ack.data_array.push_back({.user_id = user});
    ack.data_length = static_cast<int32_t>(ack.data_array.size());
    return ack;
  };
  // A full page of 20 users, ids 100 to 119. The length matters: it makes the places of page 1
  // begin at index 20.
  std::vector<int32_t> first(20);
  for (int32_t i = 0; i < 20; ++i) first[i] = 100 + i;
  Deliver(msg_type::NET_AGENT_QUERY_SUB_LIST_ACK, page(first), {{"Page", 0}});
  Deliver(msg_type::NET_AGENT_QUERY_SUB_LIST_ACK, page({200, 201}), {{"Page", 1}});
  // A page is written over its places and does not cut the list. One entry for page 0 replaces
  // index 0 only, so 101 to 119 and the two users of page 1 stay, 22 in all.
  Deliver(msg_type::NET_AGENT_QUERY_SUB_LIST_ACK, page({300}), {{"Page", 0}});  // the first page again, shorter
  EXPECT_TRUE(Raised(msg_type::CLIENT_AGENT_QUERY_SUB_LIST_ACK));
  const auto& list = Agents().GetAgentSubAccountList();
  ASSERT_EQ(list.size(), 22u);
  EXPECT_EQ(list[0].user_id, 300);
  EXPECT_EQ(list[1].user_id, 101);
  EXPECT_EQ(list[19].user_id, 119);
  EXPECT_EQ(list[20].user_id, 200);
  EXPECT_EQ(list[21].user_id, 201);

  // The same helper for one user's orders, where the amount serves to tell the entries apart.
  const auto orders = [](const std::vector<int32_t>& amounts) {
    CLPFAgentQueryContributionUserAck ack;
    for (const int32_t amount : amounts) ack.data_array.push_back({.order_amount = amount});
    ack.data_length = static_cast<int32_t>(ack.data_array.size());
    return ack;
  };
  // Orders are kept per user and, unlike the list above, later pages are appended: two entries and
  // then one make three, although the first page was not full. User 8's page goes into a list of
  // its own.
  Deliver(msg_type::NET_AGENT_QUERY_USER_ACK, orders({1, 2}), {{"UserId", 7}, {"Page", 0}});
  Deliver(msg_type::NET_AGENT_QUERY_USER_ACK, orders({3}), {{"UserId", 7}, {"Page", 1}});
  Deliver(msg_type::NET_AGENT_QUERY_USER_ACK, orders({9}), {{"UserId", 8}, {"Page", 0}});
  EXPECT_EQ(Agents().GetAgentContributionList(7).size(), 3u);
  EXPECT_TRUE(Raised(msg_type::CLIENT_AGENT_QUERY_USER_ACK));
  // Page 0 throws away the user's three orders before adding its own, so one remains. User 8's
  // list is not touched, and a user never asked about reads as empty.
  Deliver(msg_type::NET_AGENT_QUERY_USER_ACK, orders({4}), {{"UserId", 7}, {"Page", 0}});
  ASSERT_EQ(Agents().GetAgentContributionList(7).size(), 1u);
  EXPECT_EQ(Agents().GetAgentContributionList(7)[0].order_amount, 4);
  EXPECT_EQ(Agents().GetAgentContributionList(8).size(), 1u);
  EXPECT_TRUE(Agents().GetAgentContributionList(9).empty());
}

TEST_F(HubKeeps, BindingsAreAddedAndRemovedOneAtATime) {
  // A refusal must not count as knowledge. Otherwise an account whose state could not be read
  // would look like one with no bindings.
  Deliver(msg_type::NET_ACCOUNT_BIND_STATE_ACK, CLPFAccountBindStateAck{.errcode = 3});
  EXPECT_FALSE(Accounts().HasAccountBindState()) << "a refused state is not known";
  Deliver(msg_type::NET_ACCOUNT_BIND_STATE_ACK, CLPFAccountBindStateAck{.bind_type_length = 1, .bind_type_array = {1}});
  EXPECT_TRUE(Accounts().HasAccountBindState());
  // Bindings are counted and not merely flagged. Type 4 is added twice, so the first unbind leaves
  // one and only the second makes the check false. Type 1, from the server's state, is there
  // throughout.
  Deliver(msg_type::NET_ACCOUNT_UNIFORM_BIND_ACK, CLPFAccountUniformBindAck{}, {{"Type", 4}});
  Deliver(msg_type::NET_ACCOUNT_UNIFORM_BIND_ACK, CLPFAccountUniformBindAck{}, {{"Type", 4}});
  EXPECT_TRUE(Accounts().CheckAccountBindState(4));
  Deliver(msg_type::NET_ACCOUNT_UNIFORM_UNBIND_ACK, CLPFAccountUniformUnbindAck{}, {{"Type", 4}});
  EXPECT_TRUE(Accounts().CheckAccountBindState(4)) << "bound twice, unbound once";
  Deliver(msg_type::NET_ACCOUNT_UNIFORM_UNBIND_ACK, CLPFAccountUniformUnbindAck{}, {{"Type", 4}});
  EXPECT_FALSE(Accounts().CheckAccountBindState(4));
  EXPECT_TRUE(Accounts().CheckAccountBindState(1));
  // The new number is not in the reply; it is taken from the request's echoed "Phone".
  Deliver(msg_type::NET_ACCOUNT_PHONE_CHANGE2_ACK, CLPFAccountPhoneChange2Ack{}, {{"Phone", "13800000000"}});
  EXPECT_EQ(Controller().player->phone, "13800000000");
}

TEST_F(HubKeeps, TheGuildsInfoIsReplacedByAQueryAndChangedByAnUpgradeOrAnExit) {
  // One reply feeds three hubs: info goes to the guild hub, members_array to the members hub, and
  // the outer job to GuildJobs as the player's own.
  CLPFGuildQueryInfoAck info{.info = {.id = 7, .name = "珊瑚", .level = 2, .member_limit = 30},
                             .members_len = 2,
                             .members_array = {{.user_id = kUser, .job = 1}, {.user_id = 5}},
                             .job = 1};
  Deliver(msg_type::NET_GUILD_QUERYINFO_ACK, info, {{"isOpenUI", false}});
  EXPECT_EQ(GuildJobs().my_job, 1);
  ASSERT_TRUE(GuildMembers().GetGuildMember());
  EXPECT_EQ(GuildMembers().GetGuildMember()->size(), 2u);
  EXPECT_TRUE(Raised(msg_type::CLIENT_GUILD_MEMBER_REFRESH));
  // Held across the upgrade to show that the hub swaps in a changed copy and leaves this one at
  // level 2.
  const auto before = Guilds().GetGuildInfo();

  // The reply brings only the level and the member limit. The name must survive from the info held
  // before, so the upgrade is merged into it and does not replace it.
  Deliver(msg_type::NET_GUILD_UPGRADE_ACK, CLPFGuildUpgradeAck{.guild_level = 3, .guild_max_members = 40});
  EXPECT_EQ(Guilds().GetGuildInfo()->level, 3);
  EXPECT_EQ(Guilds().GetGuildInfo()->member_limit, 40);
  EXPECT_EQ(Guilds().GetGuildInfo()->name, "珊瑚");
  EXPECT_EQ(before->level, 2) << "the info the screens hold is not changed under them";

  // Leaving sets the player's guild id, 7 from the fixture, to 0.
  Deliver(msg_type::NET_GUILD_EXIT_ACK, CLPFGuildExitAck{});
  EXPECT_EQ(Controller().player->guild_id, 0);
  EXPECT_TRUE(Raised(msg_type::CLIENT_GUILD_EXIT_ACK));
}

TEST_F(HubKeeps, ASignInCountsTheDayAndAPigSearchCountsTheBreaks) {
  Deliver(msg_type::NET_QUERY_SIGN, CLPFQuerySignAck{.signed_count = 3, .today_signed = 0, .total_days = 7});
  // The sign-in reply carries no counts, so the hub does the sum itself: 3 + 1 = 4 days, today
  // signed, and the total of 7 unchanged.
  Deliver(msg_type::NET_ACT_SIGN, CLPFActSignAck{});
  EXPECT_EQ(SignIns().GetSignDays(), 4);
  EXPECT_EQ(SignIns().GetTodaySigned(), 1);
  EXPECT_EQ(SignIns().GetTotalDays(), 7);
  EXPECT_TRUE(Raised(msg_type::CLIENT_SIGNED_SHOW));

  // Each successful search replaces the pig's welfare with its currency_delta and adds one break:
  // 100 becomes 250, then 300, with two breaks. The search answered with 2 in between changes
  // neither, so its 999 is not kept.
  Deliver(msg_type::NET_WELFAREPIG_QUERY_ACK, CLPFWelfarePigQueryInfoAck{.welfare = 100, .is_fetched = 0});
  Deliver(msg_type::NET_WELFAREPIG_SEARCH_ACK, CLPFWelfarePigSearchAck{.currency_delta = 250});
  Deliver(msg_type::NET_WELFAREPIG_SEARCH_ACK, CLPFWelfarePigSearchAck{.errcode = 2, .currency_delta = 999});
  Deliver(msg_type::NET_WELFAREPIG_SEARCH_ACK, CLPFWelfarePigSearchAck{.currency_delta = 300});
  EXPECT_EQ(WelfarePigs().GetWelfarePigInfo()->welfare, 300);
  EXPECT_EQ(WelfarePigs().GetWelfarePigInfo()->broken_count, 2) << "a search that found nothing breaks nothing";
  Deliver(msg_type::NET_WELFAREPIG_FETCHMATERIAL_ACK, CLPFWelfarePigFetchMaterialAck{});
  EXPECT_EQ(WelfarePigs().GetWelfarePigInfo()->is_fetched, 1);
}

TEST_F(HubKeeps, EachShopCountIsKeptUnderItsOwnTypeAndABuyCountsWhereItIsListed) {
  // Before the first answer every type gives null, and so does -1, which is no type. Callers have
  // to check before they read.
  for (const int32_t type : {0, 1, 2, 3, -1}) EXPECT_EQ(Shops().GetShopBuyCountData(type), nullptr) << type;
  // Three arrays become three lists: the total counts under type 0, today's under 1 and today's
  // real goods under 2. Each has a shop id of its own, so a mix-up shows. Type 3 has no list even
  // after the answer.
  Deliver(msg_type::NET_SHOP_BUYCOUNT_QUERY,
          CLPFShopQueryBuyCountAck{.total_item_len = 1,
                                   .total_item_array = {{.shop_id = 5, .buy_count = 1}},
                                   .today_item_len = 2,
                                   .today_item_array = {{.shop_id = 6, .buy_count = 2}, {.shop_id = 7}},
                                   .today_real_goods_len = 1,
                                   .today_real_goods_array = {{.shop_id = 8, .buy_count = 3}}});
  EXPECT_TRUE(Raised(msg_type::CLIENT_SHOP_REFRESH));
  // Dereferences without a check, so it is good only after the answer above and only for types 0
  // to 2. It returns a copy and looks the list up anew on each call, so later checks see the
  // current count.
  const auto first_of = [](int32_t type) { return Shops().GetShopBuyCountData(type)->front(); };
  EXPECT_EQ(first_of(0).shop_id, 5);
  EXPECT_EQ(first_of(1).shop_id, 6);
  EXPECT_EQ(first_of(2).shop_id, 8);
  EXPECT_EQ(Shops().GetShopBuyCountData(3), nullptr);

  // The bought id is looked for in the lists: 6 is among today's items, so that count goes from 2
  // to 3 while the total's entry for id 5 stays at 1.
  Deliver(msg_type::NET_SHOP_BUY, CLPFShopBuyAck{}, {{"shopId", 6}});
  EXPECT_EQ(first_of(1).buy_count, 3);
  EXPECT_EQ(first_of(0).buy_count, 1);
  EXPECT_TRUE(Raised(msg_type::CLIENT_SHOP_REFRESH)) << "a listed item is counted here";
  Deliver(msg_type::NET_SHOP_BUY, CLPFShopBuyAck{}, {{"shopId", 5}});
  EXPECT_EQ(first_of(0).buy_count, 2);
  // Id 9 is in neither list, so there is no count to raise. The refresh waits for the server's
  // answer and is not raised here.
  Deliver(msg_type::NET_SHOP_BUY, CLPFShopBuyAck{}, {{"shopId", 9}});
  EXPECT_FALSE(Raised(msg_type::CLIENT_SHOP_REFRESH)) << "one listed nowhere is asked for";

  // The calls from here on bypass Deliver, which would have cleared the events, so each is
  // preceded by a clear of its own.
  raised_.clear();
  // Looks only among the real goods, where id 8 goes from 3 to 4. Id 6 below is listed just among
  // today's items, so the same call leaves it at 3 and raises nothing.
  Shops().SetRealgoodsBuyCountData(8);
  EXPECT_EQ(first_of(2).buy_count, 4);
  EXPECT_TRUE(Raised(msg_type::CLIENT_SHOP_REFRESH));
  raised_.clear();
  Shops().SetRealgoodsBuyCountData(6);  // counted only among the shop's items
  EXPECT_FALSE(Raised(msg_type::CLIENT_SHOP_REFRESH));
  EXPECT_EQ(first_of(1).buy_count, 3);
  raised_.clear();
  // Id 7 is the second of today's items and came without a count, so its first buy takes it from 0
  // to 1.
  Shops().OnRechargeSuccess(1, 7);  // an item of the shop, paid for outside the game
  EXPECT_EQ(Shops().GetShopBuyCountData(1)->back().buy_count, 1);
  EXPECT_TRUE(Raised(msg_type::CLIENT_SHOP_REFRESH));
}

TEST_F(HubKeeps, TasksAndAchievementsAreBuiltFromTheirTablesAndMarkedAsFetched) {
  // One task of each of three types. The Active column is the number of activity points that
  // fetching the task's reward adds.
  TTaskHelper::LoadData({TTask{.Id = 11, .TaskType = 1, .NeedNum = 3, .Active = 20},
                         TTask{.Id = 12, .TaskType = 2, .NeedNum = 1, .Active = 30},
                         TTask{.Id = 13, .TaskType = 3, .NeedNum = 1}});
  // Two rows share kind 1, with different needs, to show that one count serves both. Kind 9 is
  // there to be left out.
  TTaskAchieveHelper::LoadData(
      {TTaskAchieve{.Id = 21, .Kind = 1, .NeedNum = 5}, TTaskAchieve{.Id = 22, .Kind = 1, .NeedNum = 10},
       TTaskAchieve{.Id = 23, .Kind = 2, .NeedNum = 1}, TTaskAchieve{.Id = 24, .Kind = 9, .NeedNum = 1}});
  // Errors that mention tasks are expected here, as the reply below names task 99, for which the
  // table has no row.
  AllowError("任务");
  Deliver(msg_type::NET_TASK_QUERY_ACK, CLPFTaskQueryAck{.task_info_len = 4,
                                                         .task_info_array = {{.task_id = 11, .achieve_num = 3},
                                                                             {.task_id = 12, .achieve_num = 1},
                                                                             {.task_id = 13, .achieve_num = 1},
                                                                             {.task_id = 99}},
                                                         .finish_task_id_len = 1,
                                                         .finish_task_id_array = {12},
                                                         .daily_active_value = 40,
                                                         .weekly_active_value = 50});
  EXPECT_TRUE(Raised(msg_type::CLIENT_TASK_QUERY_ACK));
  const TaskTable& tasks = *Tasks().GetTaskInfo();
  // Of the four tasks in the reply, 13 is dropped for its type 3 and 99 for having no row, which
  // leaves types 1 and 2.
  ASSERT_EQ(tasks.size(), 2u) << "daily and weekly only";
  EXPECT_EQ(tasks.at(1).at(11).complete_num, 3);
  EXPECT_EQ(tasks.at(1).at(11).need_num, 3);
  EXPECT_FALSE(tasks.at(1).at(11).complete_flag);
  EXPECT_TRUE(tasks.at(2).at(12).complete_flag);
  EXPECT_EQ(Tasks().GetActiveInfo()->daily_active_value, 40);
  // A type has a dot when a task in it is complete but not fetched. Task 11 stands at 3 of 3 and
  // is unfetched, so type 1 is listed; task 12 is complete too, but is among the finished ids.
  EXPECT_EQ(Tasks().CheckTaskRedDot(), std::vector<int32_t>{1});

  // Fetching marks task 11 and adds its 20 points to the day's 40, giving 60. With nothing left to
  // fetch, the dot's list is empty.
  Deliver(msg_type::NET_TASK_FETCH_ACK, CLPFTaskFetchTaskRewardsAck{}, {{"taskId", 11}});
  EXPECT_TRUE(Tasks().GetTaskInfo()->at(1).at(11).complete_flag);
  EXPECT_EQ(Tasks().GetActiveInfo()->daily_active_value, 60) << "the task's activity points";
  EXPECT_TRUE(Tasks().CheckTaskRedDot().empty());
  EXPECT_TRUE(Raised(msg_type::CLIENT_TASK_REFRESH));
  // The echoed key is again "taskId", but here it names an activity prize. It is added to
  // complete_id_list and not looked for among the tasks.
  Deliver(msg_type::NET_TASK_ACTIVE_FETCH_ACK, CLPFTaskFetchActiveRewardsAck{}, {{"taskId", 3}});
  EXPECT_EQ(Tasks().GetActiveInfo()->complete_id_list, std::vector<int32_t>{3}) << "an activity's prize is fetched";
  EXPECT_TRUE(Raised(msg_type::CLIENT_TASK_REFRESH));

  // The reply counts by kind and not by row. Kind 1 gets 7, kind 2 is not mentioned and stays at
  // 0, and row 23 is marked as fetched by its id alone, whatever its count.
  Deliver(msg_type::NET_TASK_ACHIEVE_QUERY_ACK,
          CLPFTaskAchieveQueryInfoAck{
              .data_len = 1, .data_array = {{.kind = 1, .count = 7}}, .finish_id_len = 1, .finish_id_array = {23}});
  EXPECT_TRUE(Raised(msg_type::CLIENT_TASK_ACHIEVE_QUERY_ACK));
  const TaskTable& achievements = *Achievements().GetTaskAchieveInfo();
  EXPECT_EQ(achievements.size(), 4u) << "every kind, with rows or not";
  EXPECT_EQ(achievements.at(1).at(21).complete_num, 7);
  EXPECT_EQ(achievements.at(1).at(22).complete_num, 7) << "the kind's count, shared by its rows";
  EXPECT_EQ(achievements.at(2).at(23).complete_num, 0);
  EXPECT_TRUE(achievements.at(2).at(23).complete_flag);
  EXPECT_FALSE(achievements.contains(9));
  // True because of row 21, which has 7 where 5 are needed and is not yet fetched. Row 22 needs 10
  // and row 23 is fetched already.
  EXPECT_TRUE(Achievements().CheckTaskAchieve());
  Deliver(msg_type::NET_TASK_ACHIEVE_FETCH_ACK, CLPFTaskAchieveFetchRewardAck{}, {{"taskId", 21}});
  EXPECT_TRUE(Achievements().GetTaskAchieveInfo()->at(1).at(21).complete_flag);
  EXPECT_TRUE(Raised(msg_type::CLIENT_TASK_ACHIEVE_REFRESH));
}

TEST_F(HubKeeps, AGuildListTakesTheFlagsItHasAndASearchShowsItsGuild) {
  // Three guilds arrive with only two flags. The hub has to stop reading flags at their own length
  // and give the third guild 0.
  Deliver(msg_type::NET_GUILD_RECOMMENDLIST_ACK,
          CLPFGuildQueryRecommendListAck{
              .len = 3, .array = {{.id = 5}, {.id = 6}, {.id = 7}}, .join_flags_len = 2, .join_flags_array = {1, 0}},
          {{"OperationType", 2}});
  const auto& list = GuildSearches().GetGuildInfoList();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].join_flag, 1);
  EXPECT_EQ(list[1].join_flag, 0);
  EXPECT_EQ(list[2].join_flag, 0) << "a guild past the flags has none";
  EXPECT_TRUE(Raised(msg_type::CLIENT_GUILD_LIST_REFRESH));
  Deliver(msg_type::NET_GUILD_RECOMMENDLIST_ACK, CLPFGuildQueryRecommendListAck{.len = 1, .array = {{.id = 8}}},
          {{"OperationType", 2}});
  EXPECT_EQ(GuildSearches().GetGuildInfoList().size(), 1u) << "a new list replaces the old";

  // The reply keeps the flag beside the guild's info; the hub joins the two, so the shown guild
  // carries its own join_flag.
  Deliver(msg_type::NET_GUILD_SEARCH_ACK, CLPFGuildSearchAck{.info = {.id = 9, .name = "礁石"}, .join_flag = 1});
  ASSERT_TRUE(GuildSearches().GetShowGuildInfoData());
  EXPECT_EQ(GuildSearches().GetShowGuildInfoData()->name, "礁石");
  EXPECT_EQ(GuildSearches().GetShowGuildInfoData()->join_flag, 1);
  EXPECT_TRUE(Raised(msg_type::CLIENT_GUILD_SEARCH_REFRESH));

  // The fixture's player is in guild 7. Clearing that first shows that the 9 comes from the
  // reply's info.
  Controller().player->guild_id = 0;
  Deliver(msg_type::NET_GUILD_QUICKJOIN_ACK, CLPFGuildQuickJoinAck{.info = {.id = 9}});
  EXPECT_EQ(Controller().player->guild_id, 9);
}

// Each answer tells the screens that wait for it by its event, a refusal of the bindings' state too (the binding
// screen then shows what it held).
TEST_F(HubKeeps, EachAnswerRaisesTheEventThatItsScreensWaitFor) {
  namespace E = msg_type;
  // Each row is a reply and the one event that must follow it. The rows run in turn on the same
  // hub, so what one leaves behind is there for the next: the "unbound" row removes the type 4
  // that "bound" added.
  const struct {
    std::string_view name;
    std::function<void()> deliver;
    std::string_view raised;
  } cases[] = {
      {"bindings", [&] { Deliver(E::NET_ACCOUNT_BIND_STATE_ACK, CLPFAccountBindStateAck{}); },
       E::CLIENT_ACCOUNT_BIND_STATE_ACK},
      {"bindings refused", [&] { Deliver(E::NET_ACCOUNT_BIND_STATE_ACK, CLPFAccountBindStateAck{.errcode = 1}); },
       E::CLIENT_ACCOUNT_BIND_STATE_ACK},
      {"phone bound",
       [&] {
         Deliver(E::NET_ACCOUNT_PHONE_BIND_ACK, CLPFAccountPhoneBindAck{}, {{"Phone", "13800000000"}});
       },
       E::CLIENT_ACCOUNT_PHONE_BIND_ACK},
      {"old phone checked", [&] { Deliver(E::NET_ACCOUNT_PHONE_CHANGE1_ACK, CLPFAccountPhoneChange1Ack{}); },
       E::CLIENT_ACCOUNT_PHONE_CHANGE1_ACK},
      {"phone changed",
       [&] {
         Deliver(E::NET_ACCOUNT_PHONE_CHANGE2_ACK, CLPFAccountPhoneChange2Ack{}, {{"Phone", "13800000001"}});
       },
       E::CLIENT_ACCOUNT_PHONE_CHANGE2_ACK},
      {"bound",
       [&] {
         Deliver(E::NET_ACCOUNT_UNIFORM_BIND_ACK, CLPFAccountUniformBindAck{}, {{"Type", 4}});
       },
       E::CLIENT_ACCOUNT_UNIFORM_BIND_ACK},
      {"unbound",
       [&] {
         Deliver(E::NET_ACCOUNT_UNIFORM_UNBIND_ACK, CLPFAccountUniformUnbindAck{}, {{"Type", 4}});
       },
       E::CLIENT_ACCOUNT_UNIFORM_UNBIND_ACK},
      {"guild changed", [&] { Deliver(E::NET_GUILD_MODIFYINFO_ACK, CLPFGuildModifyInfoAck{}); },
       E::CLIENT_GUILD_MODIFYINFO_ACK},
      {"guild upgraded",
       [&] {
         // Gives the upgrade an info to change. The events of this query are cleared by the second
         // Deliver, so the refresh found at the end was raised by the upgrade.
         Deliver(E::NET_GUILD_QUERYINFO_ACK, CLPFGuildQueryInfoAck{}, {{"isOpenUI", false}});
         Deliver(E::NET_GUILD_UPGRADE_ACK, CLPFGuildUpgradeAck{.guild_level = 2});
       },
       E::CLIENT_GUILD_UI_REFRESH},
      {"days signed", [&] { Deliver(E::NET_QUERY_SIGN, CLPFQuerySignAck{}); }, E::CLIENT_SIGN_QUERY_ACK},
      {"ranking's reward",
       [&] {
         // No ranking has been delivered in this test, so the refresh has to be raised even with
         // no list to mark.
         Deliver(E::NET_RANK_REWARD_FETCH_ACK, CLPFRankRewardFetchAck{}, {{"rankType", kGoldRank}});
       },
       E::CLIENT_RANKINFO_REFRESH},
  };
  for (const auto& [name, deliver, raised] : cases) {
    SCOPED_TRACE(name);
    deliver();
    EXPECT_TRUE(Raised(raised));
  }
}

TEST_F(HubKeeps, TheDaySignedIsTheServersAndASignInShowsItsPopupEvenEmpty) {
  // The server's count already includes today: with today signed it stays at 5 and is not raised
  // to 6.
  Deliver(msg_type::NET_QUERY_SIGN, CLPFQuerySignAck{.signed_count = 5, .today_signed = 1, .total_days = 7});
  EXPECT_EQ(SignIns().GetTodaySigned(), 1);
  EXPECT_EQ(SignIns().GetSignDays(), 5);
}

// Another 30 days bought on a card fetched today leave today fetched; bought on a card not fetched, or on none, the
// day's reward is there to fetch. Either way the card runs 30 days on.
TEST_F(HubKeeps, AMonthCardBoughtKeepsTodaysFetchAndLeavesAnUnfetchedDayToFetch) {
  for (const int32_t fetched : {1, 0}) {
    SCOPED_TRACE(fetched);
    // Both rounds start from the same expired card, so the 30 days bought in the first are not
    // there to be added to in the second.
    Controller().player->month_card_expire_time = 0;
    Controller().player->month_card_has_fetched = fetched;
    raised_.clear();
    // Called directly, as there is no reply to deliver; the events were cleared just above for
    // that reason.
    Welfares().MonthCardBuySuccess();
    EXPECT_EQ(Controller().player->month_card_has_fetched, fetched);
    // 29 once a second of the server's clock has passed since the buy.
    EXPECT_GE(Welfares().GetMonthCardRemainTime(), 29);
    EXPECT_LE(Welfares().GetMonthCardRemainTime(), 30);
    EXPECT_TRUE(Raised(msg_type::CLIENT_MONTHCARD_REFRESH));
  }
}

// A sign-in, a ranking's reward and a buy show their reward's popup though the server listed no goods with them.
TEST_F(HubKeeps, ASignInARankingsRewardAndABuyShowTheirPopupEvenEmpty) {
  namespace E = msg_type;
  // All three replies are left at their defaults and so carry no goods.
  const struct {
    std::string_view name;
    std::function<void()> deliver;
  } cases[] = {
      {"sign-in", [&] { Deliver(E::NET_ACT_SIGN, CLPFActSignAck{}); }},
      {"ranking's reward",
       [&] {
         Deliver(E::NET_RANK_REWARD_FETCH_ACK, CLPFRankRewardFetchAck{}, {{"rankType", kGoldRank}});
       }},
      {"buy",
       [&] {
         // No shop list was delivered in this test, so the popup must not depend on the bought
         // item being listed.
         Deliver(E::NET_SHOP_BUY, CLPFShopBuyAck{}, {{"shopId", 404}});
       }},
  };
  for (const auto& reward : cases) {
    SCOPED_TRACE(reward.name);
    // The popup must be closed first, or the wait below would succeed on the one left by the
    // reward before.
    EXPECT_FALSE(IsOpen(enum_ui_type::AwardUI));
    reward.deliver();
    AwaitScreen(enum_ui_type::AwardUI, 5);
    UI().CloseUI(enum_ui_type::AwardUI);
    // Closing may take some frames. The next round begins by checking that the popup is closed, so
    // this one has to see it gone.
    Await("the popup to close", [&] { return !IsOpen(enum_ui_type::AwardUI); });
  }
}

TEST_F(HubKeeps, APigsBreakShowsItsGoldAndASearchRefusedOtherwiseThanEmptySaysWhy) {
  // Gives the amount only when exactly one item is shown and it is gold; any other content gives
  // -1, so a wrong item or an extra one cannot pass for the expected sum.
  const auto shown_gold = [] {
    const auto& shown = Modules().Require<CommonModule>().GetShowItemList();
    return shown.size() == 1 && shown[0].ItemID == kGoldItem.id && shown[0].ItemSubID == kGoldItem.sub_id
               ? shown[0].ItemCount
               : -1;
  };
  // Before the pig's state has come, a refusal still says why, and the pig has no time left.
  EXPECT_EQ(WelfarePigs().GetWelfarePigLeftTime(), 0);
  // One code below zero and one above, as both are refusals. In the failure text the code is
  // widened to int, since an int8_t would print as a character.
  for (const int8_t refusal : std::to_array<int8_t>({-1, 1})) {
    Deliver(msg_type::NET_WELFAREPIG_SEARCH_ACK, CLPFWelfarePigSearchAck{.errcode = refusal});
    StepFrames(1);
    EXPECT_EQ(ToastsShown().size(), 1u) << int{refusal};
    // Waits until the toast is gone, so that the next refusal is counted by its own toast alone.
    Await("the toast to go", [] { return ToastsShown().empty(); });
  }
  // A successful search before any query has no pig to write to, and must not make one up from its
  // 250.
  Deliver(msg_type::NET_WELFAREPIG_SEARCH_ACK, CLPFWelfarePigSearchAck{.currency_delta = 250});
  EXPECT_FALSE(WelfarePigs().GetWelfarePigInfo());

  {
    // The server's clock a second and a half before the pig expires, held there.
    HeldClock clock;
    constexpr uint32_t kExpiry = 1'900'000'000;
    // The expiry is in seconds and the server's time in milliseconds. The cast comes before the
    // multiplication because 1'900'000'000 * 1000 does not fit in 32 bits. The time left is then
    // exactly 1'500 ms, and the held clock keeps it there for the equality below.
    time_helper::SetServerTimestamp(uint64_t{kExpiry} * 1000 - 1'500);
    Deliver(msg_type::NET_WELFAREPIG_QUERY_ACK, CLPFWelfarePigQueryInfoAck{.welfare = 100, .expire_time = kExpiry});
    EXPECT_TRUE(Raised(msg_type::CLIENT_WELFAREPIG_QUERY_ACK));
    EXPECT_EQ(WelfarePigs().GetWelfarePigInfo()->broken_count, 0);
    EXPECT_EQ(WelfarePigs().GetWelfarePigLeftTime(), 1'500);
  }
  // The server time set above outlives the block, so it is brought back in line with the clock
  // that is in use again.
  time_helper::SetServerTimestamp(Clock::Get().UnixMs());

  // The break's gold is what the reward list shows, here 700. The refusals after it carry 800, so
  // a list filled without looking at the error code would be noticed.
  Deliver(msg_type::NET_WELFAREPIG_BROKEN_ACK, CLPFWelfarePigBrokenAck{.currency_delta = 700});
  EXPECT_TRUE(Raised(msg_type::CLIENT_WELFAREPIG_BROKEN_ACK));
  EXPECT_EQ(shown_gold(), 700);
  for (const int8_t refusal : std::to_array<int8_t>({-1, 1})) {
    Deliver(msg_type::NET_WELFAREPIG_BROKEN_ACK, CLPFWelfarePigBrokenAck{.errcode = refusal, .currency_delta = 800});
    // The screen is told of a refusal as well, so it is not left waiting; only the showing of gold
    // is skipped.
    EXPECT_TRUE(Raised(msg_type::CLIENT_WELFAREPIG_BROKEN_ACK)) << int{refusal};
    EXPECT_EQ(shown_gold(), 700) << "a refused break shows no gold";
  }
  Deliver(msg_type::NET_WELFAREPIG_FETCHMATERIAL_ACK, CLPFWelfarePigFetchMaterialAck{});
  EXPECT_TRUE(Raised(msg_type::CLIENT_WELFAREPIG_FETCHMATERIAL_ACK));

  // Code 2 means that the search found nothing. It is an ordinary outcome, so the screen gets its
  // event but no toast appears, while code 3 below does bring one up.
  Deliver(msg_type::NET_WELFAREPIG_SEARCH_ACK, CLPFWelfarePigSearchAck{.errcode = 2});
  StepFrames(1);
  EXPECT_TRUE(ToastsShown().empty()) << "nothing found is no refusal";
  EXPECT_TRUE(Raised(msg_type::CLIENT_WELFAREPIG_SEARCH_ACK));
  Deliver(msg_type::NET_WELFAREPIG_SEARCH_ACK, CLPFWelfarePigSearchAck{.errcode = 3});
  StepFrames(1);
  EXPECT_EQ(ToastsShown().size(), 1u);
  // Still the 100 from the query: the break's 700 is shown but not written into the pig, and the
  // two searches that failed leave it as it was.
  EXPECT_EQ(WelfarePigs().GetWelfarePigInfo()->welfare, 100);
}

}  // namespace
}  // namespace coral::test
