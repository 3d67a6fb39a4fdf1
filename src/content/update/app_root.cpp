#include "content/update/app_root.h"

#include <algorithm>
#include <array>

#include "account/game_player.h"
#include "account/login_module.h"
#include "account/login_services.h"
#include "base/format.h"
#include "base/log.h"
#include "content/assets/asset_loader.h"
#include "content/assets/audio_manager.h"
#include "content/assets/bundle_manager.h"
#include "content/assets/content_root.h"
#include "content/assets/context.h"
#include "content/assets/res_manager.h"
#include "content/assets/script_host.h"
#include "content/tables/global_tables.h"
#include "engine/scenes.h"
#include "engine/screen.h"
#include "framework/core/message_center.h"
#include "framework/core/service.h"
#include "framework/core/sys_defines.h"
#include "framework/core/ui_types/hot_update_ui.h"
#include "framework/core/ui_types/loading_ui.h"
#include "framework/core/ui_types/main_ui.h"
#include "framework/core/ui_types/message_box_ui.h"
#include "framework/core/ui_types/move_coin_ui.h"
#include "framework/core/ui_types/system_notice_ui.h"
#include "framework/core/ui_types/wait_response_ui.h"
#include "framework/ui/client_events.h"
#include "framework/ui/controller_services.h"
#include "framework/ui/game_controller.h"
#include "framework/ui/ui_manager.h"

namespace coral {
namespace {

constexpr std::string_view kContentFolder = "{0}/{1}/{2}";
constexpr std::string_view kHallFolder = "Hall";
constexpr std::string_view kScriptClass = "QelMain";
constexpr std::string_view kBoot = "Main";
constexpr std::string_view kMainScene = "MainScene";
constexpr std::string_view kMainMusic = "AudioPrefab/main";
constexpr int32_t kPortrait = 2;

AppRoot* registered = nullptr;

AssetSourceType Effective(AssetSourceType source) {
  return source == AssetSourceType::LocalAssets ? AssetSourceType::UpdateAssetBundle : source;
}

// What the layers below see of the root, for as long as it exists.
class RootServices final : public IContentRoot, public InnerGameState, public ContentStarter {
 public:
  explicit RootServices(AppRoot& root) : root_(root) {}

  void Init() override { root_->Init(); }
  // The editor's start: after its group join the contexts are built, with no update.
  void StartContent() override { root_->Init(); }
  bool IsInnerGameRunning() const override { return root_ && root_->IsInnerGameRunning(); }
  int32_t CurGameId() const override { return root_ ? root_->CurGameId() : 0; }
  int CurrentGameId() const override { return CurGameId(); }
  void HallToGame(int32_t game_id) override { root_->HallToGame(game_id); }
  void GoToGame(std::shared_ptr<const THotUpdate> table, bool is_reconnect) override {
    root_->GoToGame(table, is_reconnect);
  }
  void GameToHall() override { root_->GameToHall(); }
  bool IsLeavingGame() const override { return root_ && root_->IsLeavingGame(); }
  void DropForLogin() override { root_->DropForLogin(); }

