/*
 * Clears the field on the reward acknowledgement and sends a code only when its form passes the
 * local check; any other text brings a toast naming the expected form, and no request goes out.
 */
#include "activities/welfare_exchange_ui.h"

#include "account/events/task_events.h"
#include "activities/welfare_rules.h"
#include "framework/ui/screen_kit.h"
#include "hall/hub/claim_hub.h"

namespace coral {

void WelfareExchangeUI::OnStart() {
  Listen(msg_type::CLIENT_CDKEY_FETCH_REWARD_ACK, [this] { InputField("Password").SetText(""); });
  OnClick("btnOK", &WelfareExchangeUI::OnClickConfirm, kLockSelfClick);
}

void WelfareExchangeUI::OnClickConfirm() {
  const std::string code = InputField("Password").Text();
  // Sent as typed, letter case and all.
  if (welfare_rules::IsRedeemCode(code)) return Claims().SendCdkeyFetchRewardReq(code);
  Toast("请输入长度12位字母数字混合的兑换码");
}

}  // namespace coral
