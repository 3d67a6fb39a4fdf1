// The hub's daily sign-in, VIP wheel, rankings and mailbox: their requests, what the replies bring and the CLIENT_
// events raised on them. A screen that uses only these includes this header and calls `Mails()`; `Hub()` reaches the
// same members.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "content/tables/item_info.h"
#include "hall/hub/hub_feature.h"

namespace KXPROTO {
struct CLPFGetGameRankListAck;
struct CLPFGetRankListAck;
struct CLPFMailBatchQueryContentAck;
struct CLPFMailInfo;
}  // namespace KXPROTO

namespace coral {

class BaseModule;

class MailHub : public HubFeature {
 public:
  void SendQuerySign();
  void SendActSign();
  int32_t GetSignDays() const { return signDays; }  // -1 until the first sign-in query answers
  int32_t GetTotalDays() const { return totalDays; }
  int32_t GetTodaySigned() const { return todaySigned; }
  void ReqQueryVipLottery();
  void ReqActVIPLottery();
  int32_t GetLotteryTimeUsed() const { return lotteryUsed; }
  int32_t GetLotteryTimeTotal() const { return lotteryTotal; }
  void TryGetRankInfo(int32_t rank_type);
  std::shared_ptr<const KXPROTO::CLPFGetRankListAck> GetRankInfo(int32_t rank_type) const;
  void getGameRankListReq(int32_t rank_type);
  std::shared_ptr<const KXPROTO::CLPFGetGameRankListAck> GetGameRank() const { return gameRank; }
  void SendRankRewardFetchReq(int32_t rank_type);
  void ReqQueryAllMail();
  void ReqMoreMail();
  void ReqMailAccess(int32_t mail_id);
  void ReqMailFetchItem(int32_t mail_id);
  void ReqMailRemove(int8_t remove_type, const std::vector<int32_t>& ids);
  // Absent until the mailbox has asked for it: empty is a mailbox without mail.
  const std::optional<std::vector<int32_t>>& GetAllMail() const { return mailIdArray; }
  const std::map<int32_t, KXPROTO::CLPFMailInfo>& GetAllMailInfo() const { return mailInfo; }
  const KXPROTO::CLPFMailInfo* GetMailInfoById(int32_t id) const;

 protected:
  MailHub();
  ~MailHub();
  void Listen(BaseModule& hub);
  void Reset();

 private:
  void OnMailBatchContent(const KXPROTO::CLPFMailBatchQueryContentAck& ack);
  void RemoveMailId(int32_t id);
  void ShowNextMailReward();

  int32_t signDays = -1;
  int32_t totalDays = 0;
  int32_t todaySigned = 0;
  int32_t lotteryUsed = 0;
  int32_t lotteryTotal = 0;
  int32_t maxMailPerView = 100;

  std::map<int32_t, std::shared_ptr<const KXPROTO::CLPFGetRankListAck>> rankInfoDic;
  std::map<int32_t, int64_t> lastRankReqTime;  // local Unix milliseconds
  std::shared_ptr<const KXPROTO::CLPFGetGameRankListAck> gameRank;
  std::optional<int64_t> lastGameRankReqTime;

  std::optional<std::vector<int32_t>> mailIdArray;
  std::map<int32_t, KXPROTO::CLPFMailInfo> mailInfo;
  std::vector<std::vector<ItemInfo>> itemInfoList;  // mail rewards waiting for the popup, the shown one first
};

// The hub, as the screens that use only its sign-in, wheel, rankings and mail see it.
MailHub& Mails();

}  // namespace coral
