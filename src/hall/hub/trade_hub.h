// The hub's agents, mail gifts, real goods, novice guide, first package, exchange cards and magic and warhead trades:
// their requests, what the replies bring and the CLIENT_ events raised on them. A screen that uses only these includes
// this header and calls `Trades()`; `Hub()` reaches the same members.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hall/hub/hub_feature.h"

namespace KXPROTO {
struct CLPFAgentContributionInfo;
struct CLPFAgentRechargeInfo;
struct CLPFAgentSubAccountAmountInfo;
struct CLPFMailGiftData;
struct CLPFMailGiftLogInfo;
}  // namespace KXPROTO

namespace coral {

class BaseModule;

class TradeHub : public HubFeature {
 public:
  void SendAgentQueryInfoReq();
  void SendAgentQuerySubAccountAmountReq();
  void SendAgentQueryContributionListReq(int32_t page);
  void SendAgentQueryContributionUserReq(int32_t user_id, int32_t page);
  void MailGiftSendReq(const std::vector<KXPROTO::CLPFMailGiftData>& gifts, int32_t user_id);
  void MailGiftLogQueryReq();
  void MailGiftRecallReq(int64_t record_number);
  void SendRealGoodsQueryAddressReq();
  void SendRealGoodsCreateOrderReq(int32_t goods_id, const std::string& name, const std::string& phone,
                                   const std::string& address);
  void SendRealGoodsQueryExchangeLogReq();
  void SendGuideDataQueryReq();
  void SendGuideDataActRpt(int32_t flag);
  void SendFirstPackageFetchReq();
  void SendCdkeyFetchRewardReq(const std::string& code);
  void SendCdkeyNumQueryReq();
  void SendCdkeyUseReq(int64_t num);
  void SendCdkeySendReq(int64_t num, int32_t user_id);
  void SendMagicTradeInReq(int32_t item_id, int32_t item_sub_id, int64_t item_count, int64_t factor);
  void SendMagicTradeOutReq(int64_t item_count);
  void SendWarheadExchangeReq(int32_t item_id, int32_t item_sub_id, int64_t item_count, int32_t action);
  // Opens the guide at `step` once the finished steps are known, unless it is one of them.
  void CheckFishingGuide(int32_t step);

  const std::string& GetAgentParams() const { return agentParams; }
  int32_t GetAgentCurrentAssets() const { return agentCurrentAssets; }
  int32_t GetAgentTodayAssets() const { return agentTodayAssets; }
  int32_t GetAgentHistoryAssets() const { return agentHistoryAssets; }
  int32_t GetAgentSubAccountAmount() const { return agentSubAccountAmount; }
  std::shared_ptr<const std::vector<KXPROTO::CLPFAgentSubAccountAmountInfo>> GetAgentSubAccountAmountInfo() const {
    return agentSubAccountAmountInfo;
  }
  const std::vector<KXPROTO::CLPFAgentContributionInfo>& GetAgentSubAccountList() const { return agentsList; }
  // Empty for a user that was never asked for.
  const std::vector<KXPROTO::CLPFAgentRechargeInfo>& GetAgentContributionList(int32_t user_id) const;
  const std::vector<KXPROTO::CLPFMailGiftLogInfo>& GetMailGiftLogInfoList() const { return mailGiftLogInfoList; }
  const std::optional<std::vector<int32_t>>& GetFinishedGuideFlags() const { return finishedGuideFlagList; }
  int64_t GetCradNum() const { return cardNum; }

 protected:
  TradeHub();
  ~TradeHub();
  void Listen(BaseModule& hub);
  void Reset();

 private:
  std::string agentParams;
  int32_t agentCurrentAssets = 0;
  int32_t agentTodayAssets = 0;
  int32_t agentHistoryAssets = 0;
  int32_t agentSubAccountAmount = 0;
  std::shared_ptr<const std::vector<KXPROTO::CLPFAgentSubAccountAmountInfo>> agentSubAccountAmountInfo;
  std::vector<KXPROTO::CLPFAgentContributionInfo> agentsList;
  std::map<int32_t, std::vector<KXPROTO::CLPFAgentRechargeInfo>> agentContributionDic;
  std::vector<KXPROTO::CLPFMailGiftLogInfo> mailGiftLogInfoList;
  std::optional<std::vector<int32_t>> finishedGuideFlagList;
  int64_t cardNum = 0;
};

// The hub, as the screens that use only its trades see it.
TradeHub& Trades();

}  // namespace coral
