/*
 * Runs the mailbox by turning messages and scrolling into requests to the mail hub, and the hub's
 * data into rows. OnStart asks for all mail; the first answer leads to a request for a batch, and
 * later ones raise CLIENT_MAIL_REFRESH, which rebuilds the list. Cells and the popup raise open
 * and fetch messages, which end here as requests.
 */
#include "social/mail_ui.h"

#include <map>

#include "account/events/mail_events.h"
#include "framework/ui/lists/dynamic_infinity_list.h"
#include "framework/ui/screen_kit.h"
#include "hall/hub/mail_hub.h"
#include "social/mail_item_ctrl.h"
#include "social/mail_pop_ctrl.h"
#include "social/mail_rules.h"

namespace coral {
namespace {

constexpr const char* kMailScroll = "Content_Mail/News/Scroll View";
constexpr const char* kMailList = "Content_Mail/News/Scroll View/Content";
constexpr const char* kMailPopup = "Content_Mail/MailPopup";
constexpr const char* kNoMail = "Content_Mail/News/NoMail";
constexpr int8_t kRemoveFinished = 2;
constexpr double kBatchGuardSeconds = 1;

}  // namespace

// The listeners are set before OnStart sends the first query, so its answer finds them in place.
void MailUI::OnAwake() {
  Listen(msg_type::CLIENT_ALL_MAIL_ACK, &MailUI::OnAllMailAck);
  Listen(msg_type::CLIENT_MAIL_REFRESH, &MailUI::OnRefreshMail);
  Listen(msg_type::CLIENT_MAIL_OPEN, &MailUI::OnOpenMail);
  Listen(msg_type::CLIENT_MAIL_FETCH, &MailUI::OnFetchMail);
}

void MailUI::OnStart() {
  OnClick("Content_Mail/News/BtnDelete", [] { Mails().ReqMailRemove(kRemoveFinished, {}); });
  OnClick("Content_Mail/News/BtnAllGet", &MailUI::OnBtnAllGet);
  ScrollView(kMailScroll).moved.Connect(*this, [this](Vec2 position) { OnScrollMailValueChanged(position); });
  ChildComponent<DynamicInfinityList>(kMailList).InitList<MailItemCtrl>();
  Mails().ReqQueryAllMail();
}

void MailUI::OnAllMailAck() {
  if (is_first_init_) return CheckMoreMail();
  Raise(msg_type::CLIENT_MAIL_REFRESH);
}

void MailUI::CheckMoreMail() {
  // Cleared here so that the next CLIENT_ALL_MAIL_ACK redraws the list instead of asking for
  // another batch.
  is_first_init_ = false;
  StartTask(Guard());
  Mails().ReqMoreMail();
}

// At most one batch a second while the list is held at its end.
Task MailUI::Guard() {
  is_mail_checking_ = true;
  co_await Seconds(kBatchGuardSeconds);
  is_mail_checking_ = false;
}

void MailUI::OnScrollMailValueChanged(Vec2 position) {
  // A height of 0 or less is the list's end. Many scroll events can arrive there, and the flag
  // that Guard holds drops those within its second.
  if (!is_mail_checking_ && position.y <= 0) CheckMoreMail();
}

void MailUI::OnRefreshMail() {
  const auto& ids = Mails().GetAllMail();
  // Until the hub has a list of ids, neither the rows nor the empty notice change.
  if (!ids) return;
  auto& list = ChildComponent<DynamicInfinityList>(kMailList);
  list.SetDataProvider<MailItemCtrl>(mail_rules::Listed(*ids, [](int32_t id) { return Mails().GetMailInfoById(id); }));
  Show(kNoMail, ids->empty());
}

void MailUI::OnOpenMail(const Message& message) {
  const int32_t id = message.content.AsInt();
  // The popup is filled before it is shown. A mail the hub does not have opens no popup, yet the
  // access request below is still sent.
  if (const kxproto::CLPFMailInfo* mail = Mails().GetMailInfoById(id)) {
    ChildComponent<MailPopCtrl>(kMailPopup).SetView(*mail);
    Show(kMailPopup);
  }
  Mails().ReqMailAccess(id);
}

void MailUI::OnFetchMail(const Message& message) { Mails().ReqMailFetchItem(message.content.AsInt()); }

void MailUI::OnBtnAllGet() {
  // Each mail takes the same path as a claim from the popup, one message per id. ClaimAll returns
  // its own list of ids, so the loop does not walk the hub's map while the messages are handled.
  for (const int32_t id : mail_rules::ClaimAll(Mails().GetAllMailInfo())) Raise(msg_type::CLIENT_MAIL_FETCH, id);
}

}  // namespace coral
