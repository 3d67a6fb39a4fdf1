/*
 * Assembles the client in dependency order and takes it apart in reverse. The platform is made
 * first, then the built-in archive, then the engine that uses both, and last the resource lookup
 * and the registrations. Start loads the first scene, and Run adds the full-screen switch and the
 * engine's loop.
 */
#include "app/client.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/register_all.h"
#include "content/assets/res_manager.h"
#include "engine/engine.h"
#include "engine/scenes.h"
#include "engine/screen.h"
#include "framework/core/enum_scene_type.h"
#include "framework/core/singleton.h"
#include "platform/keyring_secret_store.h"
#include "platform/platform.h"

namespace coral {
namespace {

constexpr char kTitle[] = "珊瑚炮手";
constexpr char kFirstScene[] = "LoginScene";

// Throws for a file that cannot be opened and for one that is no valid archive, with the path in
// the message, so the caller does not get a null archive.
ArchivePtr ReadBuiltIn(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / Client::kBuiltInFile;
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("the built-in resources are missing: " + file.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  ArchivePtr archive = Archive::Open(bytes.str(), Client::kBuiltInRoot);
  if (!archive) throw std::runtime_error("the built-in resources are damaged: " + file.string());
  return archive;
}

}  // namespace

Client::Client(ClientOptions options) {
  // Qt comes first: the keyring and the clipboard need it.
  Engine::StartToolkit(options.headless);
  std::shared_ptr<SecretStore> secrets = options.secrets;
  // Only a caller that gave no store gets the keyring, so one that brings its own does not touch
  // the desktop's.
  if (!secrets) secrets = std::make_shared<KeyringSecretStore>(options.data_folder);
  platform_ = std::make_unique<Platform>(std::move(options.settings), options.data_folder, options.packaged_folder,
                                         std::move(secrets), std::move(options.phone));
  // Opened before the engine is made, because the engine's kit folder, "qrc:/builtin", lies under
  // this archive's root.
  built_in_ = options.built_in ? std::move(options.built_in) : ReadBuiltIn(options.packaged_folder);

  Engine::Options engine;
  engine.headless = options.headless;
  engine.title = kTitle;
  engine.kit_folder = std::string("qrc:") + kBuiltInRoot;
  // The engine keeps only a pointer to jobs that the platform owns, so the platform must be made
  // before it and outlive it.
  engine.jobs = &platform_->GetJobs();
  // A room is play: its frames never slow down, even while the sea is empty and nobody shoots.
  engine.full_rate_scenes = {std::string(NameOf(EnumSceneType::FishScene))};
  engine_ = std::make_unique<Engine>(std::move(engine));
  // Both sides must be positive; a single one given is ignored and the engine's own size stays.
  if (options.window_width > 0 && options.window_height > 0) {
    engine_->ResizeWindow(options.window_width, options.window_height);
  }
  full_screen_ = options.full_screen;
  const auto& [left, top, right, bottom] = options.safe_area;
  screen::SetSafeArea({.left = left, .top = top, .right = right, .bottom = bottom});
  // Given to the resources before the locator is set, so that the first lookup can already find
  // built-in files.
  Resources().SetBuiltIn(built_in_);
  engine_->SetLocator([](std::string_view path) { return Resources().Locate(path); });
  RegisterAll();
}

Client::~Client() {
  // Screens and modules hold nodes, tasks and jobs: they go before the engine and the platform.
  engine_->Clear();
  ShutDownSingletons();
  // Reset by hand to fix the order: the engine goes while the platform's jobs still exist.
  engine_.reset();
  platform_.reset();
}

void Client::Start() { scenes::Load(kFirstScene); }

void Client::Run() {
  Start();
  // Full screen is applied here and not in Start, so a caller that only starts the client does not
  // switch the display.
  if (full_screen_) engine_->SetFullScreen(true);
  engine_->Run();
}

}  // namespace coral
