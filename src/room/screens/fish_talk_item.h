// The bubble of what a fish says: it sits over the fish while the fish swims and goes back to its pool when its time
// is up, when the fish is gone or hidden, or when the room is left.
#pragma once

#include <string>

#include "engine/component.h"

namespace coral {

class FishTalkItem final : public Component {
 public:
  // The bubble grows around the text by this much each way, once the text is laid out.
  static constexpr float kPadding = 100;

  void SetFishTalk(std::string talk, Node& target, float time);

 private:
  void Update() override;
  Task SizeBubble(std::string talk);

  Ref<Node> transTarget;
  float existTime = 0;
};

}  // namespace coral
