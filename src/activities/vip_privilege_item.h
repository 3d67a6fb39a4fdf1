// A numbered privilege of a VIP level.
#pragma once

#include <string_view>

#include "framework/ui/panel.h"

namespace coral {

class VIPPrivilegeItem final : public Panel {
 public:
  void SetItemView(int index, std::string_view describe);
};

}  // namespace coral
