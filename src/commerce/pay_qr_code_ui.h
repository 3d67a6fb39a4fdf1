// A pay string as a QR code, to be scanned with another phone's pay app. Parameter: a map of "qrcode", "realprice"
// and "payMode".
#pragma once

#include "framework/ui/base_ui.h"

namespace coral {

class PayQRCodeUI final : public BaseUI {
  void SetUI(const Value& params) override;
};

}  // namespace coral
