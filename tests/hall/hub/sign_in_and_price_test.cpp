// What the hub forgets when another player signs in on the same client, and how it writes prices in fen on the pay
// screen.
#include <gtest/gtest.h>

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
#include "base/format.h"
#include "content/tables/global_tables.h"
#include "content/tables/shop_tables.h"
#include "framework/core/ui_types/main_ui.h"
#include "framework/core/ui_types/pay_ui.h"
#include "framework/ui/notice_events.h"
#include "framework/ui/ui_manager.h"
#include "hall/hub/account_hub.h"
#include "hall/hub/achievement_hub.h"
#include "hall/hub/agent_hub.h"
#include "hall/hub/announcement_hub.h"
#include "hall/hub/claim_hub.h"
#include "hall/hub/daily_charge_hub.h"
#include "hall/hub/exchange_card_hub.h"
#include "hall/hub/first_charge_hub.h"
#include "hall/hub/guild_benefits_hub.h"
#include "hall/hub/guild_hub.h"
#include "hall/hub/guild_job_hub.h"
#include "hall/hub/guild_journal_hub.h"
#include "hall/hub/guild_search_hub.h"
#include "hall/hub/invest_cost_hub.h"
#include "hall/hub/invest_gun_hub.h"
#include "hall/hub/last_game_hub.h"
#include "hall/hub/lucky_number_hub.h"
#include "hall/hub/mail_hub.h"
#include "hall/hub/rank_hub.h"
#include "hall/hub/shop_hub.h"
#include "hall/hub/sign_in_hub.h"
#include "hall/hub/task_hub.h"
#include "hall/hub/vault_hub.h"
#include "hall/hub/welfare_hub.h"
#include "hall/hub/welfare_pig_hub.h"
#include "net/net_events.h"
#include "net/protocol/platform/agent.h"
#include "net/protocol/platform/binding.h"
#include "net/protocol/platform/exchange_cards.h"
#include "net/protocol/platform/guild.h"
#include "net/protocol/platform/guild_benefits.h"
#include "net/protocol/platform/investments.h"
#include "net/protocol/platform/items.h"
#include "net/protocol/platform/mail.h"
#include "net/protocol/platform/notices.h"
#include "net/protocol/platform/player.h"
#include "net/protocol/platform/ranking.h"
#include "net/protocol/platform/shop.h"
#include "net/protocol/platform/tasks.h"
#include "net/protocol/platform/vault.h"
#include "net/protocol/platform/welfare.h"
#include "net/protocol/room/login_reply.h"
#include "platform/platform.h"
#include "sandbox/sandbox.h"
#include "tests/hall/hub/hub_fixture.h"
#include "tests/hall/hub/hub_kept.h"

namespace coral::test {
namespace {

using namespace kxproto;

// The tests use the real hub and a signed-in client: Deliver plays an answer straight to the
// handlers, while requests travel to the test server and are counted there. Logging in first
// matters because a sign-in is judged against the player before it.
class HubSignIn : public HubFixture {
 protected:
  // Signed in for real as the guest, so that what the hub asks reaches the server; the lobby asks for the bindings.
  void SetUp() override {
    // The fixture has to stand before a button can be tapped, and the lobby must be open before
    // its own question about the bindings can be answered.
    HubFixture::SetUp();
    Tap("btnStartGame");
    AwaitScreen(enum_ui_type::MainUI);
    // Waiting here keeps the lobby's own answer from arriving later, where it would overwrite the
    // bindings that a test has filled in or fill those that it expects to be gone.
    Await("the guest's bindings", [&] { return Accounts().HasAccountBindState(); });
    guest_ = Controller().player->user_id;
  }

  // The login reply for that user, as the account layer has taken it.
  void SignIn(int32_t user) {
    CLGTLoginAck login{.user_id = user, .nickname = "阿珊"};
    // The controller's player is replaced before the reply is delivered, so the handlers already
    // find the new player when they run. A reference to the earlier player's object must not be
    // used after this.
    Controller().player = std::make_shared<GamePlayer>(login);
    Deliver(msg_type::NET_LOGIN_PLATFORM_ACK, login);
  }

