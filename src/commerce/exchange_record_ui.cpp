#include "commerce/exchange_record_ui.h"

#include "account/events/shop_events.h"
#include "commerce/commerce_texts.h"
#include "commerce/exchange_prop_details_ui.h"
#include "content/tables/shop_tables.h"
#include "engine/widgets/scroll_view.h"
#include "framework/ui/screen_kit.h"
#include "hall/hub/real_goods_hub.h"

namespace coral {
namespace {

constexpr int64_t kRecordMillisecondsPerSecond = 1000;
constexpr int32_t kRealGoods = 2;

}  // namespace

void ExchangeRecordUI::OnStart() {
  Listen(msg_type::CLIENT_REALGOODS_LOG_QUERY_ACK, &ExchangeRecordUI::OnLog);
  RealGoods().SendRealGoodsQueryExchangeLogReq();
}

void ExchangeRecordUI::OnLog(const Message& message) {
  const auto reply = message.content.AsShared<const kxproto::CLPFRealGoodsQueryExchangeLogAck>();
  if (!reply) return;
  ScrollView("scrollView").RowsAnswered();
  if (reply->log_array.empty()) return;
  Node& content = Child("Content");
  for (const auto& log : reply->log_array) {
    Node& row = CellTemplate(GetNode().Prefab("exchangeRecordItem")).Instantiate(content);
    row.GetOrAdd<ExchangeLogItem>().SetItemView(log);
  }
}

void ExchangeLogItem::SetItemView(const kxproto::CLPFRealGoodsExchangeLog& log) {
  const auto view = TShopViewHelper::LastWhere(
      [&](const TShopView& row) { return row.ShopType == kRealGoods && row.ShopId == log.goods_id; });
  if (view) {
    Image("imgItemIcon").SetPicture("UI/Icon/Item/" + view->Icon);
    SetText("txtNumber", Format("{0}", view->Counts));
  } else {
    // Goods that the tables no longer list: the order's own name is all there is.
    log::Warn("the exchange record names goods {0} that the shop does not list", log.goods_id);
    SetText("txtNumber", "");
  }
  const std::string name = RealGoodsName(log.goods_id);
  SetText("PropName", name.empty() ? LiteralText(log.goods_name) : name);
  SetText("Date", "兑换日期:" + time_helper::ConvertToFormat(
                                    static_cast<uint64_t>(log.create_time) * kRecordMillisecondsPerSecond,
                                    "yyyy-MM-dd HH:mm:ss"));
  Show("Shipped", log.process_time != 0);
  Show("NoShipped", log.process_time == 0);
}

}  // namespace coral
