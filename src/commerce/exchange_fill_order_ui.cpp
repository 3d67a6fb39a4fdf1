#include "commerce/exchange_fill_order_ui.h"

#include "account/events/shop_events.h"
#include "commerce/exchange_rules.h"
#include "framework/ui/screen_kit.h"
#include "hall/hub/real_goods_hub.h"
#include "net/protocol/platform/real_goods.h"

namespace coral {
namespace {

constexpr int kName = 0;
constexpr int kPhone = 1;
constexpr int kPhoneAgain = 2;
constexpr int kAddress = 3;
constexpr int kInputChild = 1;

}  // namespace

void ExchangeFillOrderUI::SetUI(const Value& params) {
  shop_item_ = params.At(0).AsShared<const TShopView>();
  if (!shop_item_) log::Error("the order form was opened without goods");
}

void ExchangeFillOrderUI::OnStart() {
  Listen(msg_type::CLIENT_REALGOODS_ADD_QUERY_ACK, &ExchangeFillOrderUI::OnAddress);
  Listen(msg_type::CLIENT_REALGOODS_CREATEORDER_ACK, [this] {
    Toast("兑换成功");
    CloseUI();
  });
  OnClick("btnOnlyOK", &ExchangeFillOrderUI::OnExchange, kLockSelfClick);
  for (const auto& [index, limit] :
       {std::pair{kName, kNameBytes}, {kPhone, kPhoneBytes}, {kPhoneAgain, kPhoneBytes}, {kAddress, kAddressBytes}}) {
    Field(index).SetByteLimit(limit);
  }
  RealGoods().SendRealGoodsQueryAddressReq();
}

ui::InputField& ExchangeFillOrderUI::Field(int index) const {
  return InputField(Child("FillIn").ChildAt(index).ChildAt(kInputChild));
}

void ExchangeFillOrderUI::OnAddress(const Message& message) {
  const auto reply = message.content.AsShared<const kxproto::CLPFRealGoodsQueryAddressAck>();
  if (!reply || reply->errcode != 0) return;
  Field(kName).SetText(reply->real_name);
  Field(kPhone).SetText(reply->phone);
  Field(kAddress).SetText(reply->address);
}

void ExchangeFillOrderUI::OnExchange() {
  const std::string name = Field(kName).Text();
  const std::string phone = Field(kPhone).Text();
  const std::string phone_again = Field(kPhoneAgain).Text();
  const std::string address = Field(kAddress).Text();
  if (const auto refusal = exchange_rules::OrderRefusal(name, phone, phone_again, address)) {
    return Toast(std::string(*refusal));
  }
  if (!shop_item_) return;
  RealGoods().SendRealGoodsCreateOrderReq(shop_item_->ShopId, name, phone, address);
}

}  // namespace coral
