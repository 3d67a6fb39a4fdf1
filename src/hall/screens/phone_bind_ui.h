// Binds a first phone number with an account password, or changes the bound number: the old one is proved through
// the verification popup first, then the new one is entered with its own code. Parameter: 0 bind, 1 change.
#pragma once

#include "framework/ui/base_ui.h"

namespace coral {

class PhoneBindUI final : public BaseUI {
 public:
  // Above the profile, which opens it.
  int UIOrder() const override { return kAboveProfile; }
  static constexpr int kAboveProfile = 21;

 private:
  void SetUI(const Value& params) override { cur_page_ = params.At(0).AsInt(); }
  void OnStart() override;
  void OnUpdate(float seconds) override;
  void ProveOldPhone();
  void RequestCode(Node& page);
  void ConfirmBind();
  void ConfirmChange();

  int cur_page_ = 0;
};

}  // namespace coral
