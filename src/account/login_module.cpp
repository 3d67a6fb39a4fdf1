#include "account/login_module.h"

#include <utility>

#include "account/events/account_events.h"
#include "account/game_player.h"
#include "account/login_services.h"
#include "account/net_controller.h"
#include "account/stored_keys.h"
#include "base/date_time.h"
#include "base/json.h"
#include "base/log.h"
#include "content/tables/language_tables.h"
#include "framework/core/coroutine_controller.h"
#include "framework/core/module_manager.h"
#include "framework/core/service.h"
#include "framework/core/sys_defines.h"
#include "framework/core/ui_types/loading_ui.h"
#include "framework/core/ui_types/main_ui.h"
#include "framework/ui/client_events.h"
#include "framework/ui/common_module.h"
#include "framework/ui/controller_services.h"
#include "framework/ui/game_controller.h"
#include "framework/ui/ui_manager.h"
#include "net/errcode_helper.h"
#include "net/net_connect_state.h"
#include "net/net_events.h"
#include "net/protocol/room/gate.h"
#include "net/protocol/room/login_reply.h"
#include "net/reply_listener.h"
#include "platform/platform.h"
#include "platform/tcp_socket.h"

namespace coral {

using namespace kxproto;

namespace {

constexpr int kConnectTimeoutMs = 5'000;
constexpr int kNoticeSeconds = 10;

constexpr int8_t kAccountBlocked = 2;
constexpr int8_t kServiceNotOpen = 5;

constexpr char kCannotConnect[] = "连接服务器失败，请稍后再试！";
constexpr char kConnectionLost[] = "抱歉，与服务器连接被中断，请检查本地网络设置。";

bool InLoginScene() { return Sys().scene_type == EnumSceneType::None || Sys().scene_type == EnumSceneType::LoginScene; }

// Gives the login screen its buttons back.
void CancelAutoLogin() {
  if (InLoginScene()) Bus().SendMessage(msg_type::CLIENT_CANCEL_AUTO_LOGIN);
}

void BackToLogin() {
  if (InLoginScene()) return CancelAutoLogin();
  Controller().ReturnToLogin();
}

// In the hall the reconnect loop is running, and will try again.
void GiveUpAttempt(std::string_view reason) {
  Toast(reason);
  CancelAutoLogin();
}

// The end of a connection can be told twice, by the server's notice and by the loss. True for the first.
bool NoteConnectionEnded() {
  if (std::exchange(Sys().is_disconnect, true)) return false;
  TaskHost().StopAliveCor();
  return true;
}

void ShowNotice(std::string text, MethodAction on_close) {
  MessageBoxRequest box;
  box.content = std::move(text);
  box.count_time = kNoticeSeconds;
  box.btn_ok = std::move(on_close);
  UI().OpenMessageBoxUI(std::move(box));
}

// A loading screen under way closes every other screen when it opens its own, and it takes the client to the scene that
// decides how a loss is told: one told now would go unseen in the login scene that the player is leaving, and leave
// them in a hall with no connection.
bool IsLoading() { return UI().FindUIByUIType(enum_ui_type::LoadingUI); }

Task AfterLoading(MethodAction action) {
  co_await Until([] { return !IsLoading(); });
  action();
}

void LogConnection(std::string_view format) {
  log::Info(format, DateTime::Now().ToString("HH:mm:ss:fff"), Sys().ip, Sys().port);
}

std::string RefusalText(const CLGTLoginAck& ack) {
  std::string text = errcode_helper::GetText(ack);
  if (ack.errcode != kAccountBlocked && ack.errcode != kServiceNotOpen) return text;
  const std::string time = ParseJson(ack.extra_params).value_or(Value())["time_string"].AsString();
  if (time.empty()) return text;
  return text + "，将于" + time + (ack.errcode == kAccountBlocked ? "解封" : "开放");
}

}  // namespace

void LoginModule::OnLoad() {
  Listen(msg_type::NET_CONNECT, &LoginModule::OnConnectState);
  ListenToReply(*this, msg_type::NET_DISCONNECT_NTF, &LoginModule::OnDisconnectNtf);
  ListenToSuccess(*this, msg_type::NET_HAND_ACK, &LoginModule::OnHandAck);
  ListenToReply(*this, msg_type::NET_LOGIN_PLATFORM_ACK, &LoginModule::OnLoginAck);
  ListenToSuccess(*this, msg_type::NET_ACCESSSERVICE_ACK, &LoginModule::OnAccessServiceAck);
}

void LoginModule::SendNetConnect(uint8_t login_type) {
  Sys().login_type = login_type;
  Platform::Get().Prefs().SetInt(kLastLoginTypeKey, login_type);
  Net().GetIpPort(WhileAlive(*this, [this] { Connect(); }), [] { GiveUpAttempt(kCannotConnect); });
}

void LoginModule::Connect() {
  const auto port = static_cast<int32_t>(Sys().port);
  if (port != Sys().port || !TcpSocket::IsEndpoint(Sys().ip, port)) {
    return GiveUpAttempt("连接服务器出了点问题，请重新连接");
  }
  // The mark is the last connection's. Left set, it would hide the loss of this one before its login.
  Sys().is_disconnect = false;
  Net().Connection().ConnectWithTimeout(Sys().ip, port, kConnectTimeoutMs);
}

void LoginModule::OnConnectState(const Message& event) {
  TaskHost().StopReconnetCor();
  switch (event.content.AsEnum<EnumNetConnectState>()) {
    case EnumNetConnectState::Established:
      Net().SendHandReq();
      return LogConnection("[{0}]连接建立成功！IP:{1},Port:{2}");
    case EnumNetConnectState::Error:
      Toast(kCannotConnect);
      BackToLogin();
      return LogConnection("[{0}]连接遇到错误!IP:{1},Port:{2}");
    case EnumNetConnectState::Disconnect:
      OnConnectionLost();
      return LogConnection("[{0}]连接被断开！IP:{1},Port:{2}");
    default:
      return LogConnection("[{0}]未知消息连接状态");
  }
}

void LoginModule::OnHandAck(const CLGTHandAck& ack) { Net().SendLoginPlatformReq(ack.random_key); }

void LoginModule::OnLoginAck(const CLGTLoginAck& ack) {
  if (ack.errcode != 0) {
    // At the login screen the player may simply try again. A reconnect's login refused would leave them in a hall or a
    // room without a session, where nothing answers any more: they are told why and taken back to the login screen.
    if (InLoginScene()) return Toast(RefusalText(ack));
    return ShowNotice(RefusalText(ack), BackToLogin);
  }
  if (Sys().login_type == kWechatLogin) Platform::Get().Secrets().Set(kWechatOpenIdKey, Sys().login_token);
  Controller().player = std::make_shared<GamePlayer>(ack);
  TaskHost().StartAliveCor(Net().SendTKeepAlive());
  Sys().is_disconnect = false;
  ProceedAfterLogin();
}

void LoginModule::ProceedAfterLogin() {
  const auto* inner_game = Service<InnerGameState>::Find();
  if (Sys().is_game_editor) {
    AccessServiceReq(Sys().game_group_id, EnumAccessServiceType::JoinGame,
                     [](const std::string&) { Service<ContentStarter>::Get().StartContent(); });
  } else if (inner_game && inner_game->IsInnerGameRunning()) {
    // The hub rejoins or leaves the game on the reply.
    Net().SendLastGameQueryReq();
  } else {
    UI().OpenUICloseOthers(enum_ui_type::LoadingUI, {true, enum_ui_type::MainUI, EnumSceneType::MainScene});
  }
}

void LoginModule::AccessServiceReq(int32_t group_id, EnumAccessServiceType action_type, AccessServiceCallback action) {
  Net().SendAccessServiceReq(group_id, action_type, std::move(action));
}

void LoginModule::OnAccessServiceAck(const CLGTAccessServiceAck& ack, const AccessServiceAsked& echo) {
  const bool joined = echo.ActionType == EnumAccessServiceType::JoinGame;
  const int32_t group_id = echo.GroupId;
  log::Info("{0} 服务组 {1} 成功", joined ? "加入" : "断开", group_id);
  if (joined) Sys().site_id = group_id;

  const std::string game_data = joined ? ack.game_data : "";
  if (echo.Action) (*echo.Action)(game_data);
  if (game_data.empty()) return;
  log::Info("accessServiceAck game_data: {0}", game_data);
  Raise(msg_type::CLIENT_GAME_RECONNECTED, game_data);
}

void LoginModule::OnConnectionLost() {
  if (!NoteConnectionEnded()) return;
  Common().OnCloseSystemNotice();
  if (IsLoading()) {
    TaskHost().StartTask(AfterLoading(WhileAlive(*this, [this] { TellLoss(); })));
  } else {
    TellLoss();
  }
}

void LoginModule::TellLoss() {
  if (InLoginScene()) return GiveUpAttempt(kConnectionLost);
  ShowNotice(kConnectionLost, WhileAlive(*this, [this] { StartReconnecting(); }));
}

void LoginModule::OnDisconnectNtf(const CLGTDisconnectNtf& notice) {
  if (!NoteConnectionEnded()) return;
  // A loading screen gives way to the return to the login screen, but one that leaves the login scene would take the
  // player on past a return that does nothing there; and it would close the notice's box unread.
  if (IsLoading() && (notice.code != 0 || InLoginScene())) {
    TaskHost().StartTask(AfterLoading([code = notice.code] { TellDisconnect(code); }));
  } else {
    TellDisconnect(notice.code);
  }
}

void LoginModule::TellDisconnect(uint8_t code) {
  if (code == 0) return BackToLogin();
  const std::string text = LanguageText(Format("TextSystemPrompt_{0:d2}", code));
  ShowNotice(text.empty() ? "与服务器的连接已断开，请重新登录。" : text, BackToLogin);
}

void LoginModule::StartReconnecting() {
  TaskHost().StartReconnetCor(Net().TryReconnet(WhileAlive(*this, [this] { SendNetConnect(Sys().login_type); })));
}

LoginModule& Login() { return Modules().Require<LoginModule>(); }

}  // namespace coral
