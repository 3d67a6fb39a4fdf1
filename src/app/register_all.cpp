#include "app/register_all.h"

#include "account/login_module.h"
#include "account/register.h"
#include "account/third_data_module.h"
#include "framework/core/module_manager.h"
#include "framework/ui/common_module.h"
#include "framework/ui/dialogs/message_box_module.h"
#include "framework/ui/register.h"

namespace coral {

void RegisterAll() {
  RegisterFramework();
  RegisterAccount();
  Modules().SetLaunchList(ModuleManager::ListOf<LoginModule, MessageBoxModule, CommonModule, ThirdDataModule>(), {});
}

}  // namespace coral
