// The start shortcut: a signed-in client for one game group without the update and the login screen. It takes the
// content address and the package's digest from the web API, brings the tables up to date, loads the modules (the
// fishing ones only for the fishing group) and signs in as a guest. The chain runs once, from the component's start.
#pragma once

#include <string_view>

#include "engine/component.h"

namespace coral {

class SimulateHall final : public Component {
 public:
  // The scene that the shortcut starts in, in place of the login scene.
  static constexpr std::string_view kScene = "MainScene";

  // Loads that scene and puts a shortcut for the group in it, with the content root and the bootstrap.
  static SimulateHall& StartIn(std::string_view scene, int game_group);

  int GameGroupID = 0;

 private:
  void Configure(const Value& fields) override;
  void Start() override;
  void OnTablesReady();
};

}  // namespace coral
