/*
 * Starts the hall's content and switches between the hall and one inner game. Start registers the
 * first root and connects it as the services that the lower layers call; HotUpdate builds the
 * contexts, updates if needed and ends by starting the hall's scripts. A game is entered, and in
 * GameToHall left, only once the access service has answered, while DropForLogin and ForceQuit
 * tear it down at once. Hall and game take turns with their archives: one side's are cleared
 * before the other's are opened. `cur_state` is 1 from a game's boot on and 0 in the hall.
 */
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

// The live root, which its owner holds: set by its constructor and cleared by its destructor.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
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
  // The service can outlive the root. The queries then answer false or 0; the commands need a live
  // root.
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

// There is a root from the first one's Start until its OnDestroy; Find is for code that may run
// outside that span.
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

bool AppRoot::IsRunInHall() { return !Sys().is_game_editor; }

void AppRoot::Configure(const Value& fields) {
  if (fields.Has("_updateType")) update_type = fields["_updateType"].AsEnum<UpdateType>();
  if (fields.Has("_hallAssetSource")) hall_asset_source = fields["_hallAssetSource"].AsEnum<AssetSourceType>();
  if (fields.Has("_gameAssetSource")) game_asset_source = fields["_gameAssetSource"].AsEnum<AssetSourceType>();
}

// InitContext repeats this for a source that is set later; a second pass changes nothing, since
// UpdateAssetBundle maps to itself.
void AppRoot::Awake() { game_asset_source = Effective(game_asset_source); }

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
  scenes::Keep(GetNode());
  const auto services = std::make_shared<RootServices>(*this);
  Service<IContentRoot>::Connect(services);
  Service<InnerGameState>::Connect(services);
  Service<ContentStarter>::Connect(services);
}

void AppRoot::OnDestroy() {
  // A later root that Start turned away never set `registered_`, so its end leaves the serving
  // root registered.
  if (registered_) registered = nullptr;
}

// Makes new configurations and managers on each call, but keeps a script host that a context
// already has. The game's configuration gets no path here; EnterGame sets it once the game is
// known.
void AppRoot::InitContext() {
  Context& hall = Context::Hall();
  auto hall_config = std::make_shared<AssetConfig>();
  hall_config->SetAssetType(update_type, hall_asset_source);
  hall_config->SetPathParam(Format(kContentFolder, Sys().oss_url, SysDefines::kZoneId, Sys().hot_update_url),
                            kHallFolder, true);
  if (!hall_asset_folder.empty()) hall_config->SetStreamingAssetsFolder(hall_asset_folder);
  hall.config = std::move(hall_config);
  hall.loader = std::make_shared<AssetLoader>(hall);
  hall.bundle_mgr = std::make_shared<BundleManager>(hall);
  // With a streaming folder the hall's manager is initialised now; without one it waits for
  // OnABUpdateComplete.
  if (!hall_asset_folder.empty()) hall.bundle_mgr->Init();
  // Looked up before GameHost adds the game's host to the same node, so the first call cannot take
  // that one for the hall's.
  if (!hall.lua_client) hall.lua_client = GetNode().Get<ScriptHost>();

  Context& game = Context::Game();
  game_asset_source = Effective(game_asset_source);
  auto game_config = std::make_shared<AssetConfig>();
  game_config->SetAssetType(update_type, game_asset_source);
  game.config = std::move(game_config);
  game.bundle_mgr = std::make_shared<BundleManager>(game);
  if (!game.lua_client) GameHost();
}

// Answers the game's script host, adding it to the root's node when the context has none. It is
// created by class name, hence the cast that checks what came back.
ScriptHost& AppRoot::GameHost() {
  Context& game = Context::Game();
  if (!game.lua_client) {
    auto* host = dynamic_cast<ScriptHost*>(&GetNode().Add(kScriptClass));
    if (!host) throw std::logic_error("the class QelMain is no script host");
    game.lua_client = *host;
  }
  return *game.lua_client;
}

void AppRoot::HotUpdate(std::string_view version) {
  InitContext();
  if (!Context::Hall().config->IsUpdate()) return OnABUpdateComplete();
  AssetUpdater& updater = GetNode().GetOrAdd<AssetUpdater>();
  // The callbacks are in place before StartUpdate, which may report through them. They hold a bare
  // `this`; the updater sits on the root's own node.
  updater.on_check_done = [this](int64_t total) { OnCheckDone(total); };
  updater.update_complete = [this] { OnABUpdateComplete(); };
  updater.on_progress = [this](ProgressType type, int64_t loaded, int64_t total) { OnProgress(type, loaded, total); };
  updater.on_error = [this](int code, const std::string& text) { OnError(code, text); };
  updater.StartUpdate(Context::Hall().config, version);
}

