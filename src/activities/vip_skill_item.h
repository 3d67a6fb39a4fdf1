// The icon of a VIP privilege, which explains itself on a tap.
#pragma once

#include <string_view>

#include "framework/ui/panel.h"

namespace coral {

class VIPSkillItem final : public Panel {
 public:
  void SetItemView(std::string_view icon_name);
};

}  // namespace coral
