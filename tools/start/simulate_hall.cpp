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
  scenes::Load(scene);
  Node& node = Node::Create("SimulateHall");
  // What the launch scene carries: the content root with the hall's script host, which the sign-in starts, and the
  // bootstrap that makes the canvas.
  node.Add("AppRoot");
  node.Add("QelMain");
  node.Add<StartGame>();
  SimulateHall& shortcut = node.Add<SimulateHall>();
  shortcut.game_group_id = game_group;
  shortcut.content_folder = std::move(content);
  return shortcut;
}

void SimulateHall::Configure(const Value& fields) { game_group_id = fields["GameGroupID"].AsInt(); }

void SimulateHall::Start() {
  Sys().is_game_editor = true;
  Sys().game_group_id = game_group_id;
  scenes::Keep(GetNode());
  log::Info("the shortcut signs in for the game group {0}", game_group_id);
  // A refused call is logged by the facade and never answered: the chain ends there.
  Net().GetDownloadUrl(WhileAlive(*this, [this](const std::string& digest) {
    TableLoadHelper::LoadFromNet(Sys().oss_url, digest, WhileAlive(*this, [this] { OnTablesReady(); }));
  }));
}

void SimulateHall::OnTablesReady() {
  // Without the hall's content the client still signs in, but shows none of the hall's screens.
  OpenHallContent();
  Modules().RegisterAllModules();
  Sys().platform = kAndroidPlatform;
  Login().SendNetConnect(kGuestLogin);
}

bool SimulateHall::OpenHallContent() {
  const auto hall = HotUpdateOfGame(SysDefines::kGameIDHall);
  if (!hall) {
    log::Error("the HotUpdate table has no row for the hall");
    return false;
  }
  // The path comes from the downloaded package and must stay inside the content tree.
  const std::string_view path = std::string_view(hall->Url).substr(0, hall->Url.find_last_not_of('/') + 1);
  if (path.empty() || !IsSafeRelativePath(path)) {
    log::Error("the hall's hot-update path \"{0}\" leads out of the content tree", hall->Url);
    return false;
  }
  Sys().hot_update_url = hall->Url;
  const std::filesystem::path folder =
      content_folder / Format("{0}", SysDefines::kZoneId) / std::string(path) / AssetConfig::GetPlatform();
  log::Info("the hall's archives are read from {0}", folder.string());
  AppRoot& root = AppRoot::Get();
  root.hall_asset_source = AssetSourceType::LocalAssetBundle;
  root.hall_asset_folder = folder.string();
  root.Init();
  return true;
}

}  // namespace coral
