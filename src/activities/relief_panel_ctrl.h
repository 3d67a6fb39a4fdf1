// The welfare centre's relief tab: the claim button while the player's gold is below the line and claims are left
// today, otherwise the reason why not; and the rules.
#pragma once

#include "framework/ui/panel.h"

namespace coral {

class ReliefPanelCtrl final : public Panel {
 public:
  void InitView() { RefView(); }

 private:
  void OnStart() override;
  void OnEnable() override;
  void RefView();
  void OnBtnGet();
};

}  // namespace coral
