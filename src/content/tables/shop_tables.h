// The tables of what is bought, traded, given and invested in. Money is in cents.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/value.h"
#include "content/tables/item_info.h"
#include "content/tables/table_helper.h"

namespace coral {

enum class EnumCostType {
  RMB = 1,
  Diamond,
  Gold,
  Score,
  Ticket,
  BronzeWarhead,
  SilverWarhead,
  GoldenWarhead,
  PurpleWarhead
};

// clang-format off

// An offer of the recharge screen.
struct TShopView {
  CORAL_FIELDS(
    (int32_t, Id)
    (int32_t, TipType)  // its tab
    (int32_t, ShopType)  // ShopId names a row of: 1 Shop, 2 RealGoods
    (int32_t, ShopId)
    (std::string, Des)
    (std::string, Icon)
    (int32_t, Counts)
    (std::vector<EnumCostType>, CostType)
    (std::vector<int64_t>, Price)  // one for each cost type, with integral in ten-thousandths
    (int32_t, Show)  // 1: listed
    (int32_t, SendTimes)  // not 0: the first purchase counts double
    (int32_t, SendItemId)
    (int32_t, SendItemSubId)
    (int32_t, SendNum)
    (int32_t, VIPLimit)
    (int32_t, BuyLimit)  // a day, or -1 for no limit
  )
};
using TShopViewHelper = TableHelper<TShopView>;

// The goods behind an offer. The client reads the terms from the offer.
struct TShop {
  CORAL_FIELDS(
    (int32_t, Id)
    (int32_t, ItemId)
    (int32_t, ItemSubId)
    (int32_t, Counts)
    (int32_t, TipType)
    (std::string, Icon)
    (std::vector<EnumCostType>, CostType)
    (std::vector<int64_t>, Price)
    (int32_t, Show)
    (int32_t, SendTimes)
    (int32_t, SendItemId)
    (int32_t, SendItemSubId)
    (int32_t, SendNum)
    (int32_t, VIPLimit)
    (int32_t, BuyLimit)
  )
};
using TShopHelper = TableHelper<TShop>;

// Goods that are exchanged for delivery.
struct TRealGoods {
  CORAL_FIELDS(
    (int32_t, Id)
    (std::string, Name)
    (std::string, Icon)
    (ValueList, Costs)
    (int32_t, VIPLimit)
    (int32_t, BuyLimit)
  )
};
using TRealGoodsHelper = TableHelper<TRealGoods>;

struct TPayMode {
  CORAL_FIELDS(
    (int32_t, Id)
    (std::string, Describe)
    (int32_t, IsOpen)  // 1: offered
    (int32_t, Channel)  // whose QR code: 1 WeChat, 2 Alipay
  )
};
using TPayModeHelper = TableHelper<TPayMode>;

// A page of the daily packages.
struct TRechargeDaily {
  CORAL_FIELDS(
    (int32_t, Id)
    (std::string, DisplayNameKey)
    (int32_t, RMB)
    (std::vector<ItemInfo>, Rewards)
    (int32_t, ViewType)
  )
};
using TRechargeDailyHelper = TableHelper<TRechargeDaily>;

// An item that can be traded into magic value.
struct TMagicTradeItems {
  CORAL_FIELDS(
    (int32_t, Id)
    (int32_t, ItemId)
    (int32_t, ItemSubId)
    (std::vector<int64_t>, SupportFactors)
  )
};
using TMagicTradeItemsHelper = TableHelper<TMagicTradeItems>;

// A gift that one player sends another.
struct TMailGift {
  CORAL_FIELDS(
    (int32_t, Id)
    (std::string, Name)
    (std::vector<ItemInfo>, Items)
    (std::string, Asset)  // an item icon
  )
};
using TMailGiftHelper = TableHelper<TMailGift>;

// A step of the spending investment.
struct TInvestCostReward {
  CORAL_FIELDS(
    (int32_t, Id)
    (int64_t, NeedCurrencyCost)
    (ItemInfo, Rewards)
  )
};
using TInvestCostRewardHelper = TableHelper<TInvestCostReward>;

// A way to buy into the gun investment.
struct TInvestGunRecharge {
  CORAL_FIELDS(
    (int32_t, Id)
    (int32_t, RMB)
    (std::vector<ItemInfo>, Rewards)
  )
};
using TInvestGunRechargeHelper = TableHelper<TInvestGunRecharge>;

// A box of the gun investment.
struct TInvestGunReward {
  CORAL_FIELDS(
    (int32_t, Id)  // the gun value that opens it
    (std::vector<ItemInfo>, Rewards)
  )
};
using TInvestGunRewardHelper = TableHelper<TInvestGunReward>;

// Not loaded.
struct TMailTemplate {
  CORAL_FIELDS(
    (int32_t, Id)
  )
};
using TMailTemplateHelper = TableHelper<TMailTemplate>;

// clang-format on

}  // namespace coral
