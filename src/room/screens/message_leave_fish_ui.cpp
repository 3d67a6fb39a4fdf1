/*
 * Shows the leave prompt, asks the server for the stay's winnings and fills them in when the
 * answer comes. Only the OK button leaves the room; the count-down running out just closes the
 * dialog.
 */
#include "room/screens/message_leave_fish_ui.h"

#include "account/events/welfare_events.h"
#include "account/net_controller.h"
#include "framework/ui/screen_kit.h"
#include "net/protocol/room/entry.h"

namespace coral {

std::string MessageLeaveFishUI::AwardText(int64_t gain_integral) {
  // Whole units only, as the division drops the fraction: 25,999 shows as 2.
  return Format("本场已获得<color=#FFE225><size=40>{0}</size></color>", gain_integral / kIntegralUnit);
}

void MessageLeaveFishUI::OnStart() {
  // Subscribed before the query goes out below, so the answer finds its listener.
  Listen(msg_type::NET_INTEGRAL_GAIN_QUERY_ACK, &MessageLeaveFishUI::OnIntegralQueryAck);
  OnClick("btnOK", &MessageLeaveFishUI::OnBtnOk);
  if (count_ > 0) {
    Show("txtCountdown");
    StartTask(CountDown(
        count_,
        [this](int left) {
          count_ = left;
          SetText("txtCountdown", Format("({0}秒过后自动关闭)", left));
        },
        [this] { CloseUI(); }));
  }
  Net().SendIntegralGainQueryReq();
}

void MessageLeaveFishUI::OnIntegralQueryAck(const Message& message) {
  const auto ack = message.content.AsShared<const kxproto::CLFRIntegralGainQueryAck>();
  // Content of another type leaves the award text as it was.
  if (!ack) return;
  SetText("TxtAward", AwardText(ack->gain_integral));
}

void MessageLeaveFishUI::OnBtnOk() {
  Controller().DoQuitScene();
  Sys().is_in_fishing_game = false;
  CloseUI();
}

}  // namespace coral
