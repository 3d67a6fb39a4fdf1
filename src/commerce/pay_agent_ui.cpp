/*
 * Shows one agent order and lets the player copy its two texts. SetUI keeps the order number and
 * the account in members, and the copy buttons read them at the click.
 */
#include "commerce/pay_agent_ui.h"

#include "commerce/commerce_texts.h"
#include "framework/ui/screen_kit.h"

namespace coral {

void PayAgentUI::SetUI(const Value& params) {
  const Value& order = params.At(0);
  if (order.GetKind() != Value::Kind::Map) return log::Error("the agent pay screen was opened without an order");
  order_no_ = order["order_no"].AsString();
  wechat_no_ = order["content"].AsString();
  // Both come from the server's pay string: shown as they stand.
  SetText("TextOrderNumber", "<color=#c1c1c1>订单编号：</Color>" + LiteralText(order_no_));
  SetText("TextWeChat", "<color=#c1c1c1>客服微信：</Color>" + LiteralText(wechat_no_));
}

void PayAgentUI::OnStart() {
  OnClick("CopyOrderNumber", [this] {
    // The bare member is copied, without the label and colour tags of the text on screen.
    vorn_helper::CopyToClipboard(order_no_);
    Toast("订单编号复制成功");
  });
  OnClick("CopyWeChat", [this] {
    vorn_helper::CopyToClipboard(wechat_no_);
    Toast("客服微信复制成功");
  });
}

}  // namespace coral
