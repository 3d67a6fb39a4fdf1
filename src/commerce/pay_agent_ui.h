// Paying through an agent: the order number and the customer-service account to send it to, each with a copy button.
// Parameter: a map of "order_no" and "content".
#pragma once

#include <string>

#include "framework/ui/base_ui.h"

namespace coral {

class PayAgentUI final : public BaseUI {
  void SetUI(const Value& params) override;
  void OnStart() override;

  std::string order_no_;
  std::string wechat_no_;
};

}  // namespace coral
