/*
 * Passes payments and WeChat authorisation on to the phone bridge or to a pay screen. A recharge
 * reply goes through OnPayRequest, which filters it, to HandOffPayment, which picks the receiver
 * by pay mode. Authorisation takes two steps: the app id is fetched, then an AuthorizeWanted event
 * on the bus reaches the listener set in OnLoad. Thus nothing is handed over before the module has
 * loaded.
 */
#include "account/third_data_module.h"

#include "account/net_controller.h"
#include "base/json.h"
#include "base/log.h"
#include "framework/core/ui_types/pay_agent_ui.h"
#include "framework/core/ui_types/pay_qr_code_ui.h"
#include "framework/ui/client_events.h"
#include "framework/ui/ui_manager.h"
#include "net/protocol/platform/shop.h"
#include "net/reply_listener.h"
#include "platform/platform.h"

namespace coral {
namespace {

constexpr int32_t kWechatPay = 1;
constexpr int32_t kAliPay = 2;
constexpr int32_t kFirstQrCodePay = 3;
constexpr int32_t kSecondQrCodePay = 4;
constexpr int32_t kAgentPay = 7;
// The other modes up to this one pay on a web page.
constexpr int32_t kLastPayMode = 11;

PhoneBridge& Phone() { return Platform::Get().Phone(); }

const Value& Member(const Value& object, std::string_view name) {
  // Throwing lets the pay functions read members without checks of their own; OnPayRequest catches
  // it.
  if (!object.Has(name)) throw ValueError(Format("it has no member {0}", name));
  return object[name];
}

std::string Text(const Value& object, std::string_view name) { return Member(object, name).AsString(); }

void PayByWechat(const Value& order) {
  // All seven texts are read before the call is made, so an order that lacks one never reaches the
  // phone. They go by position, so their order matters.
  Phone().WechatPay({Text(order, "appid"), Text(order, "partnerid"), Text(order, "prepayid"), Text(order, "package"),
                     Text(order, "noncestr"), Text(order, "timestamp"), Text(order, "sign")});
}

void PayByQrCode(const Value& order, int32_t pay_mode) {
  const Value& data = Member(order, "data");
  const Value details =
      ValueMap{{"qrcode", Text(data, "qrcode")}, {"realprice", Text(data, "realprice")}, {"payMode", pay_mode}};
  UI().OpenUI(enum_ui_type::PayQRCodeUI, {details});
}

void PayByAgent(const Value& order) {
  const Value details = ValueMap{{"content", Text(order, "content")}, {"order_no", Text(order, "order_no")}};
  UI().OpenUI(enum_ui_type::PayAgentUI, {details});
}

void HandOffPayment(const std::string& pay_string, int32_t pay_mode) {
  // Parsing waits until a mode calls for it, because AliPay and the web page take the string as it
  // came. Text that does not parse becomes an empty Value.
  const auto order = [&] { return ParseJson(pay_string).value_or(Value()); };
  switch (pay_mode) {
    case kWechatPay:
      return PayByWechat(order());
    case kAliPay:
      return Phone().AliPay(pay_string);
    case kFirstQrCodePay:
    case kSecondQrCodePay:
      return PayByQrCode(order(), pay_mode);
    case kAgentPay:
      return PayByAgent(order());
    default:
      // Modes 5, 6 and 8 to 11 end here, with the pay string itself as the address.
      Phone().OpenUrl(pay_string);
  }
}

void OnPayRequest(const kxproto::CLPFRechargeAck& ack, int32_t pay_mode) {
  // The range is checked before the switch, whose default would otherwise open the string of a
  // mode such as 0 or 12 as a page.
  if (ack.pay_envir.empty() || pay_mode < kWechatPay || pay_mode > kLastPayMode) return;
  try {
    HandOffPayment(ack.pay_envir, pay_mode);
  } catch (const ValueError& error) {
    // Logs the mode and the reason, but not the pay string.
    log::Error("the pay string of mode {0} is unreadable: {1}", pay_mode, error.what());
  }
}

}  // namespace

void RequestWechatAuthorisation(Object& sender) {
  // The callback holds a bare reference to the sender, so WhileAlive must wrap it.
  Net().GetWechatAppid(WhileAlive(sender, [&sender](const std::string& app_id, const std::string& /*scope*/) {
    Bus().Send(AuthorizeWanted{.platform = kWechatPlatform, .appid = app_id}, &sender);
  }));
}

void ThirdDataModule::OnLoad() {
  // The mode comes from the echo of the request, not from the server's reply.
  ListenToReply(*this, msg_type::CLIENT_PAY_REQ,
                [](const kxproto::CLPFRechargeAck& ack, const PayAsked& echo) { OnPayRequest(ack, echo.PayMode); });
  Listen<AuthorizeWanted>([](const AuthorizeWanted& event) {
    if (event.platform == kWechatPlatform) Phone().WechatLogin(event.appid);
  });
}

void ThirdDataModule::UpdateNewVersion(std::string_view url) { Phone().UpdateNewApk(url); }

}  // namespace coral
