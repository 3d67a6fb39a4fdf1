/*
 * Fills the program's registries and then sets what the launch loads. Each feature area's
 * registration function runs first, and the module manager receives its lists last: one for the
 * hall, built here, and the one that FishingModules() returns.
 */
#include "app/register_all.h"

#include <utility>

#include "account/login_module.h"
#include "account/register.h"
#include "account/third_data_module.h"
#include "activities/register.h"
#include "commerce/register.h"
#include "content/lua/register.h"
#include "content/update/register.h"
#include "framework/core/module_manager.h"
#include "framework/ui/common_module.h"
#include "framework/ui/dialogs/message_box_module.h"
#include "framework/ui/register.h"
#include "hall/hub/register.h"
#include "hall/screens/register.h"
#include "room/features/register.h"
#include "room/model/register.h"
#include "room/scene/register.h"
#include "room/screens/register.h"
#include "social/register.h"

namespace coral {

void RegisterAll() {
  RegisterFramework();
  RegisterContentUpdate();
  RegisterContentLua();
  RegisterAccount();
  RegisterHallHub();
  RegisterHall();
  RegisterActivities();
  RegisterRoomModel();
  RegisterRoomScene();
  RegisterRoomScreens();
  RegisterRoomFeatures();
  RegisterSocial();
  RegisterCommerce();
  // The hub comes through its loader, so that the launch needs none of its features' headers.
  ModuleManager::ModuleList hall = ModuleManager::ListOf<LoginModule, MessageBoxModule>();
  // The hall's list is built in two halves so that the hub's loader lands between them. Appended
  // after `rest`, it would come behind CommonModule and ThirdDataModule.
  hall.push_back(&LoadHallHub);
  const ModuleManager::ModuleList rest = ModuleManager::ListOf<CommonModule, ThirdDataModule>();
  hall.insert(hall.end(), rest.begin(), rest.end());
  // `hall` is moved from here, so nothing after this call can use it.
  Modules().SetLaunchList(std::move(hall), FishingModules());
}

}  // namespace coral
