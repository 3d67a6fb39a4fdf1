/*
 * Wires the room model into the services. The module is loaded first and then handed to one
 * controller, which is connected both under its own type and as the handler of replies; the
 * responser for notices is built around that same controller.
 */
#include "room/model/register.h"

#include <memory>

#include "framework/core/service.h"
#include "net/module_responser.h"
#include "net/protocol/room/fishing_hall.h"
#include "room/model/client_fishing_room_responser.h"
#include "room/model/fishing_main_module.h"
#include "room/model/fishing_room_controller.h"
#include "room/model/fishing_room_module.h"
#include "room/model/room_services.h"

namespace coral {
namespace {

void LoadRoomModule() {
  // With the module already there, the connected controller and responser stay as they are.
  if (Modules().Get<FishingRoomModule>()) return;
  auto module = std::make_shared<FishingRoomModule>();
  module->Load();
  auto controller = std::make_shared<FishingRoomController>(std::move(module));
  Service<FishingRoomController>::Connect(controller);
  Service<RoomReplyHandler>::Connect(controller);
  Service<ClientFishingRoomResponserBase>::Connect(std::make_shared<ClientFishingRoomResponser>(controller));
}

}  // namespace

void RegisterRoomModel() { Service<RoomOutside>::Connect(std::make_shared<RoomServices>()); }

ModuleManager::ModuleList FishingModules() {
  // The plus turns the lambda into a plain function pointer, like the entry beside it.
  return {+[] { Modules().LoadModule<FishingMainModule>(); }, &LoadRoomModule};
}

FishingRoomController* FindRoomController() { return Service<FishingRoomController>::Find(); }

}  // namespace coral
