/*
 * Turns one pay order into a QR picture with the price and the name of the app that scans it.
 * Everything is drawn once in SetUI, and nothing is kept.
 */
#include "commerce/pay_qr_code_ui.h"

#include "content/tables/shop_tables.h"
#include "framework/ui/screen_kit.h"

namespace coral {
namespace {

constexpr int kCodePixels = 256;
constexpr int32_t kWechatChannel = 1;
constexpr int32_t kAlipayChannel = 2;

// Goes from the pay mode's row to its channel. An unknown mode or another channel gives an empty
// name, and the title is then just "扫码支付".
std::string ChannelName(int32_t pay_mode) {
  const auto row = TPayModeHelper::LastWhere([&](const TPayMode& mode) { return mode.Id == pay_mode; });
  if (!row) return "";
  if (row->Channel == kWechatChannel) return "微信";
  if (row->Channel == kAlipayChannel) return "支付宝";
  return "";
}

}  // namespace

void PayQRCodeUI::SetUI(const Value& params) {
  const Value& order = params.At(0);
  if (order.GetKind() != Value::Kind::Map) return log::Error("the QR pay screen was opened without an order");
  const std::string code = order["qrcode"].AsString();
  // The mode arrives as text; text that is not a number becomes mode 0 for the lookup.
  const std::string channel = ChannelName(ParseInt(order["payMode"].AsString()).value_or(0));
  SetText("MoneyFont", "￥" + order["realprice"].AsString());
  SetText("TitleFont", channel + "扫码支付");
  SetText("TipsFont", "打开" + channel + "扫一扫付款");
  Image("QRCodeShow").SetPicture(vorn_helper::GetQRCode(code, kCodePixels, kCodePixels));
}

}  // namespace coral
