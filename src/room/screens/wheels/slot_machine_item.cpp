/*
 * Draws row 27 as 7 and row 30 as 0, so running row numbers read as repeating digits.
 */
#include "room/screens/wheels/slot_machine_item.h"

#include "engine/widgets/label.h"

namespace coral {

void SlotMachineItem::Draw(const int32_t& row) { GetNode().Require<ui::Label>().SetText(std::to_string(row % 10)); }

}  // namespace coral
