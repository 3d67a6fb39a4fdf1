/*
 * Writes a row's degree after an "x" into its label.
 */
#include "room/screens/wheels/lottery_turntable_item.h"

#include "base/format.h"
#include "engine/widgets/label.h"

namespace coral {

void LotteryTurntableItem::Draw(const float& row) {
  GetNode().Child("txtDegree").Require<ui::Label>().SetText(Format("x{0}", row));
}

}  // namespace coral
