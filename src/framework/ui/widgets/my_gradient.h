// Colours its node's label or image from `topColor` down to `bottomColor` while it is enabled.
#pragma once

#include "engine/component.h"

namespace coral {

class MyGradient final : public Component {
  void Configure(const Value& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  Color top_ = Color::Hex(0xFFFFFF);
  Color bottom_ = Color::Hex(0x000000);
};

}  // namespace coral
