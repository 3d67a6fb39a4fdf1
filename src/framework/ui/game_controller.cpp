/*
 * Drives the client from launch to exit: it fetches the content address and the tables, registers
 * the modules, then serves each frame's input, toasts and held popups. The launch is a chain of
 * callbacks, Launch, AskForContent, LoadTables and FinishLaunch, in which a failed download asks
 * the player and repeats its own step. Leaving goes through OnBackKey, which picks what to close
 * or which question to ask, and DoQuitScene, which sends the requests. Much of the state that the
 * steps pass on lies in Sys().
 */
#include "framework/ui/game_controller.h"

#include <array>

#include "base/json.h"
#include "base/log.h"
#include "content/assets/res_manager.h"
#include "content/tables/global_tables.h"
#include "content/tables/table_load_helper.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/scenes.h"
#include "engine/screen.h"
#include "framework/core/module_manager.h"
#include "framework/core/service.h"
#include "framework/core/sys_defines.h"
#include "framework/core/ui_types/hot_update_ui.h"
#include "framework/core/ui_types/loading_ui.h"
#include "framework/core/ui_types/login_ui.h"
#include "framework/core/ui_types/message_leave_fish_ui.h"
#include "framework/ui/base_ui.h"
#include "framework/ui/client_events.h"
#include "framework/ui/common_module.h"
#include "framework/ui/controller_services.h"
#include "framework/ui/dialogs/retry_box.h"
#include "framework/ui/start_game.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/vorn_helper.h"
#include "framework/ui/widgets/pop_up_panel.h"
#include "platform/http.h"
#include "platform/platform.h"

namespace coral {
namespace {

constexpr int kQuestionSeconds = 10;
constexpr std::string_view kLaunchFailed = "网络连接失败，请检查网络设置。\n点击“确定”重试，点击“取消”退出游戏。";
// A retry helps only once the player has made room on the device.
constexpr std::string_view kCannotStore =
    "游戏配置无法保存，请清理本机的存储空间。\n点击“确定”重试，点击“取消”退出游戏。";
constexpr int kWechatLoginType = 4;
// The location service answers with a line of JSON.
constexpr size_t kMaxLocationBytes = size_t{64} << 10;

// How the servers number the systems.
#if defined(__ANDROID__)
constexpr uint32_t kRunPlatform = 2;
#elif defined(__linux__)
// Android defines __linux__ as well, so its test has to come first. In the same way, iOS has to be
// told apart before the test for __APPLE__.
constexpr uint32_t kRunPlatform = 4;
#elif defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
constexpr uint32_t kRunPlatform = 1;
#elif defined(__APPLE__)
constexpr uint32_t kRunPlatform = 5;
#else
constexpr uint32_t kRunPlatform = 3;
#endif

struct Shake {
  float strength;
  float seconds;
  int vibrato;