  // Some of what the lobby fetches, held by the hub.
  void FillCaches() {
    // The answers are delivered directly and not requested, so filling the hub needs no server and
    // adds fixed values that the tests can look for afterwards.
    Deliver(msg_type::NET_QUERY_ALL_MAIL, CLPFMailQueryAllIdsAck{.len = 2, .array = {9, 3}});
    Deliver(msg_type::NET_ACCOUNT_BIND_STATE_ACK,
            CLPFAccountBindStateAck{.bind_type_length = 1, .bind_type_array = {kWechatBinding}});
    Deliver(msg_type::NET_QUERY_SIGN, CLPFQuerySignAck{.signed_count = 3, .today_signed = 1, .total_days = 5});
    Deliver(msg_type::NET_MAIL_CONTENT_ACK, CLPFMailBatchQueryContentAck{.result_len = 1, .result_array = {{.id = 9}}});
    Deliver(msg_type::NET_SHOP_BUYCOUNT_QUERY, CLPFShopQueryBuyCountAck{});
    Deliver(msg_type::NET_TASK_QUERY_ACK, CLPFTaskQueryAck{});
    // The last argument carries named values beside the reply, here and in several deliveries
    // below: the kind of list, the page or the user that the answer belongs to.
    Deliver(msg_type::NET_GUILD_RECOMMENDLIST_ACK, CLPFGuildQueryRecommendListAck{.len = 1, .array = {{.id = 5}}},
            {{"OperationType", 2}});
    Deliver(msg_type::NET_GUILD_SEARCH_ACK, CLPFGuildSearchAck{.info = {.id = 5}});
    Deliver(msg_type::NET_GUILD_QUERYINFO_ACK, CLPFGuildQueryInfoAck{.info = {.id = 5}}, {{"isOpenUI", false}});
    Deliver(msg_type::NET_RANKINFO_ACK, CLPFGetRankListAck{}, {{"rankType", 1}});
    Deliver(msg_type::NET_GAMERANK_ACK, CLPFGetGameRankListAck{});
    Deliver(msg_type::NET_AGENT_QUERY_INFO_ACK, CLPFAgentQueryInfoAck{.url_params = "a=1", .current_assets = 5});
    Deliver(msg_type::NET_AGENT_QUERY_SUB_AMOUNT_ACK, CLPFAgentQuerySubAccountAmountAck{.total_amount = 9});
    Deliver(msg_type::NET_AGENT_QUERY_SUB_LIST_ACK,
            CLPFAgentQueryContributionListAck{.data_length = 1, .data_array = {{.user_id = 8}}}, {{"Page", 0}});
    Deliver(msg_type::NET_AGENT_QUERY_USER_ACK, CLPFAgentQueryContributionUserAck{.data_length = 1, .data_array = {{}}},
            {{"UserId", 8}, {"Page", 0}});
    // The password comes from the values beside the reply, which itself is left at its defaults.
    Deliver(msg_type::NET_BANK_PASSWORD_VERIFY_ACK, CLPFBankPasswordVerifyAck{}, {{"Password", "123456"}});
    Deliver(msg_type::NET_BANK_ITEM_QUERY_ACK, CLPFBankItemQueryAck{.item_len = 1, .items = {{.item_count = 1}}});
    Deliver(msg_type::NET_BANK_ITEM_LOG_QUERY_ACK, CLPFBankItemLogQueryAck{.log_length = 1, .log_array = {{}}});
    Deliver(msg_type::NET_EXCARD_QUERY_ACK, CLPFCdkeyNumAck{.cdkey_Num = 4});
    Deliver(msg_type::NET_GUILD_QUERY_REDPACKETRANK_ACK,
            CLPFGuildQueryRedPacketRankAck{.rank_len = 1, .rank_array = {{.user_id = 8}}});
    Deliver(msg_type::NET_GUILD_ACTREDPACKET_ACK, CLPFGuildActRedPacketAck{.grab_result = 700});
    Deliver(msg_type::NET_GUILD_QUERYWELFARE_ACK, CLPFGuildQueryWelfareAck{});
    // These checks make sure that the hub really took the answers. Without them, the later checks
    // that everything is gone could pass on a hub that never held anything. A failed ASSERT leaves
    // this helper, not the test that called it.
    ASSERT_TRUE(GuildBenefits().GetGuildRedPacketRankInfo());
    ASSERT_TRUE(GuildBenefits().GetGuildWelfareInfo());
    ASSERT_EQ(ExchangeCards().GetCradNum(), 4);
    ASSERT_TRUE(Mails().GetAllMail());
    ASSERT_TRUE(Accounts().HasAccountBindState());
  }

  // The count includes what the lobby asked during the login, so a test notes it first and
  // compares with that, never with zero.
  size_t BindingQuestions() { return Server().Received<CLPFAccountBindStateReq>().size(); }
  // Until the server has received one more request of its type than before `act`.
  template <class Request>
  void Asks(std::string_view what, const std::function<void()>& act) {
    // The number is taken before the action because the lobby or an earlier step may have sent the
    // same request already. Waiting for any request of the type would then succeed at once and
    // prove nothing.
    const size_t before = Server().Received<Request>().size();
    act();
    // One more is enough, so an action that sends several requests of this type passes as well;
    // tests that need an exact number count for themselves.
    Await(
        what, [&] { return Server().Received<Request>().size() > before; }, 5);
  }

