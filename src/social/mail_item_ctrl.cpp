#include "social/mail_item_ctrl.h"

#include "account/events/mail_events.h"
#include "framework/core/time_helper.h"
#include "social/mail_rules.h"

namespace coral {
namespace {

constexpr int64_t kMsPerSecond = 1000;
constexpr const char* kDateTime = "yyyy-MM-dd HH:mm";

}  // namespace

void MailItemCtrl::Draw(const kxproto::CLPFMailInfo& mail) {
  id_ = mail.id;
  // The whole cell is the button.
  OnClick("", [this] { Raise(msg_type::CLIENT_MAIL_OPEN, id_); });

  const bool done = mail_rules::IsDone(mail);
  Show(kStates[0], !done);
  Show(kStates[1], done);
  Show("objItem", mail_rules::Claimable(mail));

  // The date and the time are the two halves of the date-time text.
  const std::string when = time_helper::ConvertToFormat(uint64_t{mail.receive_time} * kMsPerSecond, kDateTime);
  const auto [date, time] = mail_rules::DateAndTime(when);
  for (const char* state : kStates) {
    Node& look = Child(state);
    SetText(look.Child("txtTitle"), mail.title);
    SetText(look.Child("txtContent"), mail.content);
    SetText(look.Child("txtDate"), date);
    SetText(look.Child("txtTime"), time);
  }
}

}  // namespace coral
