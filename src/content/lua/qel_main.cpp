/*
 * Runs a set of Lua scripts for as long as a node lives, passing them its frame updates, scene
 * changes and network messages. Init or InitWithScripts makes the environment and picks where
 * modules come from, then Boot runs the boot module and looks up the global functions that serve
 * as hooks. From then on each event calls its hook, and an event whose hook the scripts did not
 * define is ignored. Destroy cuts the events off first and closes the environment after, at once
 * or at the end of the frame.
 */
#include "content/lua/qel_main.h"

#include "base/format.h"
#include "base/log.h"
#include "content/assets/asset_config.h"
#include "content/assets/asset_loader.h"
#include "content/assets/context.h"
#include "content/lua/lua_types.h"
#include "engine/game_time.h"
#include "engine/template.h"
#include "framework/core/message.h"
#include "framework/core/message_center.h"
#include "framework/core/msg_type.h"
#include "net/net_binary_reader_proxy.h"
#include "net/net_events.h"

namespace coral {
namespace {

// `close` is taken by value, so the coroutine has its own copy while it waits.
Task CloseAtEndOfFrame(std::function<void()> close) {
  co_await EndOfFrame();
  close();
}

}  // namespace

QelMain::QelMain() = default;

QelMain::~QelMain() {
  scenes::Unwatch(*this);
  // The hooks and the loaders hold handles into the environment, which must go first.
  ClearHooks();
  bundle_loader_.reset();
  lua_env_.reset();
}

void QelMain::Configure(const Value& fields) {
  init_on_awake = fields["InitOnAwake"].AsBool();
  // Without the field, the boot module keeps the name it already had.
  if (fields.Has("luaBoot")) lua_boot_ = fields["luaBoot"].AsString();
  for (const Value& injection : fields["injections"].AsList()) {
    injections.push_back({injection["name"].AsString(), injection["value"].AsRef<Node>()});
  }
}

void QelMain::Awake() {
  // With no context the scripts come from the file loader, and the name has no effect there, as it
  // only shapes the bundle search path.
  if (init_on_awake) Init(nullptr, "Hall");
}

void QelMain::SetLuaParam(std::string_view boot, std::string_view asset_path) {
  // Takes effect only if set before Init, which reads the asset path for the file loader, while
  // Boot reads the boot name.
  lua_boot_ = boot;
  lua_asset_path_ = asset_path;
}

void QelMain::Init(Context* context, std::string_view name_en) {
  // Shared with InitWithScripts: the first of the two to run wins, until CloseEnv clears the flag.
  if (inited_) return;
  inited_ = true;
  if (context) Context::Game().loader = std::make_shared<AssetLoader>(*context);
  // Loose files serve when there is no context, no config, or a config that asks for editor
  // assets; otherwise modules come from bundles.
  if (!context || !context->config || context->config->IsEditorAssets()) {
    lua_env_ = std::make_unique<lua::Env>();
    file_loader_ = std::make_unique<LuaFileLoader>(lua_asset_path_);
    lua_env_->AddLoader([this](std::string& module) { return file_loader_->LoadFile(module); });
    return Boot(nullptr);
  }
  lua_env_ = std::make_unique<lua::Env>();
  // The bare context pointer is kept, so the context must outlive the environment. Its loader is
  // looked up at each call, which gives null while there is none.
  lua_env_->prefabs = [context](const std::string& path) -> std::shared_ptr<const Template> {
    return context->loader ? context->loader->LoadAsset<Template>(path, false) : nullptr;
  };
  Boot(std::make_unique<LuaBundleLoader>(Format(LuaBundleLoader::kSearchPathFormat, name_en), *context));
}

void QelMain::InitWithScripts(LuaBundleLoader::ReadAsset read,
                              std::function<std::shared_ptr<const Template>(const std::string&)> prefabs,
                              std::string_view name_en) {
  if (inited_) return;
  inited_ = true;
  lua_env_ = std::make_unique<lua::Env>();
  lua_env_->prefabs = std::move(prefabs);
  Boot(std::make_unique<LuaBundleLoader>(Format(LuaBundleLoader::kSearchPathFormat, name_en), std::move(read)));
}

void QelMain::Boot(std::unique_ptr<LuaBundleLoader> bundle_loader) {
  bundle_loader_ = std::move(bundle_loader);
  if (bundle_loader_) lua_env_->AddLoader([this](std::string& module) { return bundle_loader_->LoadFile(module); });
  // Globals and loaders must be in place before the boot module runs, since its top-level code may
  // already use them.
  for (const Injection& injection : injections) {
    lua_env_->SetGlobal(injection.name, [&](lua_State* state) { lua::Push(state, injection.value); });
  }
  lua_env_->DoString("require '" + lua_boot_ + "'", "QelMain");

  // Looked up after the boot module has run, because that is what defines them. Each is fetched
  // once: a script that later assigns a new function to the global `Update` still has the old one
  // called.
  lua_update_ = lua_env_->GetGlobalFunction("Update");
  lua_fixed_update_ = lua_env_->GetGlobalFunction("FixedUpdate");
  lua_late_update_ = lua_env_->GetGlobalFunction("LateUpdate");
  lua_scene_loaded_ = lua_env_->GetGlobalFunction("OnSceneLoaded");
  lua_scene_unloaded_ = lua_env_->GetGlobalFunction("OnSceneUnloaded");
  lua_active_scene_changed_ = lua_env_->GetGlobalFunction("OnActiveSceneChanged");
  lua_receive_net_data_ = lua_env_->GetGlobalFunction("OnReceiveNetData");
  lua_receive_kovret_data_ = lua_env_->GetGlobalFunction("OnReceiveKovretData");
  lua_game_reconnected_ = lua_env_->GetGlobalFunction("OnGameReconnected");

  // Events are connected last, so none arrives before the hooks are set, and none is connected if
  // the boot module throws.
  scenes::Watch(*this);

  Bus().AddListener(msg_type::NET_RECEIVE_DATA, *this, [this](const Message& message) { OnReceiveNetData(message); });
  Bus().AddListener(msg_type::KOVRET_RECEIVE_DATA, *this,
                    [this](const Message& message) { OnReceiveKovretData(message); });
}

void QelMain::DoString(std::string_view script) {
  if (!lua_env_) throw ScriptError(Format("there is no script environment to run {0}", script));
  lua_env_->DoString(script, "chunk");
}

void QelMain::OnGameReconnected(std::string_view game_data) {
  if (lua_game_reconnected_) lua_game_reconnected_(std::string(game_data));
}

void QelMain::OnReceiveNetData(const Message& message) {
  // Tested first, so that no reader is made when no script listens.
  if (!lua_receive_net_data_) return;
  const auto frame = message.content.AsShared<const NetByteArray>();
  if (!frame) return;
  lua_receive_net_data_(std::make_shared<NetBinaryReaderProxy>(frame));
}

void QelMain::OnReceiveKovretData(const Message& message) {
  // The message is copied into shared ownership, so a script may keep it after this call returns.
  if (lua_receive_kovret_data_) lua_receive_kovret_data_(std::make_shared<const Message>(message));
}

void QelMain::Update() {
  if (!lua_env_) return;
  if (lua_update_) lua_update_();
  // Tested again because the script's Update may have led to the environment being closed. The
  // interval counts from the last step, and must be exceeded, not just reached.
  if (lua_env_ && game_time::Now() - last_gc_time_ > kGCInterval) {
    lua_env_->Collect();
    last_gc_time_ = game_time::Now();
  }
}

void QelMain::FixedUpdate() {
  if (lua_env_ && lua_fixed_update_) lua_fixed_update_();
}

void QelMain::LateUpdate() {
  if (lua_env_ && lua_late_update_) lua_late_update_();
}

void QelMain::SceneUnloaded(const std::string& name) {
  if (lua_scene_unloaded_) lua_scene_unloaded_(name);
}

void QelMain::ActiveSceneChanged(const std::string& previous, const std::string& next) {
  if (lua_active_scene_changed_) lua_active_scene_changed_(previous, next);
}

void QelMain::SceneLoaded(const std::string& name) {
  // The scripts get the same load mode for every scene.
  if (lua_scene_loaded_) lua_scene_loaded_(name, kSingleLoad);
}

void QelMain::Destroy() {
  scenes::Unwatch(*this);
  Bus().RemoveListener(msg_type::NET_RECEIVE_DATA, *this);
  Bus().RemoveListener(msg_type::KOVRET_RECEIVE_DATA, *this);
  injections.clear();
  // Emptied now, so the scripts get no more hook calls even if the environment stays open until
  // the end of the frame.
  ClearHooks();
  // On an active node the delay lets script code that is still running this frame finish before
  // its environment goes.
  if (GetNode().ActiveInHierarchy()) {
    StartTask(CloseAtEndOfFrame([this] { CloseEnv(); }));
  } else {
    CloseEnv();
  }
}

void QelMain::ClearHooks() {
  // Must list each hook that Boot fills; one left out would stay set after Destroy.
  for (lua::Function* hook :
       {&lua_update_, &lua_fixed_update_, &lua_late_update_, &lua_scene_loaded_, &lua_scene_unloaded_,
        &lua_active_scene_changed_, &lua_receive_net_data_, &lua_receive_kovret_data_, &lua_game_reconnected_}) {
    *hook = {};
  }
}

void QelMain::CloseEnv() {
  bundle_loader_.reset();
  file_loader_.reset();
  lua_env_.reset();
  // Lets Init or InitWithScripts start a fresh environment.
  inited_ = false;
}

}  // namespace coral
