// The daily sign-in, the VIP wheel, the rankings and the mailbox.
#include "hall/hub/mail_hub.h"

#include <algorithm>

#include "account/events/mail_events.h"
#include "account/events/rank_events.h"
#include "account/events/task_events.h"
#include "account/events/welfare_events.h"
#include "account/game_player.h"
#include "account/net_controller.h"
#include "base/clock.h"
#include "base/log.h"
#include "framework/core/base_module.h"
#include "framework/core/module_manager.h"
#include "framework/ui/common_module.h"
#include "framework/ui/game_controller.h"
#include "framework/ui/items/item_views.h"
#include "hall/hub/hub_parts.h"
#include "hall/hub/hub_popups.h"
#include "hall/hub/list_pages.h"
#include "hall/hub/rank_hub.h"
#include "hall/hub/sign_in_hub.h"
#include "hall/hub/vip_wheel_hub.h"
#include "net/protocol/platform/mail.h"
#include "net/protocol/platform/ranking.h"
#include "net/protocol/platform/welfare.h"
#include "net/reply_listener.h"

namespace coral {

using namespace KXPROTO;

// The feature's parts, in the order in which they start to listen.
using MailFeature = FeatureHub<HubFeatureSlot::kMail, SignInHub, VipWheelHub, RankHub, MailHub>;

namespace {

constexpr int64_t kRankListLifeMs = 600'000;
constexpr int64_t kGameRankLifeMs = 300'000;
constexpr int32_t kGoldRank = 1;
constexpr int8_t kMailDone = 3;

int64_t LocalNowMs() { return Clock::Get().UnixMs(); }

}  // namespace

RankHub& Ranks() { return MailFeature::Loaded<RankHub>(); }

// Here, where the records their members hold are complete.
RankHub::RankHub() = default;
RankHub::~RankHub() = default;
MailHub& Mails() { return MailFeature::Loaded<MailHub>(); }

MailHub::MailHub() = default;
MailHub::~MailHub() = default;

SignInHub& SignIns() { return MailFeature::Loaded<SignInHub>(); }

void SignInHub::Reset() {
  signDays = -1;
  totalDays = todaySigned = 0;
}

void RankHub::Reset() {
  rankInfoDic.clear();
  lastRankReqTime.clear();
  gameRank.reset();
  lastGameRankReqTime.reset();
}

void MailHub::Reset() {
  mailIdArray.reset();
  mailInfo.clear();
  itemInfoList.clear();
}

void SignInHub::Listen(BaseModule& hub) {
  ListenToReply(hub, MsgType::NET_QUERY_SIGN, [this](const CLPFQuerySignAck& ack) {
    signDays = ack.signed_count;
    totalDays = ack.total_days;
    todaySigned = ack.today_signed;
    Module().Raise(MsgType::CLIENT_SIGN_QUERY_ACK);
  });
  ListenToSuccess(hub, MsgType::NET_ACT_SIGN, [this](const CLPFActSignAck& ack) {
    todaySigned = 1;
    ++signDays;
    Module().Raise(MsgType::CLIENT_SIGNED_SHOW);
    ShowRewards(ToItemInfos(ack.items), true);
    Net().SendTaskQueryReq();
    Net().SendTaskAchieveQueryReq();
  });
}

VipWheelHub& VipWheels() { return MailFeature::Loaded<VipWheelHub>(); }

void VipWheelHub::Listen(BaseModule& hub) {
  ListenToReply(hub, MsgType::NET_VIPLOTTERY_QUERY, [this](const CLPFQueryVipWheelAck& ack) {
    lotteryUsed = ack.used_count;
    lotteryTotal = ack.total_count;
    Module().Raise(MsgType::CLIENT_PLAYER_VIPLOTTERY_QUERY);
  });
  hub.Listen(MsgType::NET_VIPLOTTERY_ACT, [this](const Message& event) {
    if (event.Content.IsNull()) return;
    const auto& ack = event.Content.As<CLPFActVipWheelAck>();
    Module().Raise(MsgType::CLIENT_PLAYER_VIPLOTTERY_ACK, event.Content);
    if (!ToastIfRefused(ack)) ReqQueryVipLottery();
  });
}

void RankHub::Listen(BaseModule& hub) {
  ListenToReply(hub, MsgType::NET_RANKINFO_ACK, [this](const CLPFGetRankListAck& ack, const RankListAsked& echo) {
    const int32_t type = echo.rankType;
    rankInfoDic[type] = std::make_shared<const CLPFGetRankListAck>(ack);
    lastRankReqTime[type] = LocalNowMs();
    Module().Raise(MsgType::CLIENT_RANKINFO_REFRESH, type);
  });
  ListenToReply(hub, MsgType::NET_GAMERANK_ACK, [this](const CLPFGetGameRankListAck& ack) {
    gameRank = std::make_shared<const CLPFGetGameRankListAck>(ack);
    lastGameRankReqTime = LocalNowMs();
    Module().Raise(MsgType::CLIENT_GAMERANK_ACK, gameRank);
  });
  ListenToSuccess(hub, MsgType::NET_RANK_REWARD_FETCH_ACK,
                  [this](const CLPFRankRewardFetchAck& ack, const RankRewardAsked& echo) {
                    const int32_t type = echo.rankType;
                    if (const auto found = rankInfoDic.find(type); found != rankInfoDic.end() && found->second) {
                      auto fetched = std::make_shared<CLPFGetRankListAck>(*found->second);
                      fetched->fetched_lastday_reward = 1;
                      found->second = std::move(fetched);
                    }
                    (type == kGoldRank ? Player().RankRewardGold : Player().RankRewardWarhead) = 0;
                    ShowRewards(ToItemInfos(ack.items), true);
                    Module().Raise(MsgType::CLIENT_RANKINFO_REFRESH, type);
                    Module().Raise(MsgType::CLIENT_RANK_REWARD_FETCH_ACK);
                  });
}

void MailHub::Listen(BaseModule& hub) {
  ListenToReply(hub, MsgType::NET_QUERY_ALL_MAIL, [this](const CLPFMailQueryAllIdsAck& ack) {
    mailIdArray = ack.array;
    Module().Raise(MsgType::CLIENT_ALL_MAIL_ACK);
  });
  ListenToReply(hub, MsgType::NET_MAIL_CONTENT_ACK,
                [this](const CLPFMailBatchQueryContentAck& ack) { OnMailBatchContent(ack); });
  ListenToReply(hub, MsgType::NET_MAIL_ACCESS_ACK, [this](const CLPFMailAccessAck& ack, const MailAccessAsked& echo) {
    Player().HasUnReadMail = ack.has_unread_mail;
    Module().Raise(MsgType::CLIENT_REDDOT_MAIL_REFRESH);
    const int32_t id = echo.accessId;
    if (const auto mail = mailInfo.find(id); mail == mailInfo.end()) {
      Log::Warn("已读的邮件 {0} 没有内容", id);
    } else {
      mail->second.state = MailStateOnceRead(mail->second.state, mail->second.item_len);
    }
    ReqQueryAllMail();
  });
  ListenToReply(hub, MsgType::NET_MAIL_FETCH_ACK, [this](const CLPFMailFetchItemAck& ack, const MailFetchAsked& echo) {
    Player().HasUnReadMail = ack.has_unread_mail;
    Module().Raise(MsgType::CLIENT_REDDOT_MAIL_REFRESH);
    if (ToastIfRefused(ack)) return;
    itemInfoList.push_back(ToItemInfos(ack.items));
    if (itemInfoList.size() == 1) ShowNextMailReward();
    const int32_t id = echo.fetchId;
    if (const auto mail = mailInfo.find(id); mail != mailInfo.end()) {
      mail->second.state = kMailDone;
    } else {
      Log::Warn("领取附件的邮件 {0} 没有内容", id);
    }
    ReqQueryAllMail();
  });
  ListenToReply(hub, MsgType::NET_MAIL_REMOVE_ACK, [this](const CLPFMailRemoveAck& ack) {
    Player().HasUnReadMail = ack.has_unread_mail;
    Module().Raise(MsgType::CLIENT_REDDOT_MAIL_REFRESH);
    if (ToastIfRefused(ack) || ack.removed_ids.empty()) return;
    ToastDone();
    for (const int32_t id : ack.removed_ids) RemoveMailId(id);
    ReqQueryAllMail();
  });
  ListenToReply(hub, MsgType::NET_MAIL_ARRIVE_NTF, [this](const CLPFMailArriveNtf& notice) {
    Player().HasUnReadMail = 1;
    Module().Raise(MsgType::CLIENT_REDDOT_MAIL_REFRESH);
    // Without a list the mailbox fetches it whole when it opens, the new mail with it.
    if (mailIdArray) {
      mailIdArray->insert(mailIdArray->begin(), notice.mail_info.id);
      mailInfo[notice.mail_info.id] = notice.mail_info;
    }
    Module().Raise(MsgType::CLIENT_MAIL_REFRESH);
  });
  ListenToReply(hub, MsgType::NET_MAIL_DELETE_NTF, [this](const CLPFMailDeleteNtf& notice) {
    RemoveMailId(notice.mail_id);
    Module().Raise(MsgType::CLIENT_MAIL_REFRESH);
  });
}

void SignInHub::SendQuerySign() { Net().SendQuerySignReq(); }
void SignInHub::SendActSign() { Net().SendActSignReq(); }
void VipWheelHub::ReqQueryVipLottery() { Net().SendQueryVipWheelReq(); }
void VipWheelHub::ReqActVIPLottery() { Net().SendActVipWheelReq(); }

void RankHub::TryGetRankInfo(int32_t rank_type) {
  const auto list = rankInfoDic.find(rank_type);
  const auto time = lastRankReqTime.find(rank_type);
  if (list != rankInfoDic.end() && time != lastRankReqTime.end() &&
      IsFresh(time->second, LocalNowMs(), kRankListLifeMs)) {
    return Module().Raise(MsgType::CLIENT_RANKINFO_REFRESH, rank_type);
  }
  Net().SendGetRankListReq(rank_type);
}

std::shared_ptr<const CLPFGetRankListAck> RankHub::GetRankInfo(int32_t rank_type) const {
  const auto list = rankInfoDic.find(rank_type);
  return list == rankInfoDic.end() ? nullptr : list->second;
}

void RankHub::getGameRankListReq(int32_t rank_type) {
  if (lastGameRankReqTime && IsFresh(*lastGameRankReqTime, LocalNowMs(), kGameRankLifeMs)) {
    return Module().Raise(MsgType::CLIENT_GAMERANK_ACK, gameRank);
  }
  Net().SendGetGameRankListReq(rank_type);
}

void RankHub::SendRankRewardFetchReq(int32_t rank_type) { Net().SendRankRewardFetchReq(rank_type); }

void MailHub::ReqQueryAllMail() {
  if (!mailIdArray) return Net().SendQueryAllMailId();
  Module().Raise(MsgType::CLIENT_ALL_MAIL_ACK);
}

void MailHub::ReqMoreMail() {
  if (mailIdArray) {
    const std::vector<int32_t> wanted = MailsToFetch(
        *mailIdArray, [this](int32_t id) { return mailInfo.contains(id); }, maxMailPerView);
    if (!wanted.empty()) return Net().SendMailBatchQueryContentReq(wanted, "CN");
  }
  Module().Raise(MsgType::CLIENT_MAIL_REFRESH);
}

void MailHub::ReqMailAccess(int32_t mail_id) { Net().SendMailAccessReq(mail_id); }
void MailHub::ReqMailFetchItem(int32_t mail_id) { Net().SendMailFetchItem(mail_id); }
void MailHub::ReqMailRemove(int8_t remove_type, const std::vector<int32_t>& ids) {
  Net().SendMailRemoveReq(remove_type, ids);
}

const CLPFMailInfo* MailHub::GetMailInfoById(int32_t id) const {
  const auto mail = mailInfo.find(id);
  return mail == mailInfo.end() ? nullptr : &mail->second;
}

void MailHub::OnMailBatchContent(const CLPFMailBatchQueryContentAck& ack) {
  if (!ack.invalid_array.empty()) {
    for (const int32_t id : ack.invalid_array) mailInfo.erase(id);
    if (mailIdArray) {
      std::erase_if(*mailIdArray, [&](int32_t id) { return std::ranges::count(ack.invalid_array, id) > 0; });
    }
  }
  for (const auto& mail : ack.result_array) mailInfo[mail.id] = mail;
  Module().Raise(MsgType::CLIENT_MAIL_REFRESH);
}

void MailHub::RemoveMailId(int32_t id) {
  mailInfo.erase(id);
  if (!mailIdArray) return;
  if (const auto found = std::ranges::find(*mailIdArray, id); found != mailIdArray->end()) mailIdArray->erase(found);
}

// One popup a fetched mail, in the order of the replies.
void MailHub::ShowNextMailReward() {
  if (itemInfoList.empty()) return;
  Modules().Require<CommonModule>().SetItemData(itemInfoList.front(), WhileAlive(Module(), [this] {
                                                  if (!itemInfoList.empty()) itemInfoList.erase(itemInfoList.begin());
                                                  ShowNextMailReward();
                                                }));
}

// What the hub makes this feature with.
std::unique_ptr<HubParts> MakeMailParts(BaseModule& hub) { return std::make_unique<MailFeature>(hub); }

}  // namespace coral
