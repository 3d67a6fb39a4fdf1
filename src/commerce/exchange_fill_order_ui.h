// The order form of a real-goods prize: name, phone twice and address, filled in from the last order, checked here
// and sent. Parameter: the shop's row of the goods.
#pragma once

#include <memory>

#include "content/tables/shop_tables.h"
#include "framework/ui/base_ui.h"

namespace coral {

class ExchangeFillOrderUI final : public BaseUI {
 public:
  // What the order's fields can carry, in bytes: anything longer would reach the server empty.
  static constexpr int kNameBytes = 63;
  static constexpr int kPhoneBytes = 31;
  static constexpr int kAddressBytes = 255;

 private:
  void SetUI(const Value& params) override;
  void OnStart() override;
  void OnAddress(const Message& message);
  void OnExchange();
  ui::InputField& Field(int index) const;

  std::shared_ptr<const TShopView> shop_item_;
};

}  // namespace coral
