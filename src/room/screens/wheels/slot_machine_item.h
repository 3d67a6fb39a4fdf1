// One row of a slot machine's reel: the last digit of its number.
#pragma once

#include "framework/ui/lists/dynamic_infinity_item.h"

namespace coral {

class SlotMachineItem final : public ListCell<int32_t> {
 private:
  void Draw(const int32_t& row) override;
};

}  // namespace coral
