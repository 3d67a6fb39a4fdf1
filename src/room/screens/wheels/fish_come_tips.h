// The tip over the room that a special fish, a boss fish or a world boss is coming: the part of the tip made for it,
// for a few seconds, after which the tip goes back to its pool with every part off again.
#pragma once

#include "content/tables/fish_tables.h"
#include "framework/ui/panel.h"

namespace coral {

class FishComeTips final : public Panel {
 public:
  static constexpr int32_t kWorldBosses = 3;

  void Init(const TFish& fish);
  void Init(const TFishBoss& boss);
  // The part now shown, or none.
  Ref<Node> Shown() const { return cur_active_rect_; }

  Node& RectWorldBoss(int32_t index) const;
  Node& Boss() const { return Child("boss"); }
  Node& BossBomb1() const { return Child("boss_30"); }
  Node& BossBomb2() const { return Child("boss_31"); }
  Node& SpecialFish() const { return Child("specialFish"); }
  Node& HornBoss() const { return Child("hornBoss"); }

 private:
  void OnDisable() override;
  void ShowPart(Node& part, float seconds);
  void Hide(float delay);

  Ref<Node> cur_active_rect_;
  TaskHandle hide_;
};

}  // namespace coral