 private:
  Ref<AppRoot> root_;
};

}  // namespace

AppRoot& AppRoot::Get() {
  if (!registered) throw std::logic_error("there is no content root");
  return *registered;
}

AppRoot* AppRoot::Find() { return registered; }

const std::string& AppRoot::AssetUrl() {
  // Never set by the client.
  static const std::string kUnset;
  return kUnset;
}

bool AppRoot::IsRunInHall() { return !Sys().IsGameEditor; }

void AppRoot::Configure(const Value& fields) {
  if (fields.Has("_updateType")) _updateType = fields["_updateType"].AsEnum<UpdateType>();
  if (fields.Has("_hallAssetSource")) _hallAssetSource = fields["_hallAssetSource"].AsEnum<AssetSourceType>();
  if (fields.Has("_gameAssetSource")) _gameAssetSource = fields["_gameAssetSource"].AsEnum<AssetSourceType>();
}

void AppRoot::Awake() { _gameAssetSource = Effective(_gameAssetSource); }

void AppRoot::Start() {
  if (registered) {
    // Only the first root serves; a later one and its script host stay quiet.
    if (const Ref<ScriptHost> host = GetNode().Get<ScriptHost>()) host->SetEnabled(false);
    SetEnabled(false);
    return;
  }
  registered = this;
  registered_ = true;
  // The first root serves the whole process, across every scene, with its script host.
  Scenes::Keep(GetNode());
  const auto services = std::make_shared<RootServices>(*this);
  Service<IContentRoot>::Connect(services);
  Service<InnerGameState>::Connect(services);
  Service<ContentStarter>::Connect(services);
}

void AppRoot::OnDestroy() {
  if (registered_) registered = nullptr;
}

void AppRoot::InitContext() {
  Context& hall = Context::Hall();
  auto hall_config = std::make_shared<AssetConfig>();
  hall_config->SetAssetType(_updateType, _hallAssetSource);
  hall_config->SetPathParam(Format(kContentFolder, Sys().OssUrl, SysDefines::ZoneId, Sys().HotUpdateUrl), kHallFolder,
                            true);
  if (!_hallAssetFolder.empty()) hall_config->SetStreamingAssetsFolder(_hallAssetFolder);
  hall.Config = std::move(hall_config);
  hall.Loader = std::make_shared<AssetLoader>(hall);
  hall.BundleMgr = std::make_shared<BundleManager>(hall);
  if (!_hallAssetFolder.empty()) hall.BundleMgr->Init();
  if (!hall.LuaClient) hall.LuaClient = GetNode().Get<ScriptHost>();

  Context& game = Context::Game();
  _gameAssetSource = Effective(_gameAssetSource);
  auto game_config = std::make_shared<AssetConfig>();
  game_config->SetAssetType(_updateType, _gameAssetSource);
  game.Config = std::move(game_config);
  game.BundleMgr = std::make_shared<BundleManager>(game);
  if (!game.LuaClient) GameHost();
}

ScriptHost& AppRoot::GameHost() {
  Context& game = Context::Game();
  if (!game.LuaClient) {
    auto* host = dynamic_cast<ScriptHost*>(&GetNode().Add(kScriptClass));
    if (!host) throw std::logic_error("the class QelMain is no script host");
    game.LuaClient = *host;
  }
  return *game.LuaClient;
}

void AppRoot::HotUpdate(std::string_view version) {
  InitContext();
  if (!Context::Hall().Config->IsUpdate()) return OnABUpdateComplete();
  AssetUpdater& updater = GetNode().GetOrAdd<AssetUpdater>();
  updater.onCheckDone = [this](int64_t total) { OnCheckDone(total); };
  updater.updateComplete = [this] { OnABUpdateComplete(); };
  updater.onProgress = [this](ProgressType type, int64_t loaded, int64_t total) { OnProgress(type, loaded, total); };
  updater.onError = [this](int code, const std::string& text) { OnError(code, text); };
  updater.StartUpdate(Context::Hall().Config, version);
}

void AppRoot::AddHotUpdateListener(CheckDone on_check_done, Progress on_progress, Error on_error,
                                   Complete on_complete) {
  on_check_done_ = std::move(on_check_done);
  on_progress_ = std::move(on_progress);
  on_error_ = std::move(on_error);
  on_complete_ = std::move(on_complete);
}

void AppRoot::StartHotUpdateDownload() {
  if (const Ref<AssetUpdater> updater = GetNode().Get<AssetUpdater>()) updater->StartHotUpdateDownload();
}

void AppRoot::OnCheckDone(int64_t total_bytes) {
  if (on_check_done_) on_check_done_(total_bytes);
}

void AppRoot::OnProgress(ProgressType type, int64_t loaded, int64_t total) {
  if (on_progress_) on_progress_(type, loaded, total);
}

void AppRoot::OnError(int code, const std::string& text) {
  if (on_error_) on_error_(code, text);
}

void AppRoot::OnABUpdateComplete() {
  Context& hall = Context::Hall();
  if (!hall.Config->IsEditorAssets()) hall.BundleMgr->Init();
  if (hall.LuaClient) {
    hall.LuaClient->Init(&hall, kHallFolder);
  } else {
    Log::Error("the content root has no script host for the hall");
  }
  if (on_complete_) on_complete_();
}

void AppRoot::HallToGame(int32_t game_id) {
  if (Sys().BusinessmanGameSwitch == 1 && Player().IsBusinessman) {
    Controller().CreateHintMessage(SysDefines::BusinessmanNotGame);
    return;
  }
  Log::Info("HallToGame id = {0}", game_id);
  const std::shared_ptr<THotUpdate> row = HotUpdateOfGame(game_id);
  if (!row) {
    Log::Error("the HotUpdate table has no row for the game {0}", game_id);
    return;
  }
  if (curState != 1) GoToGame(row, false);
}

void AppRoot::GoToGame(const std::shared_ptr<const THotUpdate>& table, bool is_reconnect) {
  if (!table) {
    Log::Error("GoToGame without a hot-update row");
    return;
  }
  Login().AccessServiceReq(table->GameGroupType, EnumAccessServiceType::JoinGame,
                           WhileAlive(*this, [this, table, is_reconnect](const std::string& game_data) {
                             if (is_reconnect && game_data.empty()) {
                               Login().AccessServiceReq(table->GameGroupType, EnumAccessServiceType::QuitGame);
                               return;
                             }
                             try {
                               EnterGame(*table, game_data);
                             } catch (const std::exception& error) {
                               // Back to the hall as it was, and out of the game's group, so that the hall works and
                               // another game can start.
                               Log::Error("cannot start the game {0}: {1}", table->NameEN, error.what());
                               const int32_t group = table->GameGroupType;
                               cur_game_id_ = 0;
                               curGameGroup = 0;
                               DropGame();
                               curState = 0;
                               TurnToHall();
                               Login().AccessServiceReq(group, EnumAccessServiceType::QuitGame);
                             }
                           }));
}

void AppRoot::EnterGame(const THotUpdate& row, const std::string& game_data) {
  // The hall's screens as the game finds them; those that its boot opens are the game's.
  const UIManager::Types hall_screens = UI().GetDicOpenUIs();
  curGameGroup = row.GameGroupType;
  cur_game_id_ = row.GameId;
  leaving_ = false;
  Context& hall = Context::Hall();
  if (hall.Config && !hall.Config->IsEditorAssets() && hall.BundleMgr) hall.BundleMgr->Clear();

  Context& game = Context::Game();
  if (!game.Config) InitContext();
  // Throws for a name that would lead out of the data folder.
  game.Config->SetPathParam(Format(kContentFolder, Sys().OssUrl, SysDefines::ZoneId, row.Url), row.NameEN, false);
  game.BundleMgr->Init();
  // The game runs from its boot on: its scripts find their templates and pictures in its own archives.
  curState = 1;
  ScriptHost& host = GameHost();
  host.SetLuaParam(kBoot, Format(AssetConfig::Lua_Src_Path, row.NameEN));
  host.Init(&game, row.NameEN);
  if (!game_data.empty()) host.OnGameReconnected(game_data);

  if (row.ScreenOrientation == kPortrait) {
    Screen::SetPortrait(true);
    Bus().SendMessage(MsgType::CLIENT_INNERGAME_OPENCLOSE);
  }
  RunHallScript("DestoryInnerGame()");
  CloseHallScreens(hall_screens);
  Audio().Stop();
  UI().OpenUI(EnumUIType::MoveCoinUI);
}

void AppRoot::CloseHallScreens(const std::vector<UIType>& open) {
  // What the client shows over any scene stays: the loading screen, a question to the player, the wait for the server
  // and the marquee.
  constexpr std::array kAboveEveryScene = {EnumUIType::LoadingUI,      EnumUIType::MessageBoxUI,
                                           EnumUIType::WaitResponseUI, EnumUIType::SystemNoticeUI,
                                           EnumUIType::HotUpdateUI,    EnumUIType::MoveCoinUI};
  for (const UIType type : open) {
    if (std::ranges::find(kAboveEveryScene, type) != kAboveEveryScene.end() || !UI().FindUIByUIType(type)) continue;
    const Ref<Node> screen = UI().GetUIObject(type);
    UI().CloseScreen(*screen);
    // Gone at once, without its closing sequence: what it would still fill in meanwhile would look for its pictures
    // in the hall's archives, which are closed.
    if (screen) screen->SetActive(false);
  }
}

void AppRoot::DropGame() {
  Context& game = Context::Game();
  if (game.BundleMgr) game.BundleMgr->Clear();
  if (game.LuaClient) game.LuaClient->Destroy();
  Context& hall = Context::Hall();
  if (hall.Config && !hall.Config->IsEditorAssets() && hall.BundleMgr) hall.BundleMgr->Init();
}

void AppRoot::GameToHall() {
  Log::Info("GameToHall");
  // The game may have taken its screens down already: until the answer comes, a new sign-in asks to leave again.
  leaving_ = true;
  Login().AccessServiceReq(curGameGroup, EnumAccessServiceType::QuitGame, WhileAlive(*this, [this](const std::string&) {
                             cur_game_id_ = 0;
                             curGameGroup = 0;
                             leaving_ = false;
                             Context& game = Context::Game();
                             if (game.BundleMgr) game.BundleMgr->Clear();
                             if (game.LuaClient) game.LuaClient->Destroy();
                             ResManager::UnloadUnusedAssets();
                             Context& hall = Context::Hall();
                             if (hall.Config && !hall.Config->IsEditorAssets() && hall.BundleMgr)
                               hall.BundleMgr->Init();
                             Sys().SceneType = EnumSceneType::MainScene;
                             Scenes::LoadAsync(kMainScene);
                             Audio().PlayMusic(kMainMusic);
                             curState = 0;
                             Screen::SetPortrait(false);
                             Bus().SendMessage(MsgType::CLIENT_INNERGAME_OPENCLOSE);
                             UI().OpenUI(EnumUIType::MainUI);
                             UI().OpenUI(EnumUIType::MoveCoinUI);
                           }));
}

void AppRoot::DropForLogin() {
  if (curState != 1) return;
  Log::Info("the inner game {0} is left for the login screen", cur_game_id_);
  cur_game_id_ = 0;
  curGameGroup = 0;
  leaving_ = false;
  DropGame();
  curState = 0;
  TurnToHall();
}

void AppRoot::TurnToHall() {
  if (!Screen::IsPortrait()) return;
  Screen::SetPortrait(false);
  Bus().SendMessage(MsgType::CLIENT_INNERGAME_OPENCLOSE);
}

void AppRoot::ForceQuit() {
  curGameGroup = 0;
  DropGame();
  curState = 0;
}

}  // namespace coral
