#include "content/update/register.h"

#include "content/update/app_root.h"
#include "content/update/asset_updater.h"
#include "content/update/hot_update_ui.h"
#include "engine/component.h"

namespace coral {

void RegisterContentUpdate() { RegisterComponents<AppRoot, AssetUpdater, HotUpdateUI>(); }

}  // namespace coral
