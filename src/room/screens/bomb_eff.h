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

  float scaleSpeed = 4;
  float scaleSpeed2 = 3;
  float stayTime = 3;

 private:
  void Awake() override;
  void Update() override;
  Task move();

  Ref<Node> uiText;
  bool isScale1 = false;
  bool isScale2 = false;
  bool isMove = false;
  std::string NumberStr;
  Vec3 scale{1};
  TaskHandle move_;
};

}  // namespace coral
