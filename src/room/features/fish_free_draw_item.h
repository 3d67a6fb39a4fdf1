// A card of the bonus-pool draw: its prize face, its back, and the turns, the shuffle and the glow of a draw.
#pragma once

#include <functional>

#include "content/tables/item_info.h"
#include "engine/tween.h"
#include "framework/ui/panel.h"

namespace coral {

class FishFreeDrawItem final : public Panel {
 public:
  // The prize, with the card growing in, or without.
  void Show(const ItemInfo& prize, bool appear);
  // Face down, then the shuffle; `picked` is called when the shuffled card is tapped.
  void TurnDown(std::function<void(FishFreeDrawItem&)> picked);
  // Face up again; `shown` is called once the face is seen.
  void TurnUp(std::function<void()> shown);
  bool IsShuffled() const { return shuffled_; }

  // Called when the shuffle begins and ends, for the one shuffle sound of all the cards.
  std::function<void()> shuffle_began;

 private:
  void OnAwake() override;
  Tween Turn();
  void Shuffle();
  void Glow();

  Tween appear_;
  Tween turn_;
  Tween shuffle_;
  Vec3 rest_{0};
  bool shuffled_ = false;
  std::function<void(FishFreeDrawItem&)> picked_;
  std::function<void()> shown_;
};

}  // namespace coral
