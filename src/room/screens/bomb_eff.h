// The number of a big win or of a dropped warhead: it pops up, settles, stays three seconds, shrinks away and goes
// back to its pool.
#pragma once

#include <memory>
#include <string>

#include "engine/component.h"

namespace coral {

struct TItem;

class BombEff final : public Component {
 public:
  // With a row, its icon is shown; without one the icon stays as it was.
  void Play(std::string number, const std::shared_ptr<const TItem>& item = nullptr);

  float scale_speed = 4;
  float scale_speed2 = 3;
  float stay_time = 3;

 private:
  void Awake() override;
  void Update() override;
  Task Move();

  Ref<Node> ui_text_;
  bool is_scale1_ = false;
  bool is_scale2_ = false;
  bool is_move_ = false;
  std::string number_str_;
  Vec3 scale_{1};
  TaskHandle move_;
};

}  // namespace coral
