#include "tools/start/simulate_hall.h"

#include <string>

#include "account/login_module.h"
#include "account/login_type.h"
#include "account/net_controller.h"
#include "base/format.h"
#include "base/log.h"
#include "content/tables/global_tables.h"
#include "content/tables/table_load_helper.h"
#include "content/update/app_root.h"
#include "engine/node.h"
#include "engine/scenes.h"
#include "framework/core/module_manager.h"
#include "framework/core/sys_defines.h"
#include "framework/ui/start_game.h"
#include "platform/files.h"

namespace coral {
namespace {

// How the servers number Android, which the shortcut stands in for.
constexpr uint32_t kAndroidPlatform = 2;

}  // namespace

SimulateHall& SimulateHall::StartIn(std::string_view scene, int game_group, std::filesystem::path content) {
  Scenes::Load(scene);
  Node& node = Node::Create("SimulateHall");
  // What the launch scene carries: the content root with the hall's script host, which the sign-in starts, and the
  // bootstrap that makes the canvas.
  node.Add("AppRoot");
  node.Add("QelMain");
  node.Add<StartGame>();
  SimulateHall& shortcut = node.Add<SimulateHall>();
  shortcut.GameGroupID = game_group;
  shortcut.ContentFolder = std::move(content);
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
  // Without the hall's content the client still signs in, but shows none of the hall's screens.
  OpenHallContent();
  Modules().RegisterAllModules();
  Sys().Platform = kAndroidPlatform;
  Login().SendNetConnect(kGuestLogin);
}

bool SimulateHall::OpenHallContent() {
  const auto hall = HotUpdateOfGame(SysDefines::GameID_Hall);
  if (!hall) {
    Log::Error("the HotUpdate table has no row for the hall");
    return false;
  }
  // The path comes from the downloaded package and must stay inside the content tree.
  const std::string_view path = std::string_view(hall->Url).substr(0, hall->Url.find_last_not_of('/') + 1);
  if (path.empty() || !IsSafeRelativePath(path)) {
    Log::Error("the hall's hot-update path \"{0}\" leads out of the content tree", hall->Url);
    return false;
  }
  Sys().HotUpdateUrl = hall->Url;
  const std::filesystem::path folder =
      ContentFolder / Format("{0}", SysDefines::ZoneId) / std::string(path) / AssetConfig::GetPlatform();
  Log::Info("the hall's archives are read from {0}", folder.string());
  AppRoot& root = AppRoot::Get();
  root._hallAssetSource = AssetSourceType::LocalAssetBundle;
  root._hallAssetFolder = folder.string();
  root.Init();
  return true;
}

}  // namespace coral
