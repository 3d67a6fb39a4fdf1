/*
 * Defines the preloaded screens here, so that the widely read header need not include the headers
 * of these three types.
 */
#include "framework/core/sys_defines.h"

#include "framework/core/ui_types/prize_record_ui.h"
#include "framework/core/ui_types/system_notice_ui.h"
#include "framework/core/ui_types/wait_response_ui.h"

namespace coral {

const std::array<UIType, 3> SysDefines::kPreloadUIArray = {enum_ui_type::SystemNoticeUI, enum_ui_type::WaitResponseUI,
                                                           enum_ui_type::PrizeRecordUI};

}  // namespace coral
