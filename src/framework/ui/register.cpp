/*
 * Registers the framework's screens in one call and its other components in a second, so that both
 * can be found by name. Each class is passed as a template argument, which is why the header of
 * every one is included above.
 */
#include "framework/ui/register.h"

#include "framework/ui/dialogs/award_ui.h"
#include "framework/ui/dialogs/input_box_ui.h"
#include "framework/ui/dialogs/message_box_ui.h"
#include "framework/ui/dialogs/wait_response_ui.h"
#include "framework/ui/items/item_contain_pop.h"
#include "framework/ui/items/item_info_item.h"
#include "framework/ui/lists/dynamic_infinity_list.h"
#include "framework/ui/lists/item_scroll_view.h"
#include "framework/ui/lists/scroll_helper.h"
#include "framework/ui/notices/notice_ui.h"
#include "framework/ui/notices/system_notice_ui.h"
#include "framework/ui/start_game.h"
#include "framework/ui/transitions/loading_ui.h"
#include "framework/ui/transitions/move_coin_ui.h"
#include "framework/ui/widgets/canvas_fit.h"
#include "framework/ui/widgets/fluctuation_number.h"
#include "framework/ui/widgets/long_press_helper.h"
#include "framework/ui/widgets/my_gradient.h"
#include "framework/ui/widgets/node_switch.h"
#include "framework/ui/widgets/pop_up_panel.h"

namespace coral {

void RegisterFramework() {
  RegisterComponents<AwardUI, InputBoxUI, LoadingUI, MessageBoxUI, MoveCoinUI, NoticeUI, SystemNoticeUI,
                     WaitResponseUI>();
  // BackgroundAutoAdapt, ToggleHelper, UIAdaptive and UIOperate have no header of their own name
  // above; they come in with the others. A new component needs its name in this list as well as
  // its include.
  RegisterComponents<BackgroundAutoAdapt, DynamicInfinityList, FluctuationNumber, ItemContainPop, ItemInfoItem,
                     ItemScrollView, LongPressHelper, MyGradient, PopUpPanel, ScrollHelper, StartGame, ToggleHelper,
                     UIAdaptive, UIOperate>();
}

}  // namespace coral
