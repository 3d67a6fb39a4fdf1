/*
 * Holds the mailbox in two steps: first the list of all ids, then the contents, fetched in batches
 * as the screens ask for more. Replies and notices change both caches and then raise an event on
 * which the screens redraw. The id list is optional, and its absence is what makes the next
 * ReqQueryAllMail go to the server. Fetched rewards wait in a queue that shows one popup at a
 * time.
 */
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

// The state that a mail takes here once its attachments were fetched.
constexpr int8_t kMailDone = 3;

}  // namespace

MailHub::MailHub() = default;

// Defined here, where the mail record that the map holds is a complete type.
MailHub::~MailHub() = default;

// Resetting the id list, not just emptying it, makes the next ReqQueryAllMail send a request
// again.
void MailHub::Reset() {
  mail_id_array_.reset();
  mail_info_.clear();
  item_info_list_.clear();
}

void MailHub::Listen(BaseModule& hub) {
  ListenToReply(hub, msg_type::NET_QUERY_ALL_MAIL, [this](const CLPFMailQueryAllIdsAck& ack) {
    mail_id_array_ = ack.array;
    Module().Raise(msg_type::CLIENT_ALL_MAIL_ACK);
  });
  ListenToReply(hub, msg_type::NET_MAIL_CONTENT_ACK,
                [this](const CLPFMailBatchQueryContentAck& ack) { OnMailBatchContent(ack); });
  ListenToReply(hub, msg_type::NET_MAIL_ACCESS_ACK, [this](const CLPFMailAccessAck& ack, const MailAccessAsked& echo) {
    Player().has_un_read_mail = ack.has_unread_mail;
    Module().Raise(msg_type::CLIENT_REDDOT_MAIL_REFRESH);
    // The id comes from the echo of the request. A mail whose content is not cached has no state
    // to change, so it is only logged.
    const int32_t id = echo.accessId;
    if (const auto mail = mail_info_.find(id); mail == mail_info_.end()) {
      log::Warn("已读的邮件 {0} 没有内容", id);
    } else {
      mail->second.state = MailStateOnceRead(mail->second.state, mail->second.item_len);
    }
    // With the id list held this sends nothing and only raises the event, so the screens redraw
    // with the new state.
    ReqQueryAllMail();
  });
  ListenToReply(hub, msg_type::NET_MAIL_FETCH_ACK, [this](const CLPFMailFetchItemAck& ack, const MailFetchAsked& echo) {
    // The unread flag is taken before the refusal check, so a refused fetch still updates the red
    // dot.
    Player().has_un_read_mail = ack.has_unread_mail;
    Module().Raise(msg_type::CLIENT_REDDOT_MAIL_REFRESH);
    if (ToastIfRefused(ack)) return;
    item_info_list_.push_back(ToItemInfos(ack.items));
    // A size of 1 means that the queue was empty and no popup is pending, so this reply has to
    // start one. With 2 or more, the callback of the popup in front goes on to the next.
    if (item_info_list_.size() == 1) ShowNextMailReward();
    const int32_t id = echo.fetchId;
    if (const auto mail = mail_info_.find(id); mail != mail_info_.end()) {
      mail->second.state = kMailDone;
    } else {
      log::Warn("领取附件的邮件 {0} 没有内容", id);
    }
    ReqQueryAllMail();
  });
  ListenToReply(hub, msg_type::NET_MAIL_REMOVE_ACK, [this](const CLPFMailRemoveAck& ack) {
    Player().has_un_read_mail = ack.has_unread_mail;
    Module().Raise(msg_type::CLIENT_REDDOT_MAIL_REFRESH);
    // A reply that removed nothing ends here as well, without the done toast.
    if (ToastIfRefused(ack) || ack.removed_ids.empty()) return;
    ToastDone();
    for (const int32_t id : ack.removed_ids) RemoveMailId(id);
    ReqQueryAllMail();
  });
  ListenToReply(hub, msg_type::NET_MAIL_ARRIVE_NTF, [this](const CLPFMailArriveNtf& notice) {
    Player().has_un_read_mail = 1;
    Module().Raise(msg_type::CLIENT_REDDOT_MAIL_REFRESH);
    // Without a list the mailbox fetches it whole when it opens, the new mail with it.
    if (mail_id_array_) {
      // The new mail goes to the front of the list, and its content is stored at once, so it needs
      // no batch query.
      mail_id_array_->insert(mail_id_array_->begin(), notice.mail_info.id);
      mail_info_[notice.mail_info.id] = notice.mail_info;
    }
    Module().Raise(msg_type::CLIENT_MAIL_REFRESH);
  });
  ListenToReply(hub, msg_type::NET_MAIL_DELETE_NTF, [this](const CLPFMailDeleteNtf& notice) {
    RemoveMailId(notice.mail_id);
    Module().Raise(msg_type::CLIENT_MAIL_REFRESH);
  });
}

