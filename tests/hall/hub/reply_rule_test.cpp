// Every reply the hub listens to, lost with the connection or refused by the server, leaves the hub as it was.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "account/events/account_events.h"
#include "account/events/guild_events.h"
#include "account/events/mail_events.h"
#include "account/events/rank_events.h"
#include "account/events/shop_events.h"
#include "account/events/site_events.h"
#include "account/events/task_events.h"
#include "account/events/vault_events.h"
#include "account/events/welfare_events.h"
#include "account/game_player.h"
#include "base/format.h"
#include "framework/core/module_manager.h"
#include "framework/ui/common_module.h"
#include "framework/ui/game_controller.h"
#include "framework/ui/notice_events.h"
#include "hall/hub/achievement_hub.h"
#include "hall/hub/agent_hub.h"
#include "hall/hub/announcement_hub.h"
#include "hall/hub/guide_hub.h"
#include "hall/hub/mail_gift_hub.h"
#include "hall/hub/mail_hub.h"
#include "hall/hub/rank_hub.h"
#include "hall/hub/sign_in_hub.h"
#include "hall/hub/task_hub.h"
#include "hall/hub/vault_hub.h"
#include "hall/hub/vip_wheel_hub.h"
#include "hall/hub/welfare_pig_hub.h"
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
#include "net/protocol/platform/real_goods.h"
#include "net/protocol/platform/shop.h"
#include "net/protocol/platform/tasks.h"
#include "net/protocol/platform/trades.h"
#include "net/protocol/platform/vault.h"
#include "net/protocol/platform/welfare.h"
#include "net/protocol/shared_message.h"
#include "tests/hall/hub/hub_fixture.h"
#include "tests/hall/hub/hub_kept.h"

