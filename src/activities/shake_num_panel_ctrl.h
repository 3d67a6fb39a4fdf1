// The welfare centre's lucky-number tab: seven digits drawn one a day, a chest for each day drawn, and the prize once
// all seven are drawn. Today's digit rolls in on a strip when it is drawn.
#pragma once

#include <string_view>

#include "engine/tween.h"
#include "framework/ui/panel.h"
#include "hall/hub/hall_models.h"

namespace coral {

class ShakeNumPanelCtrl final : public Panel {
 public:
  void InitView();
  // After a lucky-number reply, named by its class.
  void RefreshView(std::string_view reply);

 private:
  void OnStart() override;
  void OnEnable() override;
  void RefOther();
  void OnBtnGet();
  // Whether the action button has a request to send: today's draw, or the prize.
  void PlayAnimation(int digit);
  const ShakeNumberInfo& Info() const;

  Ref<Node> strip_;
  Tween quence_;
};

}  // namespace coral
