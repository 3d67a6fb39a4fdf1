// The root of the content framework: builds the hall's and the inner game's asset contexts, brings the hall up to date
// and starts its scripts, and switches between the hall and an inner game. A component on a node that lives for the
// whole process, beside the hall's script host.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/assets/asset_config.h"
#include "content/update/asset_updater.h"
#include "engine/component.h"
#include "framework/core/enum_ui_type.h"

namespace coral {

struct THotUpdate;
class ScriptHost;

class AppRoot final : public Component {
 public:
  using CheckDone = std::function<void(int64_t total_bytes)>;
  using Progress = std::function<void(ProgressType, int64_t loaded, int64_t total)>;
  using Error = std::function<void(int code, const std::string& text)>;
  using Complete = std::function<void()>;

  // The registered root; throws while there is none.
  static AppRoot& Get();
  static AppRoot* Find();
  static const std::string& AssetUrl();
  static bool IsRunInHall();

  // Builds both contexts anew; the script hosts stay.
  void Init() { InitContext(); }
  // Builds the contexts and brings the hall up to date; `version` is not used.
  void HotUpdate(std::string_view version);
  void AddHotUpdateListener(CheckDone on_check_done, Progress on_progress, Error on_error, Complete on_complete);
  // Starts the downloads, or takes up again the step that failed.
  void StartHotUpdateDownload();

  void OnCheckDone(int64_t total_bytes);
  void OnProgress(ProgressType type, int64_t loaded, int64_t total);
  void OnError(int code, const std::string& text);
  // Opens the hall's archives and starts its scripts.
  void OnABUpdateComplete();

  // From the hall's scripts. Logs and changes nothing for a game without a hot-update row.
  void HallToGame(int32_t game_id);
  void GoToGame(const std::shared_ptr<const THotUpdate>& table, bool is_reconnect);
  void GameToHall();
  // Drops the inner game here only: no request, no scene, no screens.
  void ForceQuit();
  // The inner game went with the scene, on the way to the login screen: drops it here and turns the screen back to
  // the hall's. The server is asked about the game again after the next sign-in.
  void DropForLogin();
  // Between a leave and its answer.
  bool IsLeavingGame() const { return leaving_; }

  int32_t CurGameId() const { return cur_game_id_; }
  bool IsInnerGameRunning() const { return cur_state == 1; }

  // As the scene sets them; LocalAssets stands for UpdateAssetBundle.
  UpdateType update_type = UpdateType::Android;
  AssetSourceType hall_asset_source = AssetSourceType::UpdateAssetBundle;
  AssetSourceType game_asset_source = AssetSourceType::UpdateAssetBundle;
  // Empty in the shipped client. Otherwise the hall's packaged archives are read from this folder, and opened as the
  // contexts are built, since no update comes to open them: a start that skips the update uses the packed content.
  std::string hall_asset_folder;

  int32_t cur_game_group = 0;
  // 0 in the hall, 1 while an inner game runs.
  int32_t cur_state = 0;

 private:
  void Configure(const Value& fields) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void InitContext();
  ScriptHost& GameHost();
  // Joined, with the game's data; throws when the game cannot be brought up.
  void EnterGame(const THotUpdate& row, const std::string& game_data);
  // Closes the inner game's archives and scripts and opens the hall's again.
  void DropGame();
  // The lobby and every screen of the hall that was open over it: they go with the hall's archives and its
  // orientation, and none may stay over the game. A screen opened while a reply was awaited is among them.
  static void CloseHallScreens(const std::vector<UIType>& open);

  // Turns the screen back to the hall's, when the game had turned it.
  void TurnToHall();

  bool registered_ = false;
  bool leaving_ = false;
  int32_t cur_game_id_ = 0;
  CheckDone on_check_done_;
  Progress on_progress_;
  Error on_error_;
  Complete on_complete_;
};

}  // namespace coral
