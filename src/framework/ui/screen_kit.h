// What nearly every screen's source needs. docs/screens.md shows how it is used.
#pragma once

#include "base/format.h"
#include "base/log.h"
#include "content/assets/object_pool_manager.h"
#include "framework/core/sys_defines.h"
#include "framework/core/time_helper.h"
#include "framework/ui/base_ui.h"
#include "framework/ui/common_module.h"
#include "framework/ui/count_down.h"
#include "framework/ui/game_controller.h"
#include "framework/ui/items/item_info_item.h"
#include "framework/ui/items/item_views.h"
#include "framework/ui/lists/fill_list.h"
#include "framework/ui/sounds.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/vorn_helper.h"
