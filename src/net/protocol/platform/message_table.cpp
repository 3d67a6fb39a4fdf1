/*
 * Gathers the platform module's message types into one table and hands it out as a read-only span.
 * Each header gives its messages a mid, a pid and a field list, and the template MessageTable
 * receives them as type arguments under kPlatformModule. Defining a message in a header does not
 * enter it here; its name must also be added to the list. Records that only travel inside a
 * message, such as CLPFMailInfo or CLPFGuildBagLog, have no pid and stay out. The using directive
 * lets namespace coral name the kxproto types without a prefix.
 */
#include "net/protocol/codec.h"
#include "net/protocol/platform/agent.h"
#include "net/protocol/platform/binding.h"
#include "net/protocol/platform/cash_out.h"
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

namespace coral {

using namespace kxproto;

// Requests, replies and notices are all entered, each under its own name, since a request's Ack
// alias does not stand in for its reply. The entries follow their pids, counted from 0:
// CLPFLogoutReq comes first with pid 0, CLPFResSyncNtf has 1, CLPFMailQueryAllIdsReq has 34 and
// CLPFDdzMatchStartingNtf has 222. Put a new message where its pid belongs, so that a gap or a
// duplicate stays easy to see. The span owns no entries and gives const access, so callers can
// read the table but not change it through the span.
std::span<const MessageType> PlatformMessages() {
  // clang-format off
  return MessageTable<kPlatformModule,
      CLPFLogoutReq,
      CLPFResSyncNtf,
      CLPFResChangedNtf,
      CLPFItemGetListReq, CLPFItemGetListAck,
      CLPFItemUseReq, CLPFItemUseAck,
      CLPFItemCountChangeNtf,
      CLPFItemBuyReq, CLPFItemBuyAck,
      CLPFShopQueryBuyCountReq, CLPFShopQueryBuyCountAck,
      CLPFShopBuyReq, CLPFShopBuyAck,
      CLPFRechargeReq, CLPFRechargeAck,
      CLPFRechargeSuccessNtf,
      CLPFGetRankListReq, CLPFGetRankListAck,
      CLPFLevelExpChangedNtf,
      CLPFLevelUpNtf,
      CLPFVipExpChangedNtf,
      CLPFModifyNicknameReq, CLPFModifyNicknameAck,
      CLPFModifyHeadReq, CLPFModifyHeadAck,
      CLPFQuerySignReq, CLPFQuerySignAck,
      CLPFActSignReq, CLPFActSignAck,
      CLPFQueryVipWheelReq, CLPFQueryVipWheelAck,
      CLPFActVipWheelReq, CLPFActVipWheelAck,
      CLPFMailQueryAllIdsReq, CLPFMailQueryAllIdsAck,
      CLPFMailBatchQueryContentReq, CLPFMailBatchQueryContentAck,
      CLPFMailAccessReq, CLPFMailAccessAck,
      CLPFMailFetchItemReq, CLPFMailFetchItemAck,
      CLPFMailRemoveReq, CLPFMailRemoveAck,
      CLPFMailArriveNtf,
      CLPFMailDeleteNtf,
      CLPFGuildCreateReq, CLPFGuildCreateAck,
      CLPFGuildQueryRecommendListReq, CLPFGuildQueryRecommendListAck,
      CLPFGuildSearchReq, CLPFGuildSearchAck,
      CLPFGuildQuickJoinReq, CLPFGuildQuickJoinAck,
      CLPFGuildJoinReq, CLPFGuildJoinAck,
      CLPFGuildQueryJoinListReq, CLPFGuildQueryJoinListAck,
      CLPFGuildHandleJoinReq, CLPFGuildHandleJoinAck,
      CLPFGuildJoinResponseNtf,
      CLPFGuildNewJoinRequestNtf,
      CLPFGuildQueryInfoReq, CLPFGuildQueryInfoAck,
      CLPFGuildModifyInfoReq, CLPFGuildModifyInfoAck,
      CLPFGuildModifyMemberJobReq, CLPFGuildModifyMemberJobAck,
      CLPFGuildKickMemberReq, CLPFGuildKickMemberAck,
      CLPFGuildKickMemberNtf,
      CLPFGuildExitReq, CLPFGuildExitAck,
      CLPFGuildUpgradeReq, CLPFGuildUpgradeAck,
      CLPFGuildQueryWelfareReq, CLPFGuildQueryWelfareAck,
      CLPFGuildFetchWelfareReq, CLPFGuildFetchWelfareAck,
      CLPFGuildQueryRedPacketInfoReq, CLPFGuildQueryRedPacketInfoAck,
      CLPFGuildQueryRedPacketRankReq, CLPFGuildQueryRedPacketRankAck,
      CLPFGuildActRedPacketReq, CLPFGuildActRedPacketAck,
      CLPFGuildBagQueryInfoReq, CLPFGuildBagQueryInfoAck,
      CLPFGuildBagQueryLogReq, CLPFGuildBagQueryLogAck,
      CLPFGuildBagStoreItemReq, CLPFGuildBagStoreItemAck,
      CLPFGuildBagFetchItemReq, CLPFGuildBagFetchItemAck,
      CLPFGuildBagFetchItemNtf,
      CLPFMessageBroadcastNtf,
      CLPFRoomGoldUpdateNtf,
      CLPFTaskQueryReq, CLPFTaskQueryAck,
      CLPFTaskFetchTaskRewardsReq, CLPFTaskFetchTaskRewardsAck,
      CLPFTaskFetchActiveRewardsReq, CLPFTaskFetchActiveRewardsAck,
      CLPFTaskAchieveQueryInfoReq, CLPFTaskAchieveQueryInfoAck,
      CLPFTaskAchieveFetchRewardReq, CLPFTaskAchieveFetchRewardAck,
      CLPFMonthCardFetchRewardReq, CLPFMonthCardFetchRewardAck,
      CLPFReliefGoldFetchReq, CLPFReliefGoldFetchAck,
      CLPFShakeNumberQueryInfoReq, CLPFShakeNumberQueryInfoAck,
      CLPFShakeNumberActReq, CLPFShakeNumberActAck,
      CLPFShakeNumberFetchRewardReq, CLPFShakeNumberFetchRewardAck,
      CLPFShakeNumberFetchBoxRewardReq, CLPFShakeNumberFetchBoxRewardAck,
      CLPFRechargeDailyQueryReq, CLPFRechargeDailyQueryAck,
      CLPFWelfarePigQueryInfoReq, CLPFWelfarePigQueryInfoAck,
      CLPFWelfarePigFetchMaterialReq, CLPFWelfarePigFetchMaterialAck,
      CLPFWelfarePigBrokenReq, CLPFWelfarePigBrokenAck,
      CLPFWelfarePigSearchReq, CLPFWelfarePigSearchAck,
      CLPFInvestGunQueryInfoReq, CLPFInvestGunQueryInfoAck,
      CLPFInvestGunFetchRewardReq, CLPFInvestGunFetchRewardAck,
      CLPFInvestCostQueryInfoReq, CLPFInvestCostQueryInfoAck,
      CLPFInvestCostFetchRewardReq, CLPFInvestCostFetchRewardAck,
      CLPFFirstPackageFetchReq, CLPFFirstPackageFetchAck,
      CLPFAnnouncementChangedNtf,
      CLPFVipFillUpCurrencyNtf,
      CLPFRealGoodsQueryAddressReq, CLPFRealGoodsQueryAddressAck,
      CLPFRealGoodsCreateOrderReq, CLPFRealGoodsCreateOrderAck,
      CLPFRealGoodsQueryExchangeLogReq, CLPFRealGoodsQueryExchangeLogAck,
      CLPFGuideDataQueryReq, CLPFGuideDataQueryAck,
      CLPFGuideDataActRpt,
      CLPFClientConfigPublishNtf,
      CLPFSubGamesOnlineCountReq, CLPFSubGamesOnlineCountAck,
      CLPFCdkeyFetchRewardReq, CLPFCdkeyFetchRewardAck,
      CLPFCdkeyNumReq, CLPFCdkeyNumAck,
      CLPFCdkeyUseReq, CLPFCdkeyUseReqAck,
      CLPFCdkeySendReq, CLPFCdkeySendAck,
      CLPFAccountBindStateReq, CLPFAccountBindStateAck,
      CLPFAccountPhoneBindReq, CLPFAccountPhoneBindAck,
      CLPFAccountPhoneChange1Req, CLPFAccountPhoneChange1Ack,
      CLPFAccountPhoneChange2Req, CLPFAccountPhoneChange2Ack,
      CLPFAccountUniformBindReq, CLPFAccountUniformBindAck,
      CLPFAccountUniformUnbindReq, CLPFAccountUniformUnbindAck,
      CLPFPlayerNicknameQueryReq, CLPFPlayerNicknameQueryAck,
      CLPFBankPasswordInitReq, CLPFBankPasswordInitAck,
      CLPFBankPasswordVerifyReq, CLPFBankPasswordVerifyAck,
      CLPFBankPasswordModifyReq, CLPFBankPasswordModifyAck,
      CLPFBankPasswordResetReq, CLPFBankPasswordResetAck,
      CLPFBankItemQueryReq, CLPFBankItemQueryAck,
      CLPFBankItemStoreReq, CLPFBankItemStoreAck,
      CLPFBankItemFetchReq, CLPFBankItemFetchAck,
      CLPFBankItemSendReq, CLPFBankItemSendAck,
      CLPFBankItemLogQueryReq, CLPFBankItemLogQueryAck,
      CLPFBankItemLogDetailQueryReq, CLPFBankItemLogDetailQueryAck,
      CLPFAgentQueryInfoReq, CLPFAgentQueryInfoAck,
      CLPFAgentQuerySubAccountAmountReq, CLPFAgentQuerySubAccountAmountAck,
      CLPFAgentQueryContributionListReq, CLPFAgentQueryContributionListAck,
      CLPFAgentQueryContributionUserReq, CLPFAgentQueryContributionUserAck,
      CLPFContinuousRewardFetchReq, CLPFContinuousRewardFetchAck,
      CLPFMailGiftSendReq, CLPFMailGiftSendAck,
      CLPFMailGiftLogQueryReq, CLPFMailGiftLogQueryAck,
      CLPFMailGiftRecallReq, CLPFMailGiftRecallAck,
      CLPFLastGameQueryReq, CLPFLastGameQueryAck,
      CLPFRankRewardFetchReq, CLPFRankRewardFetchAck,
      CLPFCashOutBindBankCardReq, CLPFCashOutBindBankCardAck,
      CLPFCashOutQueryBankCardReq, CLPFCashOutQueryBankCardAck,
      CLPFCashOutCreateOrderReq, CLPFCashOutCreateOrderAck,
      CLPFCashOutLogQueryReq, CLPFCashOutLogQueryAck,
      CLPFDdzMatchStartingNtf,
      CLPFMagicTradeInReq, CLPFMagicTradeInAck,
      CLPFMagicTradeOutReq, CLPFMagicTradeOutAck,
      CLPFWarheadExchangeReq, CLPFWarheadExchangeAck,
      CLPFBroadcastPositionChangeNtf,
      CLPFGetGameRankListReq, CLPFGetGameRankListAck>();
  // clang-format on
}

}  // namespace coral
