#include "social/mail_item_ctrl.h"

#include "account/events/mail_events.h"
#include "framework/core/time_helper.h"

namespace coral {
namespace {

constexpr int8_t kMailDone = 3;
constexpr int64_t kMsPerSecond = 1000;
constexpr const char* kDateTime = "yyyy-MM-dd HH:mm";

}  // namespace

void MailItemCtrl::Draw(const KXPROTO::CLPFMailInfo& mail) {
  id_ = mail.id;
  // The whole cell is the button.
  OnClick("", [this] { Raise(MsgType::CLIENT_MAIL_OPEN, id_); });

  const bool done = mail.state == kMailDone;
  Show(kStates[0], !done);
  Show(kStates[1], done);
  Show("objItem", !done && !mail.items.empty());

  // The date and the time are the two halves of the date-time text.
  const std::string when = TimeHelper::ConvertToFormat(uint64_t{mail.receive_time} * kMsPerSecond, kDateTime);
  const size_t blank = when.find(' ');
  const std::string date = when.substr(0, blank);
  const std::string time = blank == std::string::npos ? "" : when.substr(blank + 1);
  for (const char* state : kStates) {
    Node& look = Child(state);
    SetText(look.Child("txtTitle"), mail.title);
    SetText(look.Child("txtContent"), mail.content);
    SetText(look.Child("txtDate"), date);
    SetText(look.Child("txtTime"), time);
  }
}

}  // namespace coral
