// A context's Lua host, as the layers below content/lua see it.
#pragma once

#include <string_view>

#include "engine/component.h"

namespace coral {

class Context;

// What a script raises reaches the caller as an exception.
class ScriptHost : public Component {
 public:
  virtual void SetLuaParam(std::string_view boot, std::string_view asset_path) = 0;
  // Creates the environment and runs the boot script, unless that has been done. No context means loose files.
  virtual void Init(Context* context, std::string_view name_en) = 0;
  // Runs script text in the environment; throws when there is none.
  virtual void DoString(std::string_view script) = 0;
  virtual void OnGameReconnected(std::string_view game_data) = 0;
  // No hook is called from now on, and the environment is closed at the end of the frame.
  virtual void Destroy() = 0;
};

// Runs script text such as "OpenInnerGamePanel()" in the hall's host. A failure is logged.
void RunHallScript(std::string_view script);

}  // namespace coral
