// The redeem code: twelve ASCII letters and digits, checked here and exchanged by the server for its rewards. The
// field empties once a code has been exchanged.
#pragma once

#include "framework/ui/base_ui.h"

namespace coral {

class WelfareExchangeUI final : public BaseUI {
 private:
  void OnStart() override;
  void OnClickConfirm();
};

}  // namespace coral
