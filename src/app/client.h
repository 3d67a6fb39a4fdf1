// The whole client: the device's side, the engine, every feature's screens and modules, and the launch. `coral` runs
// one in a window; the flow tests run one without a display.
#pragma once

#include <array>
#include <filesystem>
#include <memory>

#include "engine/archive.h"
#include "platform/phone_bridge.h"
#include "platform/secret_store.h"
#include "platform/settings.h"

namespace coral {

class Engine;
class Platform;

struct ClientOptions {
  Settings settings;
  // Downloads and preferences.
  std::filesystem::path data_folder;
  // The files that come with the app: the built-in resources and the inner games packaged with it.
  std::filesystem::path packaged_folder;
  bool headless = false;
  // The window's size in pixels, 0 by 0 for the engine's own; and whether it fills the display instead.
  int window_width = 0;
  int window_height = 0;
  bool full_screen = false;
  // The insets of the window's safe area in pixels, left, top, right and bottom: none on the desktop unless given.
  std::array<int, 4> safe_area{};
  // The built-in resources; when null they are read from the packaged folder.
  ArchivePtr built_in;
  // Null takes the desktop's keyring, or memory when there is none, and the desktop's bridge.
  std::shared_ptr<SecretStore> secrets;
  std::shared_ptr<PhoneBridge> phone;
};

class Client {
 public:
  // The file of the built-in resources in the packaged folder, and where they are mounted.
  static constexpr char kBuiltInFile[] = "builtin.res";
  static constexpr char kBuiltInRoot[] = "/builtin";

  // Throws when the built-in resources are missing or damaged: nothing can be shown without them.
  explicit Client(ClientOptions options);
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;
  ~Client();

  // Loads the first scene, whose bootstrap starts the launch.
  void Start();
  // One frame without drawing; the background jobs' results arrive in it.
  // Shows the window and plays until it is closed or the game quits.
  void Run();

  Platform& GetPlatform() const { return *platform_; }
  Engine& GetEngine() const { return *engine_; }

 private:
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<Engine> engine_;
  ArchivePtr built_in_;
  bool full_screen_ = false;
};

}  // namespace coral
