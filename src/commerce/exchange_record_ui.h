// The player's real-goods orders, each with its goods, its date and whether it has been shipped.
#pragma once

#include "framework/ui/base_ui.h"
#include "framework/ui/panel.h"
#include "net/protocol/platform/real_goods.h"

namespace coral {

class ExchangeRecordUI final : public BaseUI {
  void OnStart() override;
  void OnLog(const Message& message);
};

// One order of the record.
class ExchangeLogItem final : public Panel {
 public:
  void SetItemView(const kxproto::CLPFRealGoodsExchangeLog& log);
};

}  // namespace coral