// Replaces the earlier listeners rather than adding to them. Any of the four may be empty, since
// each is tested before its call.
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
  // Archives come before scripts, so that the hall's scripts can load from them as they start. The
  // completion listener comes last and is told even when there is no script host.
  if (!hall.config->IsEditorAssets()) hall.bundle_mgr->Init();
  if (hall.lua_client) {
    hall.lua_client->Init(&hall, kHallFolder);
  } else {
    log::Error("the content root has no script host for the hall");
  }
  if (on_complete_) on_complete_();
}

void AppRoot::HallToGame(int32_t game_id) {
  if (Sys().businessman_game_switch == 1 && Player().is_businessman) {
    Controller().CreateHintMessage(SysDefines::kBusinessmanNotGame);
    return;
  }
  log::Info("HallToGame id = {0}", game_id);
  const std::shared_ptr<THotUpdate> row = HotUpdateOfGame(game_id);
  if (!row) {
    log::Error("the HotUpdate table has no row for the game {0}", game_id);
    return;
  }
  // A request made while a game runs is dropped. GoToGame itself has no such check, so a direct
  // call is not held back.
  if (cur_state != 1) GoToGame(row, false);
}

void AppRoot::GoToGame(const std::shared_ptr<const THotUpdate>& table, bool is_reconnect) {
  if (!table) {
    log::Error("GoToGame without a hot-update row");
    return;
  }
  // The game starts in the answer, not in this call. The lambda holds the row by shared pointer,
  // so a table reload during the wait cannot take it away.
  Login().AccessServiceReq(table->GameGroupType, EnumAccessServiceType::JoinGame,
                           WhileAlive(*this, [this, table, is_reconnect](const std::string& game_data) {
                             // A reconnect without data has no game to resume: the group just
                             // joined is left again and the hall stays as it is.
                             if (is_reconnect && game_data.empty()) {
                               Login().AccessServiceReq(table->GameGroupType, EnumAccessServiceType::QuitGame);
                               return;
                             }
                             try {
                               EnterGame(*table, game_data);
                             } catch (const std::exception& error) {
                               // Back to the hall as it was, and out of the game's group, so that the hall works and
                               // another game can start.
                               log::Error("cannot start the game {0}: {1}", table->NameEN, error.what());
                               // EnterGame can fail early or after its scripts have started, so
                               // the ids, the state, the archives and the orientation are reset
                               // whichever step it reached.
                               const int32_t group = table->GameGroupType;
                               cur_game_id_ = 0;
                               cur_game_group = 0;
                               DropGame();
                               cur_state = 0;
                               TurnToHall();
                               Login().AccessServiceReq(group, EnumAccessServiceType::QuitGame);
                             }
                           }));
}

void AppRoot::EnterGame(const THotUpdate& row, const std::string& game_data) {
  // The hall's screens as the game finds them; those that its boot opens are the game's.
  const UIManager::Types hall_screens = UI().GetDicOpenUIs();
  cur_game_group = row.GameGroupType;
  cur_game_id_ = row.GameId;
  leaving_ = false;
  Context& hall = Context::Hall();
  // DropGame and GameToHall open these again under the same condition.
  if (hall.config && !hall.config->IsEditorAssets() && hall.bundle_mgr) hall.bundle_mgr->Clear();

  Context& game = Context::Game();
  if (!game.config) InitContext();
  // Throws for a name that would lead out of the data folder.
  game.config->SetPathParam(Format(kContentFolder, Sys().oss_url, SysDefines::kZoneId, row.Url), row.NameEN, false);
  game.bundle_mgr->Init();
  // The game runs from its boot on: its scripts find their templates and pictures in its own archives.
  cur_state = 1;
  ScriptHost& host = GameHost();
  // The boot script's place must be known before Init, and reconnect data can only go to scripts
  // that Init has started.
  host.SetLuaParam(kBoot, Format(AssetConfig::kLuaSrcPath, row.NameEN));
  host.Init(&game, row.NameEN);
  if (!game_data.empty()) host.OnGameReconnected(game_data);

  if (row.ScreenOrientation == kPortrait) {
    screen::SetPortrait(true);
    Bus().SendMessage(msg_type::CLIENT_INNERGAME_OPENCLOSE);
  }
  RunHallScript("DestoryInnerGame()");
  CloseHallScreens(hall_screens);
  Audio().Stop();
  UI().OpenUI(enum_ui_type::MoveCoinUI);
}

