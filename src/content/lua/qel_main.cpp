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
  luaEnv.reset();
}

void QelMain::Configure(const Value& fields) {
  InitOnAwake = fields["InitOnAwake"].AsBool();
  if (fields.Has("luaBoot")) luaBoot = fields["luaBoot"].AsString();
  for (const Value& injection : fields["injections"].AsList()) {
    injections.push_back({injection["name"].AsString(), injection["value"].AsRef<Node>()});
  }
}

void QelMain::Awake() {
  if (InitOnAwake) Init(nullptr, "Hall");
}

void QelMain::SetLuaParam(std::string_view boot, std::string_view asset_path) {
  luaBoot = boot;
  luaAssetPath = asset_path;
}

void QelMain::Init(Context* context, std::string_view name_en) {
  if (_inited) return;
  _inited = true;
  if (context) Context::Game().Loader = std::make_shared<AssetLoader>(*context);
  if (!context || !context->Config || context->Config->IsEditorAssets()) {
    luaEnv = std::make_unique<lua::Env>();
    file_loader_ = std::make_unique<LuaFileLoader>(luaAssetPath);
    luaEnv->AddLoader([this](std::string& module) { return file_loader_->LoadFile(module); });
    return Boot(nullptr);
  }
  luaEnv = std::make_unique<lua::Env>();
  luaEnv->prefabs = [context](const std::string& path) -> std::shared_ptr<const Template> {
    return context->Loader ? context->Loader->LoadAsset<Template>(path, false) : nullptr;
  };
  Boot(std::make_unique<LuaBundleLoader>(Format(LuaBundleLoader::kSearchPathFormat, name_en), *context));
}

void QelMain::InitWithScripts(LuaBundleLoader::ReadAsset read,
                              std::function<std::shared_ptr<const Template>(const std::string&)> prefabs,
                              std::string_view name_en) {
  if (_inited) return;
  _inited = true;
  luaEnv = std::make_unique<lua::Env>();
  luaEnv->prefabs = std::move(prefabs);
  Boot(std::make_unique<LuaBundleLoader>(Format(LuaBundleLoader::kSearchPathFormat, name_en), std::move(read)));
}

void QelMain::Boot(std::unique_ptr<LuaBundleLoader> bundle_loader) {
  bundle_loader_ = std::move(bundle_loader);
  if (bundle_loader_) luaEnv->AddLoader([this](std::string& module) { return bundle_loader_->LoadFile(module); });
  for (const Injection& injection : injections) {
    luaEnv->SetGlobal(injection.name, [&](lua_State* state) { lua::Push(state, injection.value); });
  }
  luaEnv->DoString("require '" + luaBoot + "'", "QelMain");

  _luaUpdate = luaEnv->GetGlobalFunction("Update");
  _luaFixedUpdate = luaEnv->GetGlobalFunction("FixedUpdate");
  _luaLateUpdate = luaEnv->GetGlobalFunction("LateUpdate");
  _luaSceneLoaded = luaEnv->GetGlobalFunction("OnSceneLoaded");
  _luaSceneUnloaded = luaEnv->GetGlobalFunction("OnSceneUnloaded");
  _luaActiveSceneChanged = luaEnv->GetGlobalFunction("OnActiveSceneChanged");
  _luaReceiveNetData = luaEnv->GetGlobalFunction("OnReceiveNetData");
  _luaReceiveKovretData = luaEnv->GetGlobalFunction("OnReceiveKovretData");
  _luaGameReconnected = luaEnv->GetGlobalFunction("OnGameReconnected");

  Bus().AddListener(MsgType::NET_RECEIVE_DATA, *this, [this](const Message& message) { OnReceiveNetData(message); });
  Bus().AddListener(MsgType::KOVRET_RECEIVE_DATA, *this,
                    [this](const Message& message) { OnReceiveKovretData(message); });
}

void QelMain::DoString(std::string_view script) {
  if (!luaEnv) throw ScriptError(Format("there is no script environment to run {0}", script));
  luaEnv->DoString(script, "chunk");
}

void QelMain::OnGameReconnected(std::string_view game_data) {
  if (_luaGameReconnected) _luaGameReconnected(std::string(game_data));
}

void QelMain::OnReceiveNetData(const Message& message) {
  if (!_luaReceiveNetData) return;
  const auto frame = message.Content.AsShared<const NetByteArray>();
  if (!frame) return;
  _luaReceiveNetData(std::make_shared<NetBinaryReaderProxy>(frame));
}

void QelMain::OnReceiveKovretData(const Message& message) {
  if (_luaReceiveKovretData) _luaReceiveKovretData(std::make_shared<const Message>(message));
}

void QelMain::Update() {
  if (!luaEnv) return;
  if (_luaUpdate) _luaUpdate();
  if (luaEnv && Time::Now() - lastGCTime > GCInterval) {
    luaEnv->Collect();
    lastGCTime = Time::Now();
  }
}

void QelMain::FixedUpdate() {
  if (luaEnv && _luaFixedUpdate) _luaFixedUpdate();
}

void QelMain::LateUpdate() {
  if (luaEnv && _luaLateUpdate) _luaLateUpdate();
}

void QelMain::Destroy() {
  Bus().RemoveListener(MsgType::NET_RECEIVE_DATA, *this);
  Bus().RemoveListener(MsgType::KOVRET_RECEIVE_DATA, *this);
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
       {&_luaUpdate, &_luaFixedUpdate, &_luaLateUpdate, &_luaSceneLoaded, &_luaSceneUnloaded, &_luaActiveSceneChanged,
        &_luaReceiveNetData, &_luaReceiveKovretData, &_luaGameReconnected}) {
    *hook = {};
  }
}

void QelMain::CloseEnv() {
  bundle_loader_.reset();
  file_loader_.reset();
  luaEnv.reset();
  _inited = false;
}

}  // namespace coral
