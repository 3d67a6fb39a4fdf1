// What a reply that the server took leaves in the hub: the lists it replaces or pages into, the marks it sets on what
// the hub already holds, and how long a list is kept before it is asked for again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/events/account_events.h"
#include "account/events/guild_events.h"
#include "account/events/mail_events.h"
#include "account/events/rank_events.h"
#include "account/events/task_events.h"
#include "account/events/vault_events.h"
#include "account/events/welfare_events.h"
#include "base/clock.h"
#include "hall/hub/account_hub.h"
#include "hall/hub/agent_hub.h"
#include "hall/hub/guild_hub.h"
#include "hall/hub/guild_job_hub.h"
#include "hall/hub/guild_members_hub.h"
#include "hall/hub/mail_hub.h"
#include "hall/hub/rank_hub.h"
#include "hall/hub/sign_in_hub.h"
#include "hall/hub/vault_hub.h"
#include "hall/hub/welfare_pig_hub.h"
#include "net/protocol/platform/agent.h"
#include "net/protocol/platform/binding.h"
#include "net/protocol/platform/guild.h"
#include "net/protocol/platform/investments.h"
#include "net/protocol/platform/mail.h"
#include "net/protocol/platform/ranking.h"
#include "net/protocol/platform/vault.h"
#include "net/protocol/platform/welfare.h"
#include "tests/hall/hub/hub_fixture.h"

namespace coral::test {
namespace {

using namespace kxproto;
using HubKeeps = HubFixture;

constexpr int32_t kGoldRank = 1;
constexpr int32_t kWarheadRank = 2;

// The clock that the hub dates its lists by, for as long as the test runs.
class HeldClock {
 public:
  HeldClock() { Clock::Install(&clock_); }
  ~HeldClock() { Clock::Install(nullptr); }
  HeldClock(const HeldClock&) = delete;
  HeldClock& operator=(const HeldClock&) = delete;
  void AdvanceMs(int64_t ms) { clock_.Advance(static_cast<double>(ms) / 1000); }

