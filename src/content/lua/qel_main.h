// A Lua host: one script environment, its module loader, and the calls into the boot script's global hooks once a
// frame, at each fixed step, after each frame, for each received server frame and for each event of the bus.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/assets/script_host.h"
#include "content/lua/lua_bundle_loader.h"
#include "content/lua/lua_env.h"
#include "engine/scenes.h"

namespace coral {

class Message;
class Template;

class QelMain final : public ScriptHost, scenes::Watcher {
 public:
  // A node that the boot script finds as a global.
  struct Injection {
    std::string name;
    Ref<Node> value;
  };

  static constexpr float kGCInterval = 1.0f;
  // The load mode that the scene-loaded hook is given: a load replaces the whole scene.
  static constexpr int kSingleLoad = 0;

  QelMain();
  ~QelMain() override;

  void SetLuaParam(std::string_view boot, std::string_view asset_path) override;
  // Over the context's archives, the scripts being under "Assets/GameRes/<name_en>/LuaBytes". Without a context, or
  // for one of loose assets, there are no scripts. What the boot script raises leaves this call.
  void Init(Context* context, std::string_view name_en) override;
  // The same over any source of script assets, such as a game packaged with the app.
  // `prefabs` answers the scripts' Game.LoadPrefab; it may be empty.
  void InitWithScripts(LuaBundleLoader::ReadAsset read,
                       std::function<std::shared_ptr<const Template>(const std::string&)> prefabs,
                       std::string_view name_en);
  void DoString(std::string_view script) override;
  void OnGameReconnected(std::string_view game_data) override;
  void Destroy() override;

  bool IsInited() const { return inited_; }
  // Null while there is none.
  lua::Env* GetEnv() const { return lua_env_.get(); }
  std::vector<Injection> injections;
  bool init_on_awake = false;

  void OnReceiveNetData(const Message& message);
  void OnReceiveKovretData(const Message& message);

 private:
  void Configure(const Value& fields) override;
  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void SceneUnloaded(const std::string& name) override;
  void ActiveSceneChanged(const std::string& previous, const std::string& next) override;
  void SceneLoaded(const std::string& name) override;

  void Boot(std::unique_ptr<LuaBundleLoader> bundle_loader);
  void ClearHooks();
  void CloseEnv();

  double last_gc_time_ = 0;
  std::unique_ptr<lua::Env> lua_env_;
  std::string lua_boot_ = "Main";
  std::string lua_asset_path_ = "Assets/GameRes/Hall/Lua/";
  bool inited_ = false;
  std::unique_ptr<LuaBundleLoader> bundle_loader_;
  std::unique_ptr<LuaFileLoader> file_loader_;

  lua::Function lua_update_;
  lua::Function lua_fixed_update_;
  lua::Function lua_late_update_;
  lua::Function lua_scene_loaded_;
  lua::Function lua_scene_unloaded_;
  lua::Function lua_active_scene_changed_;
  lua::Function lua_receive_net_data_;
  lua::Function lua_receive_kovret_data_;
  lua::Function lua_game_reconnected_;
};

}  // namespace coral
