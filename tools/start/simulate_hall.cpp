#include "tools/start/simulate_hall.h"

#include <string>

#include "account/login_module.h"
#include "account/login_type.h"
#include "account/net_controller.h"
#include "base/log.h"
#include "content/tables/table_load_helper.h"
#include "engine/node.h"
#include "engine/scenes.h"
#include "framework/core/module_manager.h"
#include "framework/core/sys_defines.h"
#include "framework/ui/start_game.h"

namespace coral {
namespace {

// How the servers number Android, which the shortcut stands in for.
constexpr uint32_t kAndroidPlatform = 2;

}  // namespace

SimulateHall& SimulateHall::StartIn(std::string_view scene, int game_group) {
  Scenes::Load(scene);
  Node& node = Node::Create("SimulateHall");
  // What the launch scene carries: the content root with the hall's script host, which the sign-in starts, and the
  // bootstrap that makes the canvas.
  node.Add("AppRoot");
  node.Add("QelMain");
  node.Add<StartGame>();
  SimulateHall& shortcut = node.Add<SimulateHall>();
  shortcut.GameGroupID = game_group;
  return shortcut;
}

void SimulateHall::Configure(const Value& fields) { GameGroupID = fields["GameGroupID"].AsInt(); }

void SimulateHall::Start() {
  Sys().IsGameEditor = true;
  Sys().GameGroupID = GameGroupID;
  Scenes::Keep(GetNode());
  Log::Info("the shortcut signs in for the game group {0}", GameGroupID);
  // A refused call is logged by the facade and never answered: the chain ends there.
  Net().GetDownloadUrl(WhileAlive(*this, [this](const std::string& digest) {
    TableLoadHelper::LoadFromNet(Sys().OssUrl, digest, WhileAlive(*this, [this] { OnTablesReady(); }));
  }));
}

void SimulateHall::OnTablesReady() {
  Modules().RegisterAllModules();
  Sys().Platform = kAndroidPlatform;
  Login().SendNetConnect(kGuestLogin);
}

}  // namespace coral