// Answers from the cache when there is a list, even an empty one; the event is the same as after a
// reply.
void MailHub::ReqQueryAllMail() {
  if (!mail_id_array_) return Net().SendQueryAllMailId();
  Module().Raise(msg_type::CLIENT_ALL_MAIL_ACK);
}

void MailHub::ReqMoreMail() {
  if (mail_id_array_) {
    // Picks ids from the list whose content is not cached yet, with max_mail_per_view_ as the
    // limit. If none are wanted, or there is no list, the refresh is raised directly so that the
    // caller still gets its event.
    const std::vector<int32_t> wanted = MailsToFetch(
        *mail_id_array_, [this](int32_t id) { return mail_info_.contains(id); }, max_mail_per_view_);
    if (!wanted.empty()) return Net().SendMailBatchQueryContentReq(wanted, "CN");
  }
  Module().Raise(msg_type::CLIENT_MAIL_REFRESH);
}

void MailHub::ReqMailAccess(int32_t mail_id) { Net().SendMailAccessReq(mail_id); }

void MailHub::ReqMailFetchItem(int32_t mail_id) { Net().SendMailFetchItem(mail_id); }

void MailHub::ReqMailRemove(int8_t remove_type, const std::vector<int32_t>& ids) {
  Net().SendMailRemoveReq(remove_type, ids);
}

// The pointer leads into the cache and is valid only until that mail is erased or the cache is
// reset.
const CLPFMailInfo* MailHub::GetMailInfoById(int32_t id) const {
  const auto mail = mail_info_.find(id);
  return mail == mail_info_.end() ? nullptr : &mail->second;
}

void MailHub::OnMailBatchContent(const CLPFMailBatchQueryContentAck& ack) {
  if (!ack.invalid_array.empty()) {
    // Ids that the server calls invalid leave both caches; left in the list, they would be wanted
    // again by the next ReqMoreMail.
    for (const int32_t id : ack.invalid_array) mail_info_.erase(id);
    if (mail_id_array_) {
      std::erase_if(*mail_id_array_, [&](int32_t id) { return std::ranges::count(ack.invalid_array, id) > 0; });
    }
  }
  for (const auto& mail : ack.result_array) mail_info_[mail.id] = mail;
  Module().Raise(msg_type::CLIENT_MAIL_REFRESH);
}

// An id that is in neither cache is ignored.
void MailHub::RemoveMailId(int32_t id) {
  mail_info_.erase(id);
  if (!mail_id_array_) return;
  if (const auto found = std::ranges::find(*mail_id_array_, id); found != mail_id_array_->end())
    mail_id_array_->erase(found);
}

// One popup a fetched mail, in the order of the replies.
void MailHub::ShowNextMailReward() {
  if (item_info_list_.empty()) return;
  Modules().Require<CommonModule>().SetItemData(item_info_list_.front(), WhileAlive(Module(), [this] {
                                                  // The shown reward leaves the queue only when its
                                                  // popup calls back, which is why the size tells
                                                  // whether one is pending. The check covers a Reset
                                                  // that emptied the queue in the meantime.
                                                  if (!item_info_list_.empty())
                                                    item_info_list_.erase(item_info_list_.begin());
                                                  ShowNextMailReward();
                                                }));
}

}  // namespace coral