  void Play() const { screen::ShakeCamera(strength, seconds, vibrato); }
};
constexpr Shake kPlainShake{25, 1, 10};
// Indexed by power minus one: power 2 plays strength 30 for 0.8 seconds with a vibrato of 15.
constexpr std::array<Shake, 3> kShakeByPower = {{{20, 0.6f, 15}, {30, 0.8f, 15}, {50, 1, 20}}};

ControllerRequests& Requests() { return Service<ControllerRequests>::Get(); }

EnumSceneType ActiveScene() { return ParseSceneType(scenes::ActiveName()); }

bool IsInnerGameRunning() {
  const InnerGameState* state = Service<InnerGameState>::Find();
  return state && state->IsInnerGameRunning();
}

// No release action is given, so cancelling or letting the time run out just closes the question.
void Ask(std::string_view question, MethodAction on_ok) {
  UI().OpenMessageBoxUI({.content = std::string(question),
                         .count_time = kQuestionSeconds,
                         .message_type = EnumMessageBoxType::OkCancel,
                         .btn_ok = std::move(on_ok)});
}

// A step of the launch failed: the player retries it or leaves, for the launch cannot go on without it.
void AskToRetry(MethodAction retry, std::string_view why = kLaunchFailed) {
  AskToRetryOrQuit(std::string(why), std::move(retry), [] { Engine::Get().Quit(); });
}

void StoreLocation(const HttpResponse& response) {
  if (!response.Ok()) {
    log::Error("{0}{1}", response.Problem(), response.error.empty() ? "True" : "False");
    return;
  }
  // An unreadable body is treated as an empty value and not as a failure of its own.
  const Value answer = ParseJson(response.body).value_or(Value());
  // The address is stored before the check for the ip, so an answer that has just the address
  // still leaves it in Sys() when the throw follows.
  if (answer.Has("addr")) Sys().address = answer["addr"].AsString();
  if (!answer.Has("ip")) throw ValueError("the geolocation answer has no ip");
  Sys().client_ip = answer["ip"].AsString();
}

}  // namespace

void GameController::CreateCanvas() {
  SetGo(*Resources().LoadInstance("UIPrefab/Canvas"));
  Instance().Init();
}

void GameController::Init() {
  Sys().platform = kRunPlatform;
  GetLocalNetInfo();
  Platform::Get().Phone().wechat_authorised.Connect(*this, [this](const std::string& code) { WechatAuth(code); });
}

void GameController::GetLocalNetInfo() {
  const std::string& host = Platform::Get().GetSettings().geolocation_url;
  // Without a configured service no request is made, and the address and ip in Sys() stay as they
  // are.
  if (!host.empty())
    StartHttp(Platform::Get().GetJobs(), *this,
              {.url = host + "/ipJson.jsp?json=true", .max_body_bytes = kMaxLocationBytes}, StoreLocation);
}

void GameController::GetInstallFinish(std::string_view bind_data) {
  const Value data = ParseJson(bind_data).value_or(Value());
  // The token is stored before Launch, so it is there for the requests that the launch sends. A
  // "u" of 42 gives "u=42", and a missing one an empty token.
  Sys().quindle_token = data["u"].IsNull() ? "" : Format("u={0}", data["u"]);
  Launch();
}

void GameController::Start() {
  // In the editor the launch does not start by itself; GetInstallFinish can still start it.
  if (!Sys().is_game_editor) Launch();
}

void GameController::Launch() {
  // Both Start and GetInstallFinish lead here, in either order, and the launch must run once.
  if (std::exchange(launched_, true)) return;
  UI().OpenUI(enum_ui_type::HotUpdateUI);
  AskForContent();
}

void GameController::AskForContent() {
  // The callbacks may come after the controller is gone, so each is wrapped in WhileAlive. The
  // retry wraps its own as well, since the box can stay open for any length of time.
  Requests().GetDownloadUrl(WhileAlive(*this, [this](const std::string& md5) { LoadTables(md5); }),
                            WhileAlive(*this, [this] { AskToRetry(WhileAlive(*this, [this] { AskForContent(); })); }));
}

void GameController::LoadTables(const std::string& md5) {
  // The callback runs for success and failure alike; HasLoaded tells whether the tables with this
  // digest are in.
  TableLoadHelper::LoadFromNet(Sys().oss_url, md5, WhileAlive(*this, [this, md5] {
                                 // Without an address or a digest there is nothing to fetch.
                                 if (Sys().oss_url.empty() || md5.empty() || TableLoadHelper::HasLoaded(md5)) {
                                   FinishLaunch();
                                 } else {
                                   // The retry keeps the digest and repeats the download alone,
                                   // without asking for the content address again.
                                   AskToRetry(WhileAlive(*this, [this, md5] { LoadTables(md5); }),
                                              TableLoadHelper::LastDownloadNotStored() ? kCannotStore : kLaunchFailed);
                                 }
                               }));
}

// The modules are registered once the table step is over. Without a row for the hall the launch
// stops here, and the message that would carry it on is not sent.
void GameController::FinishLaunch() {
  Modules().RegisterAllModules();
  const auto hall = HotUpdateOfGame(SysDefines::kGameIDHall);
  if (!hall) {
    log::Error("the HotUpdate table has no row for the hall");
    return;
  }
  // The address has to be in place before the message below, whose receivers may read it.
  Sys().hot_update_url = hall->Url;
  Bus().SendMessage(msg_type::CLIENT_JSON_UPDATE_ACK, this);
}

Node& GameController::UIParent() const { return Child("UIParent"); }

void GameController::Update() {
  // Once the bootstrap has measured the canvas, the screen follows the window's every change of shape at once.
  if (const Vec2 canvas = GetNode().Size();
      Sys().screen_rect.width > 0 && canvas != Vec2(Sys().screent_width, Sys().screent_height)) {
    StartGame::RecordScreen(canvas);
  }
  if (input::BackPressed()) OnBackKey();
  if (input::PointerWentDown() && !Sys().is_game_editor && vorn_helper::IsPointerOverUIObject()) PlayClickEffect();
  toasts_.Update();
  // Frames run before FinishLaunch has registered the modules. Get returns null then, whereas
  // Common() would throw.
  if (CommonModule* common = Modules().Get<CommonModule>()) common->Update();
}

// One press does one thing, tried from the top layer down: a pop-up within the screen, the screen
// itself if it may be closed by the key, and then the question that fits the scene. In the main
// scene this is quitting the client while an inner game runs, and logging out otherwise.
void GameController::OnBackKey() {
  const UIType current = UI().GetCurrentUI();
  // A loading screen swallows the key, so the player cannot leave halfway through a change of
  // scene.
  if (current == enum_ui_type::None || UI().FindUIByUIType(enum_ui_type::LoadingUI)) return;

  const EnumSceneType scene = ActiveScene();
  BaseUI& screen = *UI().GetUI<BaseUI>(current);
  // A pop-up over the screen is a layer of its own to the player: it goes first, and alone.
  if (const Ref<PopUpPanel> pop_up = PopUpPanel::ShownWithin(screen.GetNode())) {
    pop_up->Close();
  } else if (screen.EscapeClose()) {
    UI().CloseUI(current);
  } else if (scene == EnumSceneType::LoginScene || (scene == EnumSceneType::MainScene && IsInnerGameRunning())) {
    QuitGame();
  } else if (scene == EnumSceneType::MainScene) {
    QuitScene(SysDefines::kQuitMainScene);
  } else if (scene == EnumSceneType::FishScene) {
    QuitScene(SysDefines::kQuitFishScene);
  }
}

void GameController::PlayClickEffect() {
  Node& effect = ClickEffect();
  effect.SetPosition(screen::ToWorld(input::PointerPosition()));
  vorn_helper::PlayBrenloAnim(effect, "animation", false);
}

void GameController::CreateHintMessage(std::string_view content) { toasts_.Add(content, HintMessage()); }

void GameController::CreateHintMessageByResponseProtocol(INetProtocol reply) {
  CreateHintMessage(Requests().ErrorText(reply));
}

void GameController::QuitGame() {
  Ask(SysDefines::kQuitGame, [] { Engine::Get().Quit(); });
}

void GameController::QuitScene(std::string_view content) {
  if (content == SysDefines::kQuitFishScene) {
    // The fishing scene has a dialog of its own, so the text serves just to recognise the case and
    // is not shown.
    UI().OpenUI(enum_ui_type::MessageLeaveFishUI);
  } else {
    Ask(content, [] { Controller().DoQuitScene(); });
  }
}

void GameController::DoQuitScene() {
  // The scene is read when the player confirms, not when the question was asked, so the request
  // fits the scene that is active by then.
  const EnumSceneType scene = ActiveScene();
  if (scene == EnumSceneType::MainScene) {
    Requests().SendLogoutReq();
  } else if (scene == EnumSceneType::FishScene) {
    // The room is left first, and the request to leave the site follows once that has been
    // answered.
    Requests().SendExitGameReq([] { Requests().SendExitSiteReq(Sys().site_id, 0); });
  }
}

void GameController::ReturnToLogin() {
  // Without this check, a second call in the login scene would load the scene again.
  if (Sys().scene_type == EnumSceneType::LoginScene) return;
  if (InnerGameState* state = Service<InnerGameState>::Find(); state && state->IsInnerGameRunning()) {
    // So that its screens can open again when the game is entered anew.
    UI().ClearLuaUIObject();
    state->DropForLogin();
  }
  // A loading screen on its way elsewhere, into a room say, gives way: as it stands, the way to the login screen would
  // not open, and the player would be left where it leads, with the session over.
  UI().CloseUI(enum_ui_type::LoadingUI);
  UI().LoadScene(enum_ui_type::LoginUI, EnumSceneType::LoginScene);
}

void GameController::ShakeCamera() { kPlainShake.Play(); }

void GameController::ShakeCamera(int power) {
  // Powers outside 1 to 3 do nothing, so 0 and 4 never reach the table.
  if (power >= 1 && power <= std::ssize(kShakeByPower)) kShakeByPower[power - 1].Play();
}

void GameController::WechatAuth(std::string_view code) {
  // Init connects the phone's signal to this method, which passes the code on as an event, so the
  // login code need not know the phone layer.
  Bus().Send(Authorized{.platform = kWechatLoginType, .code = std::string(code)}, this);
}

void Toast(std::string_view text) { Controller().CreateHintMessage(text); }

}  // namespace coral
