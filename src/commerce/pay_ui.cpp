/*
 * Lists the open pay methods for one offer and sends the order for the one tapped. SetUI keeps the
 * shop id and content type, which Pay reads at the click together with the id bound to the row.
 */
#include "commerce/pay_ui.h"

#include "content/tables/shop_tables.h"
#include "framework/ui/screen_kit.h"
#include "hall/hub/recharge_hub.h"

namespace coral {
namespace {

constexpr int32_t kOpen = 1;

}  // namespace

void PayUI::SetUI(const Value& params) {
  const Value& offer = params.At(0);
  if (offer.GetKind() != Value::Kind::Map) return log::Error("the pay chooser was opened without an offer");
  SetText("MoneyFont", "￥" + offer["Price"].AsString());
  SetText("GoodsFont", offer["Name"].AsString());
  // An id that does not parse becomes 0, the value the month card passes on purpose as its shop
  // id.
  shop_id_ = ParseInt(offer["ShopId"].AsString()).value_or(0);
  content_type_ = ParseInt(offer["ContentType"].AsString()).value_or(0);
}

void PayUI::OnStart() {
  std::vector<std::shared_ptr<TPayMode>> open;
  for (const auto& mode : TPayModeHelper::Rows()) {
    if (mode->IsOpen == kOpen) open.push_back(mode);
  }
  FillList(Child("Content"), GetNode().Prefab("payUIItem"), open,
           [this](Panel& row, const std::shared_ptr<TPayMode>& mode) {
             row.Image("PayIcon").SetPicture(Format("UI/Icon/Pay/PayIcon_{0}", mode->Id));
             row.SetText("PayName", mode->Describe);
             OnClick(
                 row.GetNode(), [this, id = mode->Id] { Pay(id); }, kLockSelfClick);
           });
}

void PayUI::Pay(int32_t pay_mode) {
  // The order is sent before the screen closes, as it is built from the screen's own members.
  Recharges().SendRechargeReq(pay_mode, shop_id_, content_type_);
  CloseUI();
}

}  // namespace coral
