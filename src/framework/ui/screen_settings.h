// How each type of screen is stacked, animated and treated by the back key.
#pragma once

#include "framework/core/enum_ui_type.h"

namespace coral {

enum class EnumAnimationType { None, Scale };

struct ScreenSettings {
  // Such a screen is drawn with the main canvas, whose order is 10, unless its template gives it an order.
  static constexpr int kNoOrder = -1;

  int ui_order = kNoOrder;
  EnumAnimationType anim_type = EnumAnimationType::Scale;
  bool escape_close = true;
};

ScreenSettings SettingsOf(UIType type);

}  // namespace coral
