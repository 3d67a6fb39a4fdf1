// One row of the turntable's column of degrees: "x1.5".
#pragma once

#include "framework/ui/lists/dynamic_infinity_item.h"

namespace coral {

class LotteryTurntableItem final : public ListCell<float> {
 private:
  void Draw(const float& row) override;
};

}  // namespace coral
