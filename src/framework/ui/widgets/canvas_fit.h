// Two components that fit a node, which was made for one size, to the canvas: a screen stretched to it, a background
// covering it.
#pragma once

#include "engine/component.h"
#include "engine/screen.h"

namespace coral {

// Once, from `m_iBaseWidth` by `m_iBaseHeight` to the size that was measured at launch.
class UIAdaptive final : public Component {
  void Configure(const Value& fields) override;
  void Awake() override;

  Vec2 base_size_ = screen::kLandscape;
};

// In every frame, from the landscape size, and so also after a turn to portrait: it covers the canvas at its own shape.
class BackgroundAutoAdapt final : public Component {
 public:
  void Resize();

 private:
  void Update() override { Resize(); }
};

}  // namespace coral
