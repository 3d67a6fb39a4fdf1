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

Task CloseAtEndOfFrame(std::function<void()> close) {
  co_await EndOfFrame();
  close();
}

}  // namespace

QelMain::QelMain() = default;

QelMain::~QelMain() {
  // The hooks and the loaders hold handles into the environment, which must go first.
  ClearHooks();
  bundle_loader_.reset();
  luaEnv_.reset();
}

void QelMain::Configure(const Value& fields) {
  init_on_awake = fields["InitOnAwake"].AsBool();
  if (fields.Has("luaBoot")) luaBoot_ = fields["luaBoot"].AsString();
  for (const Value& injection : fields["injections"].AsList()) {
    injections.push_back({injection["name"].AsString(), injection["value"].AsRef<Node>()});
  }
}

void QelMain::Awake() {
  if (init_on_awake) Init(nullptr, "Hall");
}

void QelMain::SetLuaParam(std::string_view boot, std::string_view asset_path) {
  luaBoot_ = boot;
  luaAssetPath_ = asset_path;
}

void QelMain::Init(Context* context, std::string_view name_en) {
  if (inited_) return;
  inited_ = true;
  if (context) Context::Game().loader = std::make_shared<AssetLoader>(*context);
  if (!context || !context->config || context->config->IsEditorAssets()) {
    luaEnv_ = std::make_unique<lua::Env>();
    file_loader_ = std::make_unique<LuaFileLoader>(luaAssetPath_);
    luaEnv_->AddLoader([this](std::string& module) { return file_loader_->LoadFile(module); });
    return Boot(nullptr);
  }
  luaEnv_ = std::make_unique<lua::Env>();
  luaEnv_->prefabs = [context](const std::string& path) -> std::shared_ptr<const Template> {
    return context->loader ? context->loader->LoadAsset<Template>(path, false) : nullptr;
  };
  Boot(std::make_unique<LuaBundleLoader>(Format(LuaBundleLoader::kSearchPathFormat, name_en), *context));
}

void QelMain::InitWithScripts(LuaBundleLoader::ReadAsset read,
                              std::function<std::shared_ptr<const Template>(const std::string&)> prefabs,
                              std::string_view name_en) {
  if (inited_) return;
  inited_ = true;
  luaEnv_ = std::make_unique<lua::Env>();
  luaEnv_->prefabs = std::move(prefabs);
  Boot(std::make_unique<LuaBundleLoader>(Format(LuaBundleLoader::kSearchPathFormat, name_en), std::move(read)));
}

void QelMain::Boot(std::unique_ptr<LuaBundleLoader> bundle_loader) {
  bundle_loader_ = std::move(bundle_loader);
  if (bundle_loader_) luaEnv_->AddLoader([this](std::string& module) { return bundle_loader_->LoadFile(module); });
  for (const Injection& injection : injections) {
    luaEnv_->SetGlobal(injection.name, [&](lua_State* state) { lua::Push(state, injection.value); });
  }
  luaEnv_->DoString("require '" + luaBoot_ + "'", "QelMain");

  luaUpdate_ = luaEnv_->GetGlobalFunction("Update");
  luaFixedUpdate_ = luaEnv_->GetGlobalFunction("FixedUpdate");
  luaLateUpdate_ = luaEnv_->GetGlobalFunction("LateUpdate");
  luaSceneLoaded_ = luaEnv_->GetGlobalFunction("OnSceneLoaded");
  luaSceneUnloaded_ = luaEnv_->GetGlobalFunction("OnSceneUnloaded");
  luaActiveSceneChanged_ = luaEnv_->GetGlobalFunction("OnActiveSceneChanged");
  luaReceiveNetData_ = luaEnv_->GetGlobalFunction("OnReceiveNetData");
  luaReceiveKovretData_ = luaEnv_->GetGlobalFunction("OnReceiveKovretData");
  luaGameReconnected_ = luaEnv_->GetGlobalFunction("OnGameReconnected");

  Bus().AddListener(msg_type::NET_RECEIVE_DATA, *this, [this](const Message& message) { OnReceiveNetData(message); });
  Bus().AddListener(msg_type::KOVRET_RECEIVE_DATA, *this,
                    [this](const Message& message) { OnReceiveKovretData(message); });
}

void QelMain::DoString(std::string_view script) {
  if (!luaEnv_) throw ScriptError(Format("there is no script environment to run {0}", script));
  luaEnv_->DoString(script, "chunk");
}

void QelMain::OnGameReconnected(std::string_view game_data) {
  if (luaGameReconnected_) luaGameReconnected_(std::string(game_data));
}

void QelMain::OnReceiveNetData(const Message& message) {
  if (!luaReceiveNetData_) return;
  const auto frame = message.content.AsShared<const NetByteArray>();
  if (!frame) return;
  luaReceiveNetData_(std::make_shared<NetBinaryReaderProxy>(frame));
}

void QelMain::OnReceiveKovretData(const Message& message) {
  if (luaReceiveKovretData_) luaReceiveKovretData_(std::make_shared<const Message>(message));
}

void QelMain::Update() {
  if (!luaEnv_) return;
  if (luaUpdate_) luaUpdate_();
  if (luaEnv_ && game_time::Now() - lastGCTime_ > kGCInterval) {
    luaEnv_->Collect();
    lastGCTime_ = game_time::Now();
  }
}

void QelMain::FixedUpdate() {
  if (luaEnv_ && luaFixedUpdate_) luaFixedUpdate_();
}

void QelMain::LateUpdate() {
  if (luaEnv_ && luaLateUpdate_) luaLateUpdate_();
}

void QelMain::Destroy() {
  Bus().RemoveListener(msg_type::NET_RECEIVE_DATA, *this);
  Bus().RemoveListener(msg_type::KOVRET_RECEIVE_DATA, *this);
  injections.clear();
  ClearHooks();
  if (GetNode().ActiveInHierarchy()) {
    StartTask(CloseAtEndOfFrame([this] { CloseEnv(); }));
  } else {
    CloseEnv();
  }
}

void QelMain::ClearHooks() {
  for (lua::Function* hook :
       {&luaUpdate_, &luaFixedUpdate_, &luaLateUpdate_, &luaSceneLoaded_, &luaSceneUnloaded_, &luaActiveSceneChanged_,
        &luaReceiveNetData_, &luaReceiveKovretData_, &luaGameReconnected_}) {
    *hook = {};
  }
}

void QelMain::CloseEnv() {
  bundle_loader_.reset();
  file_loader_.reset();
  luaEnv_.reset();
  inited_ = false;
}

}  // namespace coral
