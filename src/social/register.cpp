#include "social/register.h"

#include "engine/component.h"
#include "social/prize_record_ui.h"

namespace coral {

void RegisterSocial() { RegisterComponents<PrizeRecordUI>(); }

}  // namespace coral
