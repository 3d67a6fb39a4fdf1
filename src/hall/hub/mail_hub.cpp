#include "hall/hub/mail_hub.h"

#include <algorithm>

#include "account/events/mail_events.h"
#include "account/game_player.h"
#include "account/net_controller.h"
#include "base/log.h"
#include "framework/core/base_module.h"
#include "framework/core/module_manager.h"
#include "framework/ui/common_module.h"
#include "framework/ui/items/item_views.h"
#include "hall/hub/list_pages.h"
#include "net/protocol/platform/mail.h"
#include "net/reply_listener.h"

namespace coral {

using namespace kxproto;

namespace {

constexpr int8_t kMailDone = 3;

}  // namespace

MailHub::MailHub() = default;

MailHub::~MailHub() = default;

void MailHub::Reset() {
  mailIdArray_.reset();
  mailInfo_.clear();
  itemInfoList_.clear();
}

void MailHub::Listen(BaseModule& hub) {
  ListenToReply(hub, msg_type::NET_QUERY_ALL_MAIL, [this](const CLPFMailQueryAllIdsAck& ack) {
    mailIdArray_ = ack.array;
    Module().Raise(msg_type::CLIENT_ALL_MAIL_ACK);
  });
  ListenToReply(hub, msg_type::NET_MAIL_CONTENT_ACK,
                [this](const CLPFMailBatchQueryContentAck& ack) { OnMailBatchContent(ack); });
  ListenToReply(hub, msg_type::NET_MAIL_ACCESS_ACK, [this](const CLPFMailAccessAck& ack, const MailAccessAsked& echo) {
    Player().has_un_read_mail = ack.has_unread_mail;
    Module().Raise(msg_type::CLIENT_REDDOT_MAIL_REFRESH);
    const int32_t id = echo.accessId;
    if (const auto mail = mailInfo_.find(id); mail == mailInfo_.end()) {
      log::Warn("已读的邮件 {0} 没有内容", id);
    } else {
      mail->second.state = MailStateOnceRead(mail->second.state, mail->second.item_len);
    }
    ReqQueryAllMail();
  });
  ListenToReply(hub, msg_type::NET_MAIL_FETCH_ACK, [this](const CLPFMailFetchItemAck& ack, const MailFetchAsked& echo) {
    Player().has_un_read_mail = ack.has_unread_mail;
    Module().Raise(msg_type::CLIENT_REDDOT_MAIL_REFRESH);
    if (ToastIfRefused(ack)) return;
    itemInfoList_.push_back(ToItemInfos(ack.items));
    if (itemInfoList_.size() == 1) ShowNextMailReward();
    const int32_t id = echo.fetchId;
    if (const auto mail = mailInfo_.find(id); mail != mailInfo_.end()) {
      mail->second.state = kMailDone;
    } else {
      log::Warn("领取附件的邮件 {0} 没有内容", id);
    }
    ReqQueryAllMail();
  });
  ListenToReply(hub, msg_type::NET_MAIL_REMOVE_ACK, [this](const CLPFMailRemoveAck& ack) {
    Player().has_un_read_mail = ack.has_unread_mail;
    Module().Raise(msg_type::CLIENT_REDDOT_MAIL_REFRESH);
    if (ToastIfRefused(ack) || ack.removed_ids.empty()) return;
    ToastDone();
    for (const int32_t id : ack.removed_ids) RemoveMailId(id);
    ReqQueryAllMail();
  });
  ListenToReply(hub, msg_type::NET_MAIL_ARRIVE_NTF, [this](const CLPFMailArriveNtf& notice) {
    Player().has_un_read_mail = 1;
    Module().Raise(msg_type::CLIENT_REDDOT_MAIL_REFRESH);
    // Without a list the mailbox fetches it whole when it opens, the new mail with it.
    if (mailIdArray_) {
      mailIdArray_->insert(mailIdArray_->begin(), notice.mail_info.id);
      mailInfo_[notice.mail_info.id] = notice.mail_info;
    }
    Module().Raise(msg_type::CLIENT_MAIL_REFRESH);
  });
  ListenToReply(hub, msg_type::NET_MAIL_DELETE_NTF, [this](const CLPFMailDeleteNtf& notice) {
    RemoveMailId(notice.mail_id);
    Module().Raise(msg_type::CLIENT_MAIL_REFRESH);
  });
}

void MailHub::ReqQueryAllMail() {
  if (!mailIdArray_) return Net().SendQueryAllMailId();
  Module().Raise(msg_type::CLIENT_ALL_MAIL_ACK);
}

void MailHub::ReqMoreMail() {
  if (mailIdArray_) {
    const std::vector<int32_t> wanted = MailsToFetch(
        *mailIdArray_, [this](int32_t id) { return mailInfo_.contains(id); }, maxMailPerView_);
    if (!wanted.empty()) return Net().SendMailBatchQueryContentReq(wanted, "CN");
  }
  Module().Raise(msg_type::CLIENT_MAIL_REFRESH);
}

void MailHub::ReqMailAccess(int32_t mail_id) { Net().SendMailAccessReq(mail_id); }

void MailHub::ReqMailFetchItem(int32_t mail_id) { Net().SendMailFetchItem(mail_id); }

void MailHub::ReqMailRemove(int8_t remove_type, const std::vector<int32_t>& ids) {
  Net().SendMailRemoveReq(remove_type, ids);
}

const CLPFMailInfo* MailHub::GetMailInfoById(int32_t id) const {
  const auto mail = mailInfo_.find(id);
  return mail == mailInfo_.end() ? nullptr : &mail->second;
}

void MailHub::OnMailBatchContent(const CLPFMailBatchQueryContentAck& ack) {
  if (!ack.invalid_array.empty()) {
    for (const int32_t id : ack.invalid_array) mailInfo_.erase(id);
    if (mailIdArray_) {
      std::erase_if(*mailIdArray_, [&](int32_t id) { return std::ranges::count(ack.invalid_array, id) > 0; });
    }
  }
  for (const auto& mail : ack.result_array) mailInfo_[mail.id] = mail;
  Module().Raise(msg_type::CLIENT_MAIL_REFRESH);
}

void MailHub::RemoveMailId(int32_t id) {
  mailInfo_.erase(id);
  if (!mailIdArray_) return;
  if (const auto found = std::ranges::find(*mailIdArray_, id); found != mailIdArray_->end()) mailIdArray_->erase(found);
}

// One popup a fetched mail, in the order of the replies.
void MailHub::ShowNextMailReward() {
  if (itemInfoList_.empty()) return;
  Modules().Require<CommonModule>().SetItemData(itemInfoList_.front(), WhileAlive(Module(), [this] {
                                                  if (!itemInfoList_.empty())
                                                    itemInfoList_.erase(itemInfoList_.begin());
                                                  ShowNextMailReward();
                                                }));
}

}  // namespace coral
