// The order form of a real-goods prize: name, phone twice and address, filled in from the last order, checked here
// and sent. Parameter: the shop's row of the goods.
#pragma once

#include <memory>

#include "commerce/exchange_rules.h"
#include "content/tables/shop_tables.h"
#include "framework/ui/base_ui.h"

namespace coral {

class ExchangeFillOrderUI final : public BaseUI {
 public:
  // What the order's fields can carry, in bytes.
  static constexpr int kNameBytes = exchange_rules::kNameBytes;
  static constexpr int kPhoneBytes = exchange_rules::kPhoneBytes;
  static constexpr int kAddressBytes = exchange_rules::kAddressBytes;

 private:
  void SetUI(const Value& params) override;
  void OnStart() override;
  void OnAddress(const Message& message);
  void OnExchange();
  ui::InputField& Field(int index) const;

  std::shared_ptr<const TShopView> shop_item_;
};

}  // namespace coral
