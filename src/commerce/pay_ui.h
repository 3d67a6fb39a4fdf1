// The choice of pay method for an offer bought with money. A method's row sends the order and closes the chooser; the
// server's answer goes to the phone's pay hand-off. Parameter: a map of "Price" (yuan), "Name", "ShopId" and
// "ContentType".
#pragma once

#include <cstdint>

#include "framework/ui/base_ui.h"

namespace coral {

class PayUI final : public BaseUI {
  void SetUI(const Value& params) override;
  void OnStart() override;
  void Pay(int32_t pay_mode);

  int32_t shop_id_ = 0;
  int32_t content_type_ = 0;
};

}  // namespace coral
