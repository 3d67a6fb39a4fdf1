// The world boss's blood bar: stacked layers of ten per cent each, the top one standing filled to what is left within
// it, the layers left and the per cent left. A loss eases down frame by frame; at 0 the final panel shows. It removes
// itself when the boss leaves or is killed.
#pragma once

#include <vector>

#include "content/tables/fish_tables.h"
#include "framework/ui/panel.h"

namespace coral {

struct BossBloodChanged;

class WorldBossBloodCtrl final : public Panel {
 public:
  static constexpr int32_t kFullBlood = 100;

  // The blood is a per cent; one out of 0 to 100 is logged and brought into it.
  void Init(const TFishBoss& config, int32_t blood);
  float ShownBlood() const { return ui_blood_; }

 private:
  void OnAwake() override;
  void OnUpdate(float seconds) override;
  void SetSlider();
  void OnBloodChange(const BossBloodChanged& event);
  void OnBossDestroy();
  static int32_t Checked(int32_t blood);

  std::vector<Ref<Node>> lst_rect_blood_;
  int32_t left_blood_ = 0;
  // Tenths of a per cent.
  float ui_blood_ = 0;
};

}  // namespace coral
