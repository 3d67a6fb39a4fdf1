// How each type of screen is stacked, animated and treated by the back key.
#pragma once

#include "framework/core/enum_ui_type.h"

namespace coral {

enum class EnumAnimationType { None, Scale };

struct ScreenSettings {
  // Such a screen is drawn with the main canvas, whose order is 10, unless its template gives it an order.
  static constexpr int kNoOrder = -1;

  int UIOrder = kNoOrder;
  EnumAnimationType AnimType = EnumAnimationType::Scale;
  bool EscapeClose = true;
};

ScreenSettings SettingsOf(UIType type);

}  // namespace coral
