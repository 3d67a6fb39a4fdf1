// The start shortcut: a signed-in client for one game group without the update and the login screen. It takes the
// content address and the package's digest from the web API, brings the tables up to date, loads the modules (the
// fishing ones only for the fishing group) and signs in as a guest. The chain runs once, from the component's start.
// The hall's archives are read where the packer left them, as the update would have downloaded them.
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/component.h"

namespace coral {

class SimulateHall final : public Component {
 public:
  // The scene that the shortcut starts in, in place of the login scene.
  static constexpr std::string_view kScene = "MainScene";

  // Loads that scene and puts a shortcut for the group in it, with the content root and the bootstrap. `content` is the
  // packed content tree, the content server's document root.
  static SimulateHall& StartIn(std::string_view scene, int game_group, std::filesystem::path content);

  int game_group_id = 0;
  // The packed content tree; the hall's archives lie in its folder for the hall's hot-update path.
  std::filesystem::path content_folder;

 private:
  void Configure(const Value& fields) override;
  void Start() override;
  void OnTablesReady();
  // Points the content root at the hall's packed archives and builds the contexts, so that the hall's screens load
  // from the sign-in on. False, and logged, when the tables name no usable path for the hall.
  bool OpenHallContent();
};

}  // namespace coral
