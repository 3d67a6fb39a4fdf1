#include "content/update/hot_update_ui.h"

#include "base/format.h"
#include "base/log.h"
#include "content/assets/res_manager.h"
#include "content/tables/global_tables.h"
#include "content/update/app_root.h"
#include "engine/engine.h"
#include "engine/widgets/slider.h"
#include "framework/core/sys_defines.h"
#include "framework/core/ui_types/login_ui.h"
#include "framework/ui/client_events.h"
#include "framework/ui/dialogs/retry_box.h"
#include "framework/ui/ui_manager.h"

namespace coral {
namespace {

constexpr std::string_view kSlider = "slider";
constexpr std::string_view kLoadingIcon = "LoadingIcon";
constexpr float kPercent = 100;
constexpr double kCompleteWait = 1;
constexpr int kHeadIcons = 12;
constexpr std::string_view kUpdateFailed = "游戏资源更新失败，请检查网络连接。\n点击“确定”重试，点击“取消”退出游戏。";
// A retry helps only once the player has made room on the device.
constexpr std::string_view kCannotSave =
    "游戏资源无法保存，请清理本机的存储空间。\n点击“确定”重试，点击“取消”退出游戏。";

}  // namespace

void HotUpdateUI::OnAwake() { Listen(msg_type::CLIENT_JSON_UPDATE_ACK, &HotUpdateUI::OnJsonLoaded); }

void HotUpdateUI::OnJsonLoaded() {
  AppRoot& root = AppRoot::Get();
  root.AddHotUpdateListener(
      WhileAlive(*this, [this](int64_t total) { OnCheckDone(total); }),
      WhileAlive(*this, [this](ProgressType type, int64_t loaded, int64_t total) { OnProgress(type, loaded, total); }),
      WhileAlive(*this, [this](int code, const std::string& text) { OnError(code, text); }),
      WhileAlive(*this, [this] { OnComplete(); }));
  const std::shared_ptr<THotUpdate> hall = HotUpdateOfGame(SysDefines::kGameIDHall);
  if (!hall) {
    log::Error("the HotUpdate table has no row for the hall: the content is not updated");
    return;
  }
  root.HotUpdate(hall->Version);
}

void HotUpdateUI::OnCheckDone(int64_t /*total_bytes*/) {
  // Whatever the list's lengths add up to, there are archives to fetch.
  AppRoot::Get().StartHotUpdateDownload();
}

void HotUpdateUI::OnProgress(ProgressType /*type*/, int64_t loaded, int64_t total) {
  if (IsShown(kLoadingIcon)) Hide(kLoadingIcon);
  if (!IsShown(kSlider)) Show(kSlider);
  Slider(kSlider).SetValue(total > 0 ? static_cast<float>(static_cast<double>(loaded) * kPercent / total) : 0);
}

void HotUpdateUI::OnError(int error_code, const std::string& error) {
  log::Warn("the content update stopped ({0}): {1}", error_code, error);
  AskToRetryOrQuit(std::string(error_code == AssetUpdater::kCannotSave ? kCannotSave : kUpdateFailed),
                   WhileAlive(*this, [this] { OnBtnOk(); }), WhileAlive(*this, [this] { OnBtnCancel(); }));
}

void HotUpdateUI::OnComplete() { StartTask(Complete()); }

void HotUpdateUI::OnBtnOk() { AppRoot::Get().StartHotUpdateDownload(); }

void HotUpdateUI::OnBtnCancel() { Engine::Get().Quit(); }

Task HotUpdateUI::Complete() {
  Show(kLoadingIcon);
  co_await Seconds(kCompleteWait);
  CloseUI();
  UI().PreloadUI(UIManager::Types(SysDefines::kPreloadUIArray.begin(), SysDefines::kPreloadUIArray.end()));
  for (int i = 0; i < kHeadIcons; ++i) Resources().LoadImage(Format("{0}head_{1:D2}", SysDefines::kUihead, i));
  UI().OpenUI(enum_ui_type::LoginUI);
}

}  // namespace coral