 private:
  ManualClock clock_{1'700'000'000'000};
};

TEST_F(HubKeeps, ARankingIsKeptForTenMinutesAndTheGameRankForFive) {
  HeldClock clock;
  Deliver(msg_type::NET_RANKINFO_ACK, CLPFGetRankListAck{.my_lastday_rank = 4}, {{"rankType", kGoldRank}});
  EXPECT_TRUE(Raised(msg_type::CLIENT_RANKINFO_REFRESH));
  Deliver(msg_type::NET_GAMERANK_ACK, CLPFGetGameRankListAck{});
  EXPECT_TRUE(Raised(msg_type::CLIENT_GAMERANK_ACK));

  // Kept, the list is shown again at once; past its life, it is asked for and nothing is shown until the answer.
  const auto shown_again = [&](auto ask) {
    raised_.clear();
    ask();
    return !raised_.empty();
  };
  const auto rank = [] { Ranks().TryGetRankInfo(kGoldRank); };
  const auto game_rank = [] { Ranks().GetGameRankListReq(kGoldRank); };
  clock.AdvanceMs(299'999);
  EXPECT_TRUE(shown_again(rank));
  EXPECT_TRUE(shown_again(game_rank));
  EXPECT_FALSE(shown_again([] { Ranks().TryGetRankInfo(kWarheadRank); })) << "another ranking was never fetched";
  clock.AdvanceMs(1);
  EXPECT_TRUE(shown_again(rank));
  EXPECT_FALSE(shown_again(game_rank));
  clock.AdvanceMs(299'999);
  EXPECT_TRUE(shown_again(rank));
  clock.AdvanceMs(1);
  EXPECT_FALSE(shown_again(rank));
  EXPECT_EQ(Ranks().GetRankInfo(kGoldRank)->my_lastday_rank, 4) << "a stale list is still shown until the answer";
}

TEST_F(HubKeeps, ARankRewardMarksItsOwnRankingAndClearsItsOwnDot) {
  GamePlayer& player = *Controller().player;
  player.rank_reward_gold = 1;
  player.rank_reward_warhead = 1;
  Deliver(msg_type::NET_RANKINFO_ACK, CLPFGetRankListAck{}, {{"rankType", kGoldRank}});
  Deliver(msg_type::NET_RANKINFO_ACK, CLPFGetRankListAck{}, {{"rankType", kWarheadRank}});
  const auto gold_before = Ranks().GetRankInfo(kGoldRank);

  Deliver(msg_type::NET_RANK_REWARD_FETCH_ACK, CLPFRankRewardFetchAck{}, {{"rankType", kWarheadRank}});
  EXPECT_EQ(player.rank_reward_warhead, 0);
  EXPECT_EQ(player.rank_reward_gold, 1);
  EXPECT_EQ(Ranks().GetRankInfo(kWarheadRank)->fetched_lastday_reward, 1);
  EXPECT_EQ(Ranks().GetRankInfo(kGoldRank), gold_before);
  EXPECT_TRUE(Raised(msg_type::CLIENT_RANK_REWARD_FETCH_ACK));

  Deliver(msg_type::NET_RANK_REWARD_FETCH_ACK, CLPFRankRewardFetchAck{}, {{"rankType", kGoldRank}});
  EXPECT_EQ(player.rank_reward_gold, 0);
  EXPECT_EQ(gold_before->fetched_lastday_reward, 0) << "a list the screens hold is not changed under them";
  EXPECT_EQ(Ranks().GetRankInfo(kGoldRank)->fetched_lastday_reward, 1);
}

TEST_F(HubKeeps, AMailFetchedIsDoneReadOnceKeepsItsGoodsAndRemovedOrInvalidIsGone) {
  Deliver(msg_type::NET_QUERY_ALL_MAIL, CLPFMailQueryAllIdsAck{.len = 4, .array = {1, 2, 3, 4}});
  const CLPFItemInfo gold{.item_id = 0, .item_sub_id = 2, .item_count = 5};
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

  Deliver(msg_type::NET_MAIL_ACCESS_ACK, CLPFMailAccessAck{.has_unread_mail = 1}, {{"accessId", 1}});
  Deliver(msg_type::NET_MAIL_ACCESS_ACK, CLPFMailAccessAck{.has_unread_mail = 1}, {{"accessId", 2}});
  EXPECT_EQ(Mails().GetMailInfoById(1)->state, 2) << "read, with its goods still to fetch";
  EXPECT_EQ(Mails().GetMailInfoById(2)->state, 3);
  EXPECT_TRUE(Raised(msg_type::CLIENT_ALL_MAIL_ACK)) << "the list is known, so it is shown again at once";

  Controller().player->has_un_read_mail = 1;
  Deliver(msg_type::NET_MAIL_FETCH_ACK, CLPFMailFetchItemAck{.item_len = 1, .items = {gold}, .has_unread_mail = 0},
          {{"fetchId", 1}});
  EXPECT_EQ(Mails().GetMailInfoById(1)->state, 3);
  EXPECT_EQ(Mails().GetMailInfoById(4)->state, 1);
  EXPECT_EQ(Controller().player->has_un_read_mail, 0);
  EXPECT_TRUE(Raised(msg_type::CLIENT_REDDOT_MAIL_REFRESH));

  Deliver(msg_type::NET_MAIL_REMOVE_ACK, CLPFMailRemoveAck{.removed_len = 2, .removed_ids = {1, 4}});
  EXPECT_EQ(*Mails().GetAllMail(), (std::vector<int32_t>{2}));
  EXPECT_EQ(Mails().GetMailInfoById(4), nullptr);
  EXPECT_EQ(Mails().GetAllMailInfo().size(), 1u);
}

TEST_F(HubKeeps, TheVaultKeepsThePasswordThatTheServerTookAndWhatMovesInAndOut) {
  Deliver(msg_type::NET_BANK_PASSWORD_INIT_ACK, CLPFBankPasswordInitAck{}, {{"Password", "111111"}});
  EXPECT_EQ(Vaults().GetBankPassword(), "111111");
  Deliver(msg_type::NET_BANK_PASSWORD_VERIFY_ACK, CLPFBankPasswordVerifyAck{}, {{"Password", "222222"}});
  EXPECT_EQ(Vaults().GetBankPassword(), "222222");
  Deliver(msg_type::NET_BANK_PASSWORD_MODIFY_ACK, CLPFBankPasswordModifyAck{}, {{"Password", "333333"}});
  EXPECT_EQ(Vaults().GetBankPassword(), "333333");
  Deliver(msg_type::NET_BANK_PASSWORD_RESET_ACK, CLPFBankPasswordResetAck{}, {{"Password", "444444"}});
  EXPECT_EQ(Vaults().GetBankPassword(), "444444");
  EXPECT_TRUE(Raised(msg_type::CLIENT_BANK_PASSWORD_RESET_ACK));
  EXPECT_EQ(Controller().player->bank_password_flag, 1) << "a password was set";

  const CLPFItemInfo gold{.item_id = 0, .item_sub_id = 2, .item_count = 500};
  Deliver(msg_type::NET_BANK_ITEM_QUERY_ACK, CLPFBankItemQueryAck{.item_len = 1, .items = {gold}});
  ASSERT_EQ(Vaults().GetBankItemInfoList().size(), 1u);
  const auto asked = [](int64_t count) {
    return ValueMap{{"Item", Value(std::make_shared<const CLPFItemInfo>(
                                 CLPFItemInfo{.item_id = 0, .item_sub_id = 2, .item_count = count}))}};
  };
  Deliver(msg_type::NET_BANK_ITEM_STORE_ACK, CLPFBankItemStoreAck{}, asked(200));
  EXPECT_EQ(Vaults().GetBankItemInfoList()[0].ItemCount, 700);
  Deliver(msg_type::NET_BANK_ITEM_FETCH_ACK, CLPFBankItemFetchAck{}, asked(100));
  EXPECT_EQ(Vaults().GetBankItemInfoList()[0].ItemCount, 600);
  Deliver(msg_type::NET_BANK_ITEM_SEND_ACK, CLPFBankItemSendAck{}, asked(50));
  EXPECT_EQ(Vaults().GetBankItemInfoList()[0].ItemCount, 550);
  EXPECT_TRUE(Raised(msg_type::CLIENT_BANK_ITEM_SEND_ACK));
}

TEST_F(HubKeeps, ContributionsArePagedIntoTheirPlacesAndAUsersFirstPageStartsHisListAgain) {
  const auto page = [](std::vector<int32_t> users) {
    CLPFAgentQueryContributionListAck ack;
    for (const int32_t user : users) ack.data_array.push_back({.user_id = user});
    ack.data_length = static_cast<int32_t>(ack.data_array.size());
    return ack;
  };
  std::vector<int32_t> first(20);
  for (int32_t i = 0; i < 20; ++i) first[i] = 100 + i;
  Deliver(msg_type::NET_AGENT_QUERY_SUB_LIST_ACK, page(first), {{"Page", 0}});
  Deliver(msg_type::NET_AGENT_QUERY_SUB_LIST_ACK, page({200, 201}), {{"Page", 1}});
  Deliver(msg_type::NET_AGENT_QUERY_SUB_LIST_ACK, page({300}), {{"Page", 0}});  // the first page again, shorter
  const auto& list = Agents().GetAgentSubAccountList();
  ASSERT_EQ(list.size(), 22u);
  EXPECT_EQ(list[0].user_id, 300);
  EXPECT_EQ(list[1].user_id, 101);
  EXPECT_EQ(list[19].user_id, 119);
  EXPECT_EQ(list[20].user_id, 200);
  EXPECT_EQ(list[21].user_id, 201);

  const auto orders = [](std::vector<int32_t> amounts) {
    CLPFAgentQueryContributionUserAck ack;
    for (const int32_t amount : amounts) ack.data_array.push_back({.order_amount = amount});
    ack.data_length = static_cast<int32_t>(ack.data_array.size());
    return ack;
  };
  Deliver(msg_type::NET_AGENT_QUERY_USER_ACK, orders({1, 2}), {{"UserId", 7}, {"Page", 0}});
  Deliver(msg_type::NET_AGENT_QUERY_USER_ACK, orders({3}), {{"UserId", 7}, {"Page", 1}});
  Deliver(msg_type::NET_AGENT_QUERY_USER_ACK, orders({9}), {{"UserId", 8}, {"Page", 0}});
  EXPECT_EQ(Agents().GetAgentContributionList(7).size(), 3u);
  Deliver(msg_type::NET_AGENT_QUERY_USER_ACK, orders({4}), {{"UserId", 7}, {"Page", 0}});
  ASSERT_EQ(Agents().GetAgentContributionList(7).size(), 1u);
  EXPECT_EQ(Agents().GetAgentContributionList(7)[0].order_amount, 4);
  EXPECT_EQ(Agents().GetAgentContributionList(8).size(), 1u);
  EXPECT_TRUE(Agents().GetAgentContributionList(9).empty());
}

TEST_F(HubKeeps, BindingsAreAddedAndRemovedOneAtATime) {
  Deliver(msg_type::NET_ACCOUNT_BIND_STATE_ACK, CLPFAccountBindStateAck{.errcode = 3});
  EXPECT_FALSE(Accounts().HasAccountBindState()) << "a refused state is not known";
  Deliver(msg_type::NET_ACCOUNT_BIND_STATE_ACK, CLPFAccountBindStateAck{.bind_type_length = 1, .bind_type_array = {1}});
  EXPECT_TRUE(Accounts().HasAccountBindState());
  Deliver(msg_type::NET_ACCOUNT_UNIFORM_BIND_ACK, CLPFAccountUniformBindAck{}, {{"Type", 4}});
  Deliver(msg_type::NET_ACCOUNT_UNIFORM_BIND_ACK, CLPFAccountUniformBindAck{}, {{"Type", 4}});
  EXPECT_TRUE(Accounts().CheckAccountBindState(4));
  Deliver(msg_type::NET_ACCOUNT_UNIFORM_UNBIND_ACK, CLPFAccountUniformUnbindAck{}, {{"Type", 4}});
  EXPECT_TRUE(Accounts().CheckAccountBindState(4)) << "bound twice, unbound once";
  Deliver(msg_type::NET_ACCOUNT_UNIFORM_UNBIND_ACK, CLPFAccountUniformUnbindAck{}, {{"Type", 4}});
  EXPECT_FALSE(Accounts().CheckAccountBindState(4));
  EXPECT_TRUE(Accounts().CheckAccountBindState(1));
  Deliver(msg_type::NET_ACCOUNT_PHONE_CHANGE2_ACK, CLPFAccountPhoneChange2Ack{}, {{"Phone", "13800000000"}});
  EXPECT_EQ(Controller().player->phone, "13800000000");
}

TEST_F(HubKeeps, TheGuildsInfoIsReplacedByAQueryAndChangedByAnUpgradeOrAnExit) {
  CLPFGuildQueryInfoAck info{.info = {.id = 7, .name = "珊瑚", .level = 2, .member_limit = 30},
                             .members_len = 2,
                             .members_array = {{.user_id = kUser, .job = 1}, {.user_id = 5}},
                             .job = 1};
  Deliver(msg_type::NET_GUILD_QUERYINFO_ACK, info, {{"isOpenUI", false}});
  EXPECT_EQ(GuildJobs().my_job, 1);
  ASSERT_TRUE(GuildMembers().GetGuildMember());
  EXPECT_EQ(GuildMembers().GetGuildMember()->size(), 2u);
  EXPECT_TRUE(Raised(msg_type::CLIENT_GUILD_MEMBER_REFRESH));
  const auto before = Guilds().GetGuildInfo();

  Deliver(msg_type::NET_GUILD_UPGRADE_ACK, CLPFGuildUpgradeAck{.guild_level = 3, .guild_max_members = 40});
  EXPECT_EQ(Guilds().GetGuildInfo()->level, 3);
  EXPECT_EQ(Guilds().GetGuildInfo()->member_limit, 40);
  EXPECT_EQ(Guilds().GetGuildInfo()->name, "珊瑚");
  EXPECT_EQ(before->level, 2) << "the info the screens hold is not changed under them";

  Deliver(msg_type::NET_GUILD_EXIT_ACK, CLPFGuildExitAck{});
  EXPECT_EQ(Controller().player->guild_id, 0);
  EXPECT_TRUE(Raised(msg_type::CLIENT_GUILD_EXIT_ACK));
}

TEST_F(HubKeeps, ASignInCountsTheDayAndAPigSearchCountsTheBreaks) {
  Deliver(msg_type::NET_QUERY_SIGN, CLPFQuerySignAck{.signed_count = 3, .today_signed = 0, .total_days = 7});
  Deliver(msg_type::NET_ACT_SIGN, CLPFActSignAck{});
  EXPECT_EQ(SignIns().GetSignDays(), 4);
  EXPECT_EQ(SignIns().GetTodaySigned(), 1);
  EXPECT_EQ(SignIns().GetTotalDays(), 7);
  EXPECT_TRUE(Raised(msg_type::CLIENT_SIGNED_SHOW));

  Deliver(msg_type::NET_WELFAREPIG_QUERY_ACK, CLPFWelfarePigQueryInfoAck{.welfare = 100, .is_fetched = 0});
  Deliver(msg_type::NET_WELFAREPIG_SEARCH_ACK, CLPFWelfarePigSearchAck{.currency_delta = 250});
  Deliver(msg_type::NET_WELFAREPIG_SEARCH_ACK, CLPFWelfarePigSearchAck{.errcode = 2, .currency_delta = 999});
  Deliver(msg_type::NET_WELFAREPIG_SEARCH_ACK, CLPFWelfarePigSearchAck{.currency_delta = 300});
  EXPECT_EQ(WelfarePigs().GetWelfarePigInfo()->welfare, 300);
  EXPECT_EQ(WelfarePigs().GetWelfarePigInfo()->broken_count, 2) << "a search that found nothing breaks nothing";
  Deliver(msg_type::NET_WELFAREPIG_FETCHMATERIAL_ACK, CLPFWelfarePigFetchMaterialAck{});
  EXPECT_EQ(WelfarePigs().GetWelfarePigInfo()->is_fetched, 1);
}

}  // namespace
}  // namespace coral::test