namespace coral::test {
namespace {

using namespace kxproto;

// One reply with what its refusal may do. The defaults are the strict case, where a refusal raises
// no event and changes nothing, so a row spells out only its exceptions. The exceptions concern
// refusals alone: a lost reply is held to the strict rule in every row.
struct ReplyCase {
  std::string_view event;
  // Not owned. The table lives until the program ends, so the type it points to must live as long.
  const MessageType* type;
  // What a refusal still does, as the hub's rules say: the events it raises and whether it changes what is kept.
  std::set<std::string_view> refusal_raises = {};
  // This switches off the whole comparison of the snapshots for the row; it does not say which
  // part may change.
  bool refusal_keeps_something = false;
  // The facade shows a refusal itself and raises nothing.
  bool facade_refuses = false;
};

// Takes the address of the registered type, so that a row can name its reply as a template
// argument while the table itself stays free of templates.
template <class T>
const MessageType* Of() {
  return &MessageType::Of<T>();
}

// The table is built on the first call and shared by all the tests below. Each of them walks it
// from top to bottom against one hub, so the order of the rows is the order in which the hub gets
// the replies.
const std::vector<ReplyCase>& Cases() {
  namespace E = msg_type;
  // The fields are given by position. A row that ends in "{}, true" lets a refusal change what is
  // kept but raise nothing, and one that ends in "{}, false, true" leaves the refusal to the
  // facade. The sign-in query must stay ahead of the signing, because the test of empty replies
  // counts on a day signed after the query.
  static const std::vector<ReplyCase> kCases = {
      {E::NET_SHOP_BUYCOUNT_QUERY, Of<CLPFShopQueryBuyCountAck>()},
      {E::NET_SHOP_BUY, Of<CLPFShopBuyAck>()},
      {E::NET_ITEM_BUY_ACK, Of<CLPFItemBuyAck>()},
      {E::NET_MODIFYNICKNAME_ACK, Of<CLPFModifyNicknameAck>()},
      {E::NET_PLAYER_NICKNAME_QUERY_ACK, Of<CLPFPlayerNicknameQueryAck>()},
      {E::NET_ANNOUNCEMENT_CHANGE_NTF, Of<CLPFAnnouncementChangedNtf>()},
      {E::NET_LAST_GAME_QUERY_ACK, Of<CLPFLastGameQueryAck>()},
      {E::NET_QUERY_SIGN, Of<CLPFQuerySignAck>()},
      {E::NET_ACT_SIGN, Of<CLPFActSignAck>()},
      {E::NET_VIPLOTTERY_QUERY, Of<CLPFQueryVipWheelAck>()},
      {E::NET_VIPLOTTERY_ACT, Of<CLPFActVipWheelAck>(), {E::CLIENT_PLAYER_VIPLOTTERY_ACK}},
      {E::NET_RANKINFO_ACK, Of<CLPFGetRankListAck>(), {}, false, true},
      {E::NET_GAMERANK_ACK, Of<CLPFGetGameRankListAck>(), {}, false, true},
      {E::NET_RANK_REWARD_FETCH_ACK, Of<CLPFRankRewardFetchAck>()},
      {E::NET_QUERY_ALL_MAIL, Of<CLPFMailQueryAllIdsAck>()},
      {E::NET_MAIL_CONTENT_ACK, Of<CLPFMailBatchQueryContentAck>()},
      {E::NET_MAIL_ACCESS_ACK, Of<CLPFMailAccessAck>()},
      {E::NET_MAIL_FETCH_ACK, Of<CLPFMailFetchItemAck>(), {E::CLIENT_REDDOT_MAIL_REFRESH}, true},
      {E::NET_MAIL_REMOVE_ACK, Of<CLPFMailRemoveAck>(), {E::CLIENT_REDDOT_MAIL_REFRESH}, true},
      {E::NET_MAIL_ARRIVE_NTF, Of<CLPFMailArriveNtf>()},
      {E::NET_MAIL_DELETE_NTF, Of<CLPFMailDeleteNtf>()},
      {E::NET_MONTHCARD_FETCH_ACK, Of<CLPFMonthCardFetchRewardAck>()},
      {E::NET_RECHARGEDAILY_QUERY_ACK, Of<CLPFRechargeDailyQueryAck>()},
      {E::NET_RELIEFGOLD_FETCH_ACK, Of<CLPFReliefGoldFetchAck>()},
      {E::NET_WELFAREPIG_QUERY_ACK, Of<CLPFWelfarePigQueryInfoAck>()},
      {E::NET_WELFAREPIG_FETCHMATERIAL_ACK, Of<CLPFWelfarePigFetchMaterialAck>()},
      {E::NET_WELFAREPIG_BROKEN_ACK, Of<CLPFWelfarePigBrokenAck>(), {E::CLIENT_WELFAREPIG_BROKEN_ACK}},
      {E::NET_WELFAREPIG_SEARCH_ACK, Of<CLPFWelfarePigSearchAck>(), {E::CLIENT_WELFAREPIG_SEARCH_ACK}},
      {E::NET_INVEST_GUN_QUERY_ACK, Of<CLPFInvestGunQueryInfoAck>()},
      {E::NET_INVEST_GUN_FETCH_ACK, Of<CLPFInvestGunFetchRewardAck>()},
      {E::NET_INVEST_COST_QUERY_ACK, Of<CLPFInvestCostQueryInfoAck>()},
      {E::NET_INVEST_COST_FETCH_ACK, Of<CLPFInvestCostFetchRewardAck>()},
      {E::NET_TASK_QUERY_ACK, Of<CLPFTaskQueryAck>()},
      {E::NET_TASK_ACHIEVE_QUERY_ACK, Of<CLPFTaskAchieveQueryInfoAck>()},
      {E::NET_TASK_FETCH_ACK, Of<CLPFTaskFetchTaskRewardsAck>()},
      {E::NET_TASK_ACHIEVE_FETCH_ACK, Of<CLPFTaskAchieveFetchRewardAck>()},
      {E::NET_TASK_ACTIVE_FETCH_ACK, Of<CLPFTaskFetchActiveRewardsAck>()},
      {E::NET_SHAKENUMBER_QUERY_ACK, Of<CLPFShakeNumberQueryInfoAck>()},
      {E::NET_SHAKENUMBER_ACT_ACK, Of<CLPFShakeNumberActAck>()},
      {E::NET_SHAKENUMBER_FETCHREWARD_ACK, Of<CLPFShakeNumberFetchRewardAck>()},
      {E::NET_SHAKENUMBER_FETCHBOX_ACK, Of<CLPFShakeNumberFetchBoxRewardAck>()},
      {E::NET_GUILD_RECOMMENDLIST_ACK, Of<CLPFGuildQueryRecommendListAck>()},
      {E::NET_GUILD_JOIN_ACK, Of<CLPFGuildJoinAck>()},
      {E::NET_GUILD_QUICKJOIN_ACK, Of<CLPFGuildQuickJoinAck>()},
      {E::NET_GUILD_SEARCH_ACK, Of<CLPFGuildSearchAck>()},
      {E::NET_GUILD_CREATE_ACK, Of<CLPFGuildCreateAck>()},
      {E::NET_CUILD_BAGQUERY_ACK, Of<CLPFGuildBagQueryInfoAck>()},
      {E::NET_GUILD_BAGQUERYLOG_ACK, Of<CLPFGuildBagQueryLogAck>()},
      {E::NET_GUILD_BAGSTORE_ACK, Of<CLPFGuildBagStoreItemAck>()},
      {E::NET_GUILD_BAGFETCH_ACK, Of<CLPFGuildBagFetchItemAck>()},
      {E::NET_GUILD_QUERYINFO_ACK, Of<CLPFGuildQueryInfoAck>()},
      {E::NET_GUILD_KICK_ACK, Of<CLPFGuildKickMemberAck>()},
      {E::NET_GUILD_QUERYJOIN_ACK, Of<CLPFGuildQueryJoinListAck>()},
      {E::NET_GUILD_HANDLEJOIN_ACK, Of<CLPFGuildHandleJoinAck>()},
      {E::NET_GUILD_EXIT_ACK, Of<CLPFGuildExitAck>()},
      {E::NET_GUILD_MODIFYINFO_ACK, Of<CLPFGuildModifyInfoAck>()},
      {E::NET_GUILD_UPGRADE_ACK, Of<CLPFGuildUpgradeAck>()},
      {E::NET_GUILD_QUERY_REDPACKETINFO_ACK,
       Of<CLPFGuildQueryRedPacketInfoAck>(),
       {E::CLIENT_GUILD_QUERYREDPACKET_ACK}},
      {E::NET_GUILD_QUERY_REDPACKETRANK_ACK, Of<CLPFGuildQueryRedPacketRankAck>()},
      {E::NET_GUILD_ACTREDPACKET_ACK, Of<CLPFGuildActRedPacketAck>()},
      {E::NET_GUILD_QUERYWELFARE_ACK, Of<CLPFGuildQueryWelfareAck>(), {}, true},
      {E::NET_GUILD_FETCHWELFARE_ACK, Of<CLPFGuildFetchWelfareAck>()},
      {E::NET_ACCOUNT_BIND_STATE_ACK, Of<CLPFAccountBindStateAck>(), {E::CLIENT_ACCOUNT_BIND_STATE_ACK}},
      {E::NET_ACCOUNT_PHONE_BIND_ACK, Of<CLPFAccountPhoneBindAck>()},
      {E::NET_ACCOUNT_PHONE_CHANGE1_ACK, Of<CLPFAccountPhoneChange1Ack>()},
      {E::NET_ACCOUNT_PHONE_CHANGE2_ACK, Of<CLPFAccountPhoneChange2Ack>()},
      {E::NET_ACCOUNT_UNIFORM_BIND_ACK, Of<CLPFAccountUniformBindAck>()},
      {E::NET_ACCOUNT_UNIFORM_UNBIND_ACK, Of<CLPFAccountUniformUnbindAck>()},
      {E::NET_BANK_PASSWORD_INIT_ACK, Of<CLPFBankPasswordInitAck>()},
      {E::NET_BANK_PASSWORD_VERIFY_ACK, Of<CLPFBankPasswordVerifyAck>()},
      {E::NET_BANK_PASSWORD_MODIFY_ACK, Of<CLPFBankPasswordModifyAck>()},
      {E::NET_BANK_PASSWORD_RESET_ACK, Of<CLPFBankPasswordResetAck>()},
      {E::NET_BANK_ITEM_QUERY_ACK, Of<CLPFBankItemQueryAck>()},
      {E::NET_BANK_ITEM_STORE_ACK, Of<CLPFBankItemStoreAck>()},
      {E::NET_BANK_ITEM_FETCH_ACK, Of<CLPFBankItemFetchAck>()},
      {E::NET_BANK_ITEM_SEND_ACK, Of<CLPFBankItemSendAck>()},
      {E::NET_BANK_ITEM_LOG_QUERY_ACK, Of<CLPFBankItemLogQueryAck>()},
      {E::NET_AGENT_QUERY_INFO_ACK, Of<CLPFAgentQueryInfoAck>()},
      {E::NET_AGENT_QUERY_SUB_AMOUNT_ACK, Of<CLPFAgentQuerySubAccountAmountAck>()},
      {E::NET_AGENT_QUERY_SUB_LIST_ACK, Of<CLPFAgentQueryContributionListAck>()},
      {E::NET_AGENT_QUERY_USER_ACK, Of<CLPFAgentQueryContributionUserAck>()},
      {E::NET_MAIL_GIFT_SEND_ACK, Of<CLPFMailGiftSendAck>()},
      {E::NET_MAIL_GIFT_LOG_QUERY_ACK, Of<CLPFMailGiftLogQueryAck>()},
      {E::NET_MAIL_GIFT_RECALL_ACK, Of<CLPFMailGiftRecallAck>()},
      {E::NET_REALGOODS_ADD_QUERY_ACK, Of<CLPFRealGoodsQueryAddressAck>(), {E::CLIENT_REALGOODS_ADD_QUERY_ACK}},
      {E::NET_REALGOODS_CREATEORDER_ACK, Of<CLPFRealGoodsCreateOrderAck>()},
      {E::NET_REALGOODS_LOG_QUERY_ACK, Of<CLPFRealGoodsQueryExchangeLogAck>()},
      {E::NET_GUIDE_QUERY_ACK, Of<CLPFGuideDataQueryAck>()},
      {E::NET_FIRST_PACKAGE_FETCH_ACK, Of<CLPFFirstPackageFetchAck>(), {}, true},
      {E::NET_CDKEY_FETCH_REWARD_ACK, Of<CLPFCdkeyFetchRewardAck>()},
      {E::NET_EXCARD_QUERY_ACK, Of<CLPFCdkeyNumAck>()},
      {E::NET_EXCARD_USE_ACK, Of<CLPFCdkeyUseReqAck>()},
      {E::NET_EXCARD_SEND_ACK, Of<CLPFCdkeySendAck>()},
      {E::NET_MAGIC_TRADE_IN_ACK, Of<CLPFMagicTradeInAck>()},
      {E::NET_MAGIC_TRADE_OUT_ACK, Of<CLPFMagicTradeOutAck>()},
      {E::NET_WARHEAD_EXCHANGE_ACK, Of<CLPFWarheadExchangeAck>()},
  };
  return kCases;
}

// What the hub and the profile keep, as far as the screens can see it.
std::string Snapshot() {
  // The player is looked up on each call, so two snapshots around a delivery read the values of
  // their own moment.
  const GamePlayer& player = *Controller().player;
  // Most parts are told by presence or size, and the simple counters, flags and names by value. A
  // list that swaps one entry for another of the same length gives the same text, so a new field
  // that a reply may change should be added here by value if its content matters.
  const std::vector<std::string> parts = {
      Format("sign {0}/{1}/{2}", SignIns().GetSignDays(), SignIns().GetTotalDays(), SignIns().GetTodaySigned()),
      Format("wheel {0}/{1}", VipWheels().GetLotteryTimeUsed(), VipWheels().GetLotteryTimeTotal()),
      Format("notice {0}", Announcements().GetAnnouncementHasNew()),
      ShopKept(),
      "rank " + Held(Ranks().GetRankInfo(1)) + " " + Held(Ranks().GetGameRank()),
      "mail " + Held(Mails().GetAllMail()) + " " + Sized(Mails().GetAllMailInfo()),
      DailyChargeKept(),
      "pig " + Held(WelfarePigs().GetWelfarePigInfo()),
      InvestmentsKept(),
      "tasks " + Held(Tasks().GetTaskInfo()) + " " + Held(Achievements().GetTaskAchieveInfo()) + " " +
          Held(Tasks().GetActiveInfo()),
      LuckyNumberKept(),
      GuildsKept(),
      BindingsKept(),
      "vault " + Sized(Vaults().GetBankItemInfoList()) + " " + Sized(Vaults().GetBankItemLogInfoList()) + " " +
          Vaults().GetBankPassword(),
      Format("agent {0} {1} {2} {3} {4} ", Agents().GetAgentParams(), Agents().GetAgentCurrentAssets(),
             Agents().GetAgentTodayAssets(), Agents().GetAgentHistoryAssets(), Agents().GetAgentSubAccountAmount()) +
          Held(Agents().GetAgentSubAccountAmountInfo()) + " " + Sized(Agents().GetAgentSubAccountList()) + " " +
          Sized(MailGifts().GetMailGiftLogInfoList()),
      "guide " + Held(Guides().GetFinishedGuideFlags()),
      ExchangeCardsKept(),
      Format("player {0} {1} {2} {3} {4} {5} {6}", player.nick_name, player.guild_id, player.phone,
             player.has_un_read_mail, player.month_card_has_fetched, player.relief_finish_count,
             player.fetched_first_package),
      Format("player {0} {1} {2} {3} {4} {5} {6}", player.bank_password_flag, player.magic_item_id, player.magic_factor,
             player.rank_reward_gold, player.rank_reward_warhead, player.running_game_server.value_or("none"),
             player.finish_first_recharge),
  };
  std::string text;
  // One line for each part lets a failed comparison of two snapshots point at the part that moved.
  for (const auto& part : parts) text += part + "\n";
  return text;
}

using HubReplies = HubFixture;

// A lost reply arrives as an empty Value, which is not the same as a message full of zeros: there
// is no error code to read, and the hub may neither change anything nor raise an event.
TEST_F(HubReplies, AReplyLostWithTheConnectionChangesNothing) {
  // Taken once, before the loop, because no row may change anything: every later snapshot has to
  // equal this first one, so even a small change stays visible to the end.
  const std::string before = Snapshot();
  for (const ReplyCase& reply : Cases()) {
    SCOPED_TRACE(reply.event);
    Deliver(reply.event, Value());
    EXPECT_EQ(Snapshot(), before);
    // The first event is named only when the check fails, and then the list has at least one
    // entry, so front() is never called on an empty list.
    EXPECT_TRUE(raised_.empty()) << raised_.front();
  }
}

// Each reply that has an error code is delivered as a refusal with its other fields left at zero.
// The snapshot must then hold unless the row says otherwise, and the events must stay within those
// the row allows.
TEST_F(HubReplies, ARefusalChangesNothingButWhatItsRuleKeeps) {
  int refusals = 0;
  for (const ReplyCase& reply : Cases()) {
    // A fresh message of the row's type starts with every field at zero; only the error code is
    // filled in before it is delivered.
    SharedMessage refused(*reply.type);
    // SetErrcode both writes the code and tells whether the type has one. The facade's rows are
    // passed over before it is called, so their refusals are not tested here, though the other two
    // tests still deliver those replies.
    if (reply.facade_refuses || !refused.SetErrcode(3)) continue;  // a reply without an error code cannot be refused
    SCOPED_TRACE(reply.event);
    // Counted only after the skips, so the total is the number of refusals really delivered.
    ++refusals;
    // Taken anew for each row, unlike in the test above: a row such as the mail fetch may change
    // what is kept, and the next row must be compared with the hub as that left it.
    const std::string before = Snapshot();
    Deliver(reply.event, refused.ToValue());
    // Rows that may change something skip only this comparison; their events are still checked
    // below.
    if (!reply.refusal_keeps_something) {
      EXPECT_EQ(Snapshot(), before);
    }
    // This checks that nothing beyond the allowed events was raised, not that each allowed one
    // was: a refusal that raises nothing passes as well. It relies on raised_ holding the events
    // of the latest delivery, since an event allowed for an earlier row is usually not allowed for
    // this one.
    for (const std::string& name : raised_) EXPECT_TRUE(reply.refusal_raises.contains(name)) << name;
  }
  // Guards against a loop that passes by skipping. If SetErrcode found no error code in any type,
  // nothing would be compared and the test would still be green; at least 71 refusals have to be
  // delivered.
  EXPECT_GT(refusals, 70);
}

// The zero reply stands for a short one: every count 0, every list empty, every id unknown to the hub.
TEST_F(HubReplies, AnEmptyReplyIsHandledWithoutAFault) {
  // An error code of 0 means accepted, so these replies go down the path of success with nothing
  // in them. What one row leaves in the hub is there for the next, so a later reply may meet a
  // state that an earlier empty one has just filled.
  for (const ReplyCase& reply : Cases()) {
    SCOPED_TRACE(reply.event);
    // A whole message with zero fields, where the test of the lost connection sends a bare Value
    // with no message in it.
    Deliver(reply.event, SharedMessage(*reply.type).ToValue());
  }
  // Lets work put off to the next frames, such as opening a window, run inside the test, so that a
  // fault there shows too.
  StepFrames(2);
  // The rows run in table order, so the count goes from 0 to 1. With the two sign-in rows swapped,
  // the query would come last and put it back to 0.
  EXPECT_EQ(SignIns().GetSignDays(), 1);  // the query's 0, and then the day signed
  // An accepted list of no mail is still a list: it is held and empty, which differs from the
  // absent one that means the mail was never fetched.
  EXPECT_TRUE(Mails().GetAllMail().has_value());
  EXPECT_EQ(Controller().player->running_game_server, "fish-1");  // the zero code says that the game still runs
}

}  // namespace
}  // namespace coral::test