void AppRoot::CloseHallScreens(const std::vector<UIType>& open) {
  // What the client shows over any scene stays: the loading screen, a question to the player, the wait for the server
  // and the marquee.
  constexpr std::array kAboveEveryScene = {enum_ui_type::LoadingUI,      enum_ui_type::MessageBoxUI,
                                           enum_ui_type::WaitResponseUI, enum_ui_type::SystemNoticeUI,
                                           enum_ui_type::HotUpdateUI,    enum_ui_type::MoveCoinUI};
  for (const UIType type : open) {
    // The list was taken before the game booted, so a screen in it may be gone by now.
    if (std::ranges::find(kAboveEveryScene, type) != kAboveEveryScene.end() || !UI().FindUIByUIType(type)) continue;
    // Held by Ref, which is tested again below because CloseScreen may destroy the node.
    const Ref<Node> screen = UI().GetUIObject(type);
    UI().CloseScreen(*screen);
    // Gone at once, without its closing sequence: what it would still fill in meanwhile would look for its pictures
    // in the hall's archives, which are closed.
    if (screen) screen->SetActive(false);
  }
}

// Undoes the archive and script part of EnterGame only: ids, `cur_state` and orientation are left
// to the callers. Each part is tested first, since the contexts may never have been built.
void AppRoot::DropGame() {
  Context& game = Context::Game();
  if (game.bundle_mgr) game.bundle_mgr->Clear();
  if (game.lua_client) game.lua_client->Destroy();
  Context& hall = Context::Hall();
  if (hall.config && !hall.config->IsEditorAssets() && hall.bundle_mgr) hall.bundle_mgr->Init();
}

void AppRoot::GameToHall() {
  log::Info("GameToHall");
  // The game may have taken its screens down already: until the answer comes, a new sign-in asks to leave again.
  leaving_ = true;
  // The request needs `cur_game_group`, so the group is cleared only in the answer. Until then
  // `cur_state` stays 1, which makes HallToGame ignore new requests.
  Login().AccessServiceReq(cur_game_group, EnumAccessServiceType::QuitGame,
                           WhileAlive(*this, [this](const std::string&) {
                             cur_game_id_ = 0;
                             cur_game_group = 0;
                             leaving_ = false;
                             Context& game = Context::Game();
                             if (game.bundle_mgr) game.bundle_mgr->Clear();
                             if (game.lua_client) game.lua_client->Destroy();
                             // Done after the game's scripts and archives are gone, so that what
                             // they held can count as unused.
                             ResManager::UnloadUnusedAssets();
                             Context& hall = Context::Hall();
                             if (hall.config && !hall.config->IsEditorAssets() && hall.bundle_mgr)
                               hall.bundle_mgr->Init();
                             Sys().scene_type = EnumSceneType::MainScene;
                             scenes::LoadAsync(kMainScene);
                             Audio().PlayMusic(kMainMusic);
                             cur_state = 0;
                             // Unlike in TurnToHall there is no test of the orientation, so the
                             // message goes out after a landscape game too.
                             screen::SetPortrait(false);
                             Bus().SendMessage(msg_type::CLIENT_INNERGAME_OPENCLOSE);
                             UI().OpenUI(enum_ui_type::MainUI);
                             UI().OpenUI(enum_ui_type::MoveCoinUI);
                           }));
}

// Purely local: no request to the access service and no scene change, so it takes effect at once.
// With no game running it does nothing.
void AppRoot::DropForLogin() {
  if (cur_state != 1) return;
  log::Info("the inner game {0} is left for the login screen", cur_game_id_);
  cur_game_id_ = 0;
  cur_game_group = 0;
  leaving_ = false;
  DropGame();
  cur_state = 0;
  TurnToHall();
}

void AppRoot::TurnToHall() {
  if (!screen::IsPortrait()) return;
  screen::SetPortrait(false);
  Bus().SendMessage(msg_type::CLIENT_INNERGAME_OPENCLOSE);
}

// Works in any state, unlike DropForLogin, and likewise sends no request to leave the group.
void AppRoot::ForceQuit() {
  cur_game_group = 0;
  DropGame();
  cur_state = 0;
}

}  // namespace coral