  static constexpr int8_t kWechatBinding = 4;
  int32_t guest_ = 0;
};

TEST_F(HubSignIn, TheSamePlayerAgainKeepsWhatTheHubHolds) {
  FillCaches();
  // Taken after the fill and before the sign-in, so that a question added by the sign-in shows as
  // a difference.
  const size_t asked = BindingQuestions();
  // The reply names the same user, although the player object behind it is new. The comparison
  // must therefore go by the user id.
  SignIn(guest_);  // a reconnect
  // A few frames give a mistaken clearing or question the chance to happen before its absence is
  // checked.
  StepFrames(3);
  EXPECT_EQ(*Mails().GetAllMail(), (std::vector<int32_t>{9, 3}));
  EXPECT_EQ(Accounts().GetAccountBindStateList(), (std::vector<int32_t>{kWechatBinding}));
  EXPECT_EQ(SignIns().GetSignDays(), 3);
  EXPECT_EQ(ExchangeCards().GetCradNum(), 4);
  EXPECT_EQ(BindingQuestions(), asked);
}

TEST_F(HubSignIn, AnotherPlayerStartsFromNothingAndHisBindingsAreAsked) {
  FillCaches();
  const size_t asked = BindingQuestions();
  // The next id is enough to make it another player; no part of the fill is repeated, so whatever
  // is still found below was left over from the guest.
  SignIn(guest_ + 1);
  EXPECT_FALSE(Mails().GetAllMail());
  EXPECT_FALSE(Accounts().HasAccountBindState());
  EXPECT_TRUE(Accounts().GetAccountBindStateList().empty());
  // Days not yet known are -1, since 0 would be a true answer for a player who has never signed.
  // The total and today's mark return to 0.
  EXPECT_EQ(SignIns().GetSignDays(), -1);
  EXPECT_EQ(SignIns().GetTotalDays(), 0);
  EXPECT_EQ(SignIns().GetTodaySigned(), 0);
  EXPECT_TRUE(Mails().GetAllMailInfo().empty());
  // No answer is held for these types, which is told by a null pointer and not by an empty list.
  for (const int32_t type : {0, 1, 2}) EXPECT_EQ(Shops().GetShopBuyCountData(type), nullptr) << type;
  EXPECT_FALSE(Tasks().GetTaskInfo());
  EXPECT_FALSE(Tasks().GetActiveInfo());
  EXPECT_TRUE(GuildSearches().GetGuildInfoList().empty());
  EXPECT_FALSE(GuildSearches().GetShowGuildInfoData());
  EXPECT_FALSE(Guilds().GetGuildInfo());
  EXPECT_FALSE(Ranks().GetRankInfo(1));
  EXPECT_FALSE(Ranks().GetGameRank());
  // Drops the events that the sign-in itself raised, so that what follows can be attributed to the
  // two ranking calls.
  raised_.clear();
  // A ranking still held and fresh could be announced to the screens at once. Silence shows that
  // the call has to wait for a new answer.
  Ranks().TryGetRankInfo(1);
  Ranks().GetGameRankListReq(1);
  EXPECT_TRUE(raised_.empty()) << "asked for again, not shown from the last player's";
  EXPECT_EQ(Agents().GetAgentParams(), "");
  EXPECT_EQ(Agents().GetAgentCurrentAssets(), 0);
  EXPECT_EQ(Agents().GetAgentSubAccountAmount(), 0);
  EXPECT_FALSE(Agents().GetAgentSubAccountAmountInfo());
  EXPECT_TRUE(Agents().GetAgentSubAccountList().empty());
  // The user id matters: the fill stored contributions for user 8, so asking for another user
  // would find nothing even if they had been kept.
  EXPECT_TRUE(Agents().GetAgentContributionList(8).empty());
  EXPECT_EQ(Vaults().GetBankPassword(), "");
  EXPECT_TRUE(Vaults().GetBankItemInfoList().empty());
  EXPECT_TRUE(Vaults().GetBankItemLogInfoList().empty());
  EXPECT_EQ(ExchangeCards().GetCradNum(), 0);  // the trades, a feature of their own, forget too
  EXPECT_FALSE(GuildBenefits().GetGuildRedPacketRankInfo());
  EXPECT_FALSE(GuildBenefits().GetGuildWelfareInfo());
  EXPECT_EQ(GuildBenefits().GetCurGrabResult(), 0);
  // The question goes out after the sign-in has been handled, so it is awaited and not checked at
  // once. One more than before is expected, for the new player.
  Await("the bindings to be asked", [&] { return BindingQuestions() == asked + 1; });

  // A refused login is no sign-in: the next player is compared with the last one that signed in.
  FillCaches();
  // The steps of SignIn are written out because the reply needs an error code. The controller
  // already names the refused player, so a hub that looked at the player without looking at the
  // code would clear itself.
  Controller().player = std::make_shared<GamePlayer>(CLGTLoginAck{.user_id = guest_ + 2});
  Deliver(msg_type::NET_LOGIN_PLATFORM_ACK, CLGTLoginAck{.errcode = 3, .user_id = guest_ + 2});
  EXPECT_TRUE(Mails().GetAllMail());
  // This user was the last to sign in successfully, so nothing may be cleared. Had the refused id
  // been remembered, the same user would now look like a change and the mails would be gone.
  SignIn(guest_ + 1);
  EXPECT_TRUE(Mails().GetAllMail());
}

// The warehouse's journal: a page answered is told to the open journal; a short page ends it, so that no next page is
// asked for, but the journal opened again asks for its first; and another player starts it from nothing.
TEST_F(HubSignIn, TheJournalEndsOnAShortPageStartsAgainWhenOpenedAndIsForgottenForAnotherPlayer) {
  // A member who is not the chairman is shown just his own lines, so the answer below has to carry
  // the guest's id for its line to be listed.
  GuildJobs().my_job = 0;
  // One line is fewer than the hundred of a full page, so this answer ends the journal.
  const auto short_page = [this] {
    Deliver(msg_type::NET_GUILD_BAGQUERYLOG_ACK,
            CLPFGuildBagQueryLogAck{.log_len = 1, .log_array = {{.user_id = guest_}}}, {{"OperationType", 2}});
  };
  // Fetched anew at each call, so it shows what the server has received up to that moment.
  const auto asked = [this] { return Server().Received<CLPFGuildBagQueryLogReq>(); };
  short_page();
  EXPECT_TRUE(Raised(msg_type::CLIENT_GUILD_BAGLOG_REFRESH));
  EXPECT_EQ(GuildJournals().GetGuildBagLogsList().size(), 1u);
  // The value 2 asks for the page after those held, which the short page has ruled out.
  GuildJournals().SendGuildBagQueryLog(2);
  // A request that should not exist cannot be awaited, so some time passes for a mistaken one to
  // reach the server before the list is checked.
  Pass(0.5);
  EXPECT_TRUE(asked().empty()) << "the journal has ended";
  // The value 1 opens the journal from its start. It has to lift the end set by the short page, or
  // the journal would stay silent after its first reading.
  Asks<CLPFGuildBagQueryLogReq>("the journal's first page again", [&] { GuildJournals().SendGuildBagQueryLog(1); });
  EXPECT_EQ(asked().back().page_index, 0);

  // The journal is brought back to a page above 0 with a line in it, and the two ASSERTs confirm
  // that, so that the sign-in has something to forget.
  short_page();
  ASSERT_GT(GuildJournals().house_journal_page, 0);
  ASSERT_FALSE(GuildJournals().GetGuildBagLogsList().empty());
  SignIn(guest_ + 1);
  EXPECT_EQ(GuildJournals().house_journal_page, 0);
  EXPECT_TRUE(GuildJournals().GetGuildBagLogsList().empty());
  // The next page is asked for on purpose, and not the first. It goes out as page 0, which shows
  // that the page number and the journal's end were both forgotten: an ended journal would send
  // nothing here.
  Asks<CLPFGuildBagQueryLogReq>("the new player's journal", [&] { GuildJournals().SendGuildBagQueryLog(2); });
  EXPECT_EQ(asked().back().page_index, 0);
}

// The announcement: one shown is marked read by its time, so that a check finds nothing new while the time stays and
// something new once it changes or none was read; a notice of the changed announcement lights it, a notice of another
// content does not; and the service's text asked for reaches the screens.
TEST_F(HubSignIn, TheAnnouncementIsNewUntilItsTimeIsReadAndTheServiceTextIsPassedOn) {
  constexpr char kTimeKey[] = "AnnouncementCreateTime";
  Pass(1);  // what the lobby asked as it opened has been answered
  Preferences& prefs = Platform::Get().Prefs();
  // Without a stored time nothing counts as read, whatever an earlier run left in the preferences.
  prefs.DeleteKey(kTimeKey);
  // Title and content stay the same throughout, so the time alone can make an announcement new.
  const auto answer = [&](const char* time) {
    Server().Web().Answer(
        "client.announcement.query",
        {{"announcement_title", "公告"}, {"announcement_content", "维护通知"}, {"announcement_create_time", time}});
  };
  // The answer comes back later, so the flag is read after the refresh event and not right after
  // asking. The events are cleared first, or one raised by an earlier answer would end the wait
  // too soon.
  const auto answered = [&](const std::function<void()>& ask) {
    raised_.clear();
    ask();
    Await(
        "the announcement", [&] { return Raised(msg_type::CLIENT_REDDOT_ANNOUNCEMENT_REFRESH); }, 5);
    return Announcements().has_new_announcement;
  };
  // A check compares the time with the stored one and stores nothing, in contrast to
  // SendAnnouncement below.
  const auto checked = [&] { return answered([] { Announcements().CheckAnnouncement(); }); };
  answer("2027-01-01 08:00:00");
  EXPECT_TRUE(checked()) << "none read yet";
  answer("2027-01-01 08:00:00");
  // Showing the announcement stores its time and lowers the flag. The same time checked again
  // below is therefore no longer new, and the following day's is.
  EXPECT_FALSE(answered([] { Announcements().SendAnnouncement(); }));
  EXPECT_EQ(prefs.GetString(kTimeKey), "2027-01-01 08:00:00");
  answer("2027-01-01 08:00:00");
  EXPECT_FALSE(checked());
  answer("2027-01-02 08:00:00");
  EXPECT_TRUE(checked());

  // The last check left the flag raised, so it is lowered here to let the notices' own effect be
  // seen.
  Announcements().has_new_announcement = false;
  Deliver(msg_type::NET_ANNOUNCEMENT_CHANGE_NTF, CLPFAnnouncementChangedNtf{.content_type = 1});
  EXPECT_FALSE(Announcements().has_new_announcement);
  EXPECT_FALSE(Raised(msg_type::CLIENT_REDDOT_ANNOUNCEMENT_REFRESH));
  Deliver(msg_type::NET_ANNOUNCEMENT_CHANGE_NTF, CLPFAnnouncementChangedNtf{.content_type = 0});
  EXPECT_TRUE(Announcements().has_new_announcement);
  EXPECT_TRUE(Raised(msg_type::CLIENT_REDDOT_ANNOUNCEMENT_REFRESH));

  Server().Web().SetServiceText("客服QQ 10001");
  Object watcher;
  std::string service;
  // The listener takes the text from the message's content, the way a screen would, so the whole
  // path from the web answer to the event is covered.
  Bus().AddListener(msg_type::CLIENT_GET_SERVICE_ACK, watcher,
                    [&](const Message& message) { service = message.content.AsString(); });
  Announcements().GetService();
  Await(
      "the service's text", [&] { return service == "客服QQ 10001"; }, 5);
}

// What the hub asks the server for when an answer leaves it short: the lists that a sign-in changes, the counts of an
// item it cannot count itself, the contents of mail it does not hold, a ranking that has gone stale, and the guild
// after a member was kicked or its details changed.
TEST_F(HubSignIn, AnAnswerThatLeavesTheHubShortAsksForWhatItLacks) {
  // One sign-in answer sets off two questions, for the tasks and for the achievements. Each wait
  // watches a single request type, so the answer is delivered once for each.
  Asks<CLPFTaskQueryReq>("the tasks after a sign-in", [&] { Deliver(msg_type::NET_ACT_SIGN, CLPFActSignAck{}); });
  Asks<CLPFTaskAchieveQueryInfoReq>("the achievements after a sign-in",
                                    [&] { Deliver(msg_type::NET_ACT_SIGN, CLPFActSignAck{}); });
  // No list holds an entry for 404, so the purchase cannot be added locally. The hub then asks for
  // all counts again instead of letting them drift from the server's.
  Asks<CLPFShopQueryBuyCountReq>("the counts of an item listed nowhere", [&] {
    Deliver(msg_type::NET_SHOP_BUY, CLPFShopBuyAck{}, {{"shopId", 404}});
  });
  // The ids alone have arrived, so both 9 and 3 are known by number but lack their contents, and
  // those are what the next request has to fetch.
  Asks<CLPFMailBatchQueryContentReq>("the contents of mail not held", [&] {
    Deliver(msg_type::NET_QUERY_ALL_MAIL, CLPFMailQueryAllIdsAck{.len = 2, .array = {9, 3}});
    Mails().ReqMoreMail();
  });
  // A different type from the one that FillCaches uses; with no earlier answer there is nothing
  // fresh to show, so the call must lead to a request.
  Asks<CLPFGetRankListReq>("a ranking never fetched", [&] { Ranks().TryGetRankInfo(2); });
  Asks<CLPFMailAccessReq>("a mail read", [&] { Mails().ReqMailAccess(9); });
  Asks<CLPFMailFetchItemReq>("a mail's goods", [&] { Mails().ReqMailFetchItem(9); });
  Asks<CLPFMailRemoveReq>("mail removed", [&] { Mails().ReqMailRemove(1, {9}); });
  // The two guild answers say that something changed but are left at their defaults here, so the
  // hub learns the new state by asking for the guild.
  Asks<CLPFGuildQueryInfoReq>("the guild after a kick",
                              [&] { Deliver(msg_type::NET_GUILD_KICK_ACK, CLPFGuildKickMemberAck{}); });
  Asks<CLPFGuildQueryInfoReq>("the guild after a change",
                              [&] { Deliver(msg_type::NET_GUILD_MODIFYINFO_ACK, CLPFGuildModifyInfoAck{}); });
}

// Each request that the screens make through the hub reaches the server.
TEST_F(HubSignIn, EachRequestOfTheScreensReachesTheServer) {
  // Just the arrival of each request is checked, not its contents or the answer to it. The numbers
  // passed below are examples, and a request added to the hub for a screen needs its own row here
  // to be covered.
  Asks<CLPFWelfarePigQueryInfoReq>("the pig", [&] { WelfarePigs().SendWelfarePigQueryReq(); });
  Asks<CLPFWelfarePigFetchMaterialReq>("the pig's hammer", [&] { WelfarePigs().SendWelfarePigFetchMaterialReq(); });
  Asks<CLPFWelfarePigBrokenReq>("the pig broken", [&] { WelfarePigs().SendWelfarePigBrokenReq(); });
  Asks<CLPFWelfarePigSearchReq>("the pig searched", [&] { WelfarePigs().SendWelfarePigSearchReq(); });
  Asks<CLPFAgentQueryInfoReq>("the agent", [&] { Agents().SendAgentQueryInfoReq(); });
  Asks<CLPFAgentQuerySubAccountAmountReq>("the agent's accounts",
                                          [&] { Agents().SendAgentQuerySubAccountAmountReq(); });
  Asks<CLPFAgentQueryContributionListReq>("the agent's contributions",
                                          [&] { Agents().SendAgentQueryContributionListReq(2); });
  // The user comes first and the page second; both are plain integers, so swapping them would
  // still compile and still pass this check.
  Asks<CLPFAgentQueryContributionUserReq>("a user's contributions",
                                          [&] { Agents().SendAgentQueryContributionUserReq(guest_, 1); });
  Asks<CLPFTaskQueryReq>("the tasks", [&] { Tasks().SendTaskQueryReq(); });
  Asks<CLPFTaskFetchTaskRewardsReq>("a task's prize", [&] { Tasks().SendTaskFetchTaskRewardsReq(1); });
  Asks<CLPFTaskFetchActiveRewardsReq>("an activity's prize", [&] { Tasks().SendTaskFetchActiveRewardsReq(1); });
  Asks<CLPFTaskAchieveQueryInfoReq>("the achievements", [&] { Achievements().SendTaskAchieveQueryReq(); });
  Asks<CLPFTaskAchieveFetchRewardReq>("an achievement's prize",
                                      [&] { Achievements().SendTaskAchieveFetchRewardReq(1); });
  Asks<CLPFShopQueryBuyCountReq>("the shop's counts", [&] { Shops().SendShopQueryBuyCountReq(); });
  Asks<CLPFShopBuyReq>("a buy", [&] { Shops().SendShopBuy(1); });
  Asks<CLPFRankRewardFetchReq>("a ranking's reward", [&] { Ranks().SendRankRewardFetchReq(1); });
  // The four guild searches and joins are sent one after another without regard to their answers,
  // because the wait ends as soon as the server has the request.
  Asks<CLPFGuildQueryRecommendListReq>("the guilds recommended", [&] { GuildSearches().SendGuildRecommendList(1); });
  Asks<CLPFGuildJoinReq>("a guild joined", [&] { GuildSearches().SendJoinGuild(7); });
  Asks<CLPFGuildQuickJoinReq>("a guild joined at once", [&] { GuildSearches().SendGuildQuickJoin(); });
  Asks<CLPFGuildSearchReq>("a guild searched", [&] { GuildSearches().SendGuildSearch(7); });
  Asks<CLPFQuerySignReq>("the days signed", [&] { SignIns().SendQuerySign(); });
  Asks<CLPFActSignReq>("today's sign-in", [&] { SignIns().SendActSign(); });
  Asks<CLPFShakeNumberQueryInfoReq>("the lucky number", [&] { LuckyNumbers().SendShakeNumberQueryInfoReq(); });
  Asks<CLPFShakeNumberActReq>("today's digit", [&] { LuckyNumbers().SendShakeNumberActReq(); });
  Asks<CLPFShakeNumberFetchRewardReq>("the lucky number's final reward",
                                      [&] { LuckyNumbers().SendShakeNumberFetchRewardReq(); });
  // The day is an index from 0, so 2 names the third of the seven boxes.
  Asks<CLPFShakeNumberFetchBoxRewardReq>("a day's box", [&] { LuckyNumbers().SendShakeNumberFetchBoxRewardReq(2); });
  Asks<CLPFMonthCardFetchRewardReq>("the month card's day", [&] { Welfares().SendMonthCardFetchRewardReq(); });
  Asks<CLPFFirstPackageFetchReq>("the first package", [&] { Claims().SendFirstPackageFetchReq(); });
  Asks<CLPFGuildQueryRedPacketInfoReq>("the red packets", [&] { GuildBenefits().SendGuildQueryRedPacketInfo(); });
  Asks<CLPFGuildQueryRedPacketRankReq>("the red packets' ranking",
                                       [&] { GuildBenefits().SendGuildQueryRedPacketRankReq(); });
  Asks<CLPFGuildActRedPacketReq>("a red packet grabbed", [&] { GuildBenefits().SendGuildActRedPacketReq(); });
  Asks<CLPFGuildQueryWelfareReq>("the guild's welfare", [&] { GuildBenefits().SendGuildQueryWelfareReq(); });
  Asks<CLPFGuildFetchWelfareReq>("the guild's welfare fetched", [&] { GuildBenefits().SendGuildFetchWelfareReq(); });
  Asks<CLPFLastGameQueryReq>("the last game", [&] { LastGames().SendLastGameQueryReq(); });
}

// What the server tells the hall unasked reaches the player's profile, the shop's counts, the reward popup and the
// screens' events, each notice by its own hook.
TEST_F(HubSignIn, EachNoticeOfThePlatformReachesWhatItChanges) {
  // The reference stays good for the whole test because no login replaces the controller's player
  // in it.
  GamePlayer& player = *Controller().player;
  // Names are collected in the order of arrival, so the comparison at the end covers the order as
  // well as the number.
  std::vector<std::string_view> posted;
  for (const std::string_view event :
       {msg_type::NET_MAIL_ARRIVE_NTF, msg_type::NET_MAIL_DELETE_NTF, msg_type::NET_MESSAGEBROADCAST_NTF,
        msg_type::NET_ANNOUNCEMENT_CHANGE_NTF, msg_type::NET_MESSAGEBROADCAST_POSCHANGE_NTF}) {
    // The event is captured by value, since the loop's variable changes with each turn, while the
    // list is captured by reference so that the listeners share one.
    Bus().AddListener(event, watcher_, [&posted, event](const Message&) { posted.push_back(event); });
  }

  // A sync carries the balances' new values and not differences, so each is built from the current
  // one plus an amount that makes the change visible.
  Server().Push(CLPFResSyncNtf{.diamond = player.diamond + 7,
                               .currency = player.currency + 70'000,
                               .integral = player.integral + 3 * kIntegralUnitsPerPoint});
  // The expected value is worked out before the wait. Afterwards the player's field has already
  // risen, and adding 7 again would ask for too much.
  const int64_t diamonds = player.diamond + 7;
  Await("the balances synced", [&] { return player.diamond == diamonds; });
  // Read after the sync, so these are the starting points for the single changes below.
  const int64_t gold = player.currency;
  const int64_t integral = player.integral;

  // Each kind of change moves its own balance, by the change and not to its value.
  struct Change {
    int8_t type;
    std::function<int64_t()> balance;
  };
  // The getters read the player when called, so each gives the balance before and after the
  // notice. The kinds run from 1 to 5, with bound gold under 3 apart from the gold under 2.
  for (const Change& change : std::vector<Change>{{1, [&] { return player.diamond; }},
                                                  {2, [&] { return player.currency; }},
                                                  {3, [&] { return player.bind_currency; }},
                                                  {4, [&] { return player.integral; }},
                                                  {5, [&] { return player.magic_value; }}}) {
    const int64_t before = change.balance();
    // The value and the difference disagree on purpose: a hub that took res_value would set the
    // balance to 1, and one that takes res_delta raises it by 40.
    Server().Push(CLPFResChangedNtf{.res_type = change.type, .res_value = 1, .res_delta = 40});
    Await(Format("the change of kind {0}", change.type), [&] { return change.balance() == before + 40; });
  }
  // After all five changes each of these balances has moved by 40 once. A sum of 80 would mean
  // that another kind, such as bound gold, had been added here too.
  EXPECT_EQ(player.diamond, diamonds + 40);
  EXPECT_EQ(player.currency, gold + 40);
  EXPECT_EQ(player.integral, integral + 40);

  // The notice gives the new count and not a difference, and the item is found by its id and sub
  // id together.
  Server().Push(CLPFItemCountChangeNtf{.item_len = 1, .items = {{.item_id = 1, .item_sub_id = 2, .item_count = 13}}});
  Await("the item's count", [&] { return player.ItemCount({1, 2}) == 13; });
  Server().Push(CLPFLevelExpChangedNtf{.level_exp = 4321});
  Await("the level's experience", [&] { return player.level_exp == 4321; });
  Server().Push(CLPFLevelUpNtf{.level = player.level + 2});
  // As with the diamonds, the target level is fixed before the wait, while the player still has
  // the old one.
  const int32_t level = player.level + 2;
  Await("the level", [&] { return player.level == level; });
  Server().Push(CLPFVipExpChangedNtf{.vip_level = 3, .vip_level_exp = 900});
  Await("the VIP level", [&] { return player.vip_level == 3 && player.vip_level_exp == 900; });

  // A refused application names its guild too, and leaves the player where he was.
  const int32_t guild = player.guild_id;
  // A refusal changes nothing that could be awaited, so a notice with a visible effect is pushed
  // behind it. Notices are handled in order, and once the experience is 1 the refusal has been
  // handled as well.
  Server().Push(CLPFGuildJoinResponseNtf{.guild_id = 55, .agree = 0});
  Server().Push(CLPFLevelExpChangedNtf{.level_exp = 1});
  Await("the refusal", [&] { return player.level_exp == 1; });
  EXPECT_EQ(player.guild_id, guild);
  // The same notice with agree set to 1 does move the player, which shows that the guild stayed
  // the same above because of the refusal.
  Server().Push(CLPFGuildJoinResponseNtf{.guild_id = 56, .agree = 1});
  Await("the guild joined", [&] { return player.guild_id == 56; });

  // A recharge of the shop's item shows its goods and asks for the counts of an item the hub does not count.
  const std::vector<CLPFItemInfo> goods = {{.item_id = 0, .item_sub_id = 2, .item_count = 60'000}};
  // Content type 1 is an item of the shop and 404 is one without a count, so the recharge must
  // both show the goods and ask for the counts.
  Asks<CLPFShopQueryBuyCountReq>("the counts after a recharge", [&] {
    Server().Push(CLPFRechargeSuccessNtf{.content_type = 1, .content_id = 404, .item_len = 1, .items = goods});
  });
  ASSERT_EQ(Common().GetShowItemList().size(), 1u);
  EXPECT_EQ(Common().GetShowItemList()[0].ItemCount, 60'000);
  // One without goods shows none.
  Common().SetItemData({ItemInfo{0, 2, 60'000}});
  // One item is put on show beforehand. A recharge without goods must leave that list as it is,
  // where passing on its empty list would wipe it.
  Asks<CLPFShopQueryBuyCountReq>("the counts after a recharge without goods",
                                 [&] { Server().Push(CLPFRechargeSuccessNtf{.content_type = 1, .content_id = 405}); });
  EXPECT_EQ(Common().GetShowItemList().size(), 1u);

  Server().Push(CLPFMailArriveNtf{.mail_info = {.id = 8}});
  Server().Push(CLPFMailDeleteNtf{.mail_id = 8});
  Server().Push(CLPFMessageBroadcastNtf{.type = 3, .content = "[]"});
  Server().Push(CLPFAnnouncementChangedNtf{});
  // A group that the tables know, or the marquee logs its own error.
  ASSERT_FALSE(THotUpdateHelper::Rows().empty());
  Server().Push(CLPFBroadcastPositionChangeNtf{.groupId = THotUpdateHelper::Rows().front()->GameGroupType});
  // All five have to arrive before the order is compared; checking earlier could find a list that
  // is merely unfinished.
  Await("the posted notices", [&] { return posted.size() == 5; });
  // A published configuration is fetched from the content server: one that does not match what it names is refused.
  ExpectError("md5与远程不一致");
  Server().Push(CLPFClientConfigPublishNtf{.md5 = std::string(32, '0')});
  Await(
      "the published package fetched", [&] { return LoggedText().find("md5与远程不一致") != std::string::npos; }, 10);
  // The events come out in the order in which the notices were pushed, each once.
  EXPECT_EQ(posted,
            (std::vector<std::string_view>{msg_type::NET_MAIL_ARRIVE_NTF, msg_type::NET_MAIL_DELETE_NTF,
                                           msg_type::NET_MESSAGEBROADCAST_NTF, msg_type::NET_ANNOUNCEMENT_CHANGE_NTF,
                                           msg_type::NET_MESSAGEBROADCAST_POSCHANGE_NTF}));
}

using HubPrices = HubFixture;

// Prices are kept in fen, a hundredth of a yuan; the pay screen shows yuan with the fraction they have.
TEST_F(HubPrices, EveryPackageShowsItsPriceInYuanWithItsFraction) {
  // The row is copied so that the global settings other than the two prices stay as loaded; an
  // empty row would take them away from the screens.
  TGlobal global = *TGlobalHelper::RequireRow(1);
  global.FirstRechargePackagePrice = 600;
  global.InvestCostRechargePrice = 650;
  TGlobalHelper::LoadData({global});
  // 1,250 fen are 12.5 yuan, so a division in whole numbers would show 12.
  TRechargeDailyHelper::LoadData({TRechargeDaily{.Id = 1, .RMB = 1'250}});
  TInvestGunRechargeHelper::LoadData({TInvestGunRecharge{.Id = 1, .RMB = 9'999}});

  struct Case {
    std::string name;
    std::function<void()> open;
    std::string price;
  };
  // The expected texts have no padding: 600 becomes 6 and not 6.00, 650 becomes 6.5, and 9,999
  // keeps both digits as 99.99.
  const std::vector<Case> cases = {
      {"first recharge", [&] { FirstCharges().SendFirstChargeBuyReq(); }, "￥6"},
      {"insurance", [&] { InvestCosts().SendInvestCostBuyReq(); }, "￥6.5"},
      {"daily package", [&] { DailyCharges().SendDailyChargeBuyReq(1); }, "￥12.5"},
      {"gun investment",
       [&] {
         // Tiers are bought in order, so with none bought tier 1 is the next one and the pay
         // screen may open for it.
         Deliver(msg_type::NET_INVEST_GUN_QUERY_ACK, CLPFInvestGunQueryInfoAck{});  // no tier bought yet
         InvestGuns().SendInvestGunBuyReq(1);
       },
       "￥99.99"},
  };
  // The four offers share one screen, so a name in the trace tells which of them failed.
  for (const Case& offer : cases) {
    SCOPED_TRACE(offer.name);
    offer.open();
    AwaitScreen(enum_ui_type::PayUI);
    EXPECT_EQ(Text("PayUI/MoneyFont"), offer.price);
    // The screen is closed and given two frames to go, or the next wait would find it still open
    // and read the price of the offer before.
    UI().CloseUI(enum_ui_type::PayUI);
    StepFrames(2);
  }
}

}  // namespace

// What the parts checked here keep, for the reply rule test.
std::string DailyChargeKept() { return "daily " + Held(DailyCharges().GetDailyChargeFinished()); }

// Defined outside the unnamed namespace, like its neighbours, so that another test file can link
// to it. Both investments go into one string, so a change to either shows as a difference.
std::string InvestmentsKept() {
  return "invest " + Held(InvestGuns().GetInvestGunInfo()) + " " + Held(InvestCosts().GetInvestCostInfo());
}

// The size alone cannot tell a player without bindings from one whose bindings are not known yet,
// so the flag is written beside it.
std::string BindingsKept() {
  return "binding " + Sized(Accounts().GetAccountBindStateList()) + Format(" {0}", Accounts().HasAccountBindState());
}

// The number itself is written because 0 is also what the hub returns to for another player; a
// mere mark of being held would hide a changed count.
std::string ExchangeCardsKept() { return Format("cards {0}", ExchangeCards().GetCradNum()); }

}  // namespace coral::test
