// Purchases and recharges.
#pragma once

#include "net/protocol/platform/item_info.h"
#include "net/protocol/wire_types.h"

namespace kxproto {

// Named ahead by the requests that they answer.
struct CLPFShopQueryBuyCountAck;
struct CLPFShopBuyAck;
struct CLPFRechargeAck;
struct CLPFRechargeDailyQueryAck;

// clang-format off
struct CLPFShopQueryBuyCountReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 10;
  using Ack = CLPFShopQueryBuyCountAck;
  CORAL_FIELDS()
};

// The row type of all three lists in CLPFShopQueryBuyCountAck. The row does not say which list it
// came from, so a reader must keep them apart.
struct CLPFShopBuyCountItem {
  CORAL_FIELDS(
    (int32_t, shop_id)
    (int32_t, buy_count)
  )
};

struct CLPFShopQueryBuyCountAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 11;
  static constexpr int32_t kTotalItemArrayMaxLength = 100;
  static constexpr int32_t kTodayItemArrayMaxLength = 100;
  static constexpr int32_t kTodayRealGoodsArrayMaxLength = 100;
  // Three separate count and vector pairs, each with its own limit of 100, so one answer carries
  // up to 300 rows. Each count has to stay ahead of the vector whose Counted refers to it.
  CORAL_FIELDS(
    (int32_t, total_item_len)
    (std::vector<CLPFShopBuyCountItem>, total_item_array, Counted{self.total_item_len, kTotalItemArrayMaxLength})
    (int32_t, today_item_len)
    (std::vector<CLPFShopBuyCountItem>, today_item_array, Counted{self.today_item_len, kTodayItemArrayMaxLength})
    (int32_t, today_real_goods_len)
    (std::vector<CLPFShopBuyCountItem>, today_real_goods_array,
     Counted{self.today_real_goods_len, kTodayRealGoodsArrayMaxLength})
  )
};

struct CLPFShopBuyReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 12;
  using Ack = CLPFShopBuyAck;
  // There is no quantity field, so a request names one shop entry and nothing more. What was
  // obtained comes back in the items of CLPFShopBuyAck.
  CORAL_FIELDS((int32_t, shop_id))
};

struct CLPFShopBuyAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 13;
  static constexpr int32_t kItemsMaxLength = 100;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int32_t, item_len)
    (std::vector<CLPFItemInfo>, items, Counted{self.item_len, kItemsMaxLength})
  )
};

// content_type decides how content_id is to be read: the same id with type 1 means shop goods and
// with type 2 a month card. The two values must therefore be kept and compared together.
struct CLPFRechargeReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 14;
  using Ack = CLPFRechargeAck;
  CORAL_FIELDS(
    (int32_t, content_type)  // 1 shop goods, 2 month card, 3 first recharge, 4 daily, 5 gun and 6 cost investment
    (int32_t, content_id)
    (int32_t, pay_mode)
  )
};

// This answers the request for an order, not the payment. It lists no items; those arrive in
// CLPFRechargeSuccessNtf, so an errcode that reports success here is no reason to show a reward.
struct CLPFRechargeAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 15;
  CORAL_FIELDS(
    (int8_t, errcode)
    // the signed order for the pay method; empty when there is nothing to hand over
    (std::string, pay_envir, MaxBytes{4096})
  )
};

// A notification, so it has no errcode and no request names it as its Ack. The receiver can tell
// which purchase it concerns by content_type and content_id, which repeat the values of
// CLPFRechargeReq.
struct CLPFRechargeSuccessNtf {
  static constexpr uint16_t mid = kPlatformModule, pid = 16;
  static constexpr int32_t kItemsMaxLength = 100;
  CORAL_FIELDS(
    (int32_t, content_type)  // as in the request
    (int32_t, content_id)
    (int32_t, item_len)
    (std::vector<CLPFItemInfo>, items, Counted{self.item_len, kItemsMaxLength})
  )
};

struct CLPFRechargeDailyQueryReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 118;
  using Ack = CLPFRechargeDailyQueryAck;
  CORAL_FIELDS()
};

struct CLPFRechargeDailyQueryAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 119;
  static constexpr int32_t kFinishedIdArrayMaxLength = 100;
  // The vector holds plain ids rather than records. An id that is absent has not been finished,
  // and a finished_id_len of 0 means that none has.
  CORAL_FIELDS(
    (int32_t, finished_id_len)
    (std::vector<int32_t>, finished_id_array, Counted{self.finished_id_len, kFinishedIdArrayMaxLength})
  )
};
// clang-format on

}  // namespace kxproto
