// A picture of the scene, such as a part of a fish, that can flash, freeze and dissolve.
#pragma once

#include <string_view>

#include "engine/widgets/image.h"

namespace coral::ui {

class Sprite final : public Image {
 public:
  // 1 flashes it.
  static constexpr std::string_view kHit = "_Hit";
  // kWhole shows it and 0 has dissolved it.
  static constexpr std::string_view kDissolve = "_xiaosan";
  static constexpr float kWhole = 5;
  // 1 tints it like ice, and 1 lays frost on it.
  static constexpr std::string_view kIce = "_Texandice";
  static constexpr std::string_view kFrost = "_Vertex_offset";

  // Both throw for a name other than those above.
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
};

}  // namespace coral::ui
