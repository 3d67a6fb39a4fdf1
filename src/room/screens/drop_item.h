// A dropped item: its icon, name and count drop in by the template's clip, then it flies to the catching seat,
// shrinks and goes back to its pool.
#pragma once

#include "content/tables/item_info.h"
#include "engine/component.h"

namespace coral {

class DropItem final : public Component {
 public:
  static constexpr float kFlightSeconds = 1;
  static constexpr float kShrinkSeconds = 0.5f;
  static constexpr float kShrunk = 0.3f;

  // `target` is a world point.
  void Play(Vec3 target, const ItemInfo& info);

 private:
  Task AnimationCor();

  Vec3 move_to_pos_{};
  Tween move_quence_;
};

}  // namespace coral
