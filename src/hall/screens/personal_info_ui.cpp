/*
 * Fills the profile from the player object and sends each change as a request. The shown head,
 * name and binding captions are redrawn when the matching event arrives, not when the request
 * leaves. Binding or unbinding WeChat or the device starts in VerifyThen, which opens the code
 * popup and passes its answer to the chosen handler. That handler unbinds when the binding exists
 * and binds when it doesn't. A WeChat bind takes more steps: app id, authorization event, open id,
 * then the request.
 */
#include "hall/screens/personal_info_ui.h"

#include "account/events/account_events.h"
#include "account/game_player.h"
#include "account/net_controller.h"
#include "account/sms_kit_manager.h"
#include "framework/core/ui_types/phone_bind_ui.h"
#include "framework/core/ui_types/phone_verify_ui.h"
#include "framework/ui/client_events.h"
#include "framework/ui/player_events.h"
#include "framework/ui/screen_kit.h"
#include "hall/hub/account_hub.h"
#include "hall/screens/level_progress.h"
#include "hall/screens/lobby_rules.h"
#include "hall/screens/phone_verify_ui.h"
#include "hall/screens/profile_rules.h"
#include "platform/platform.h"

namespace coral {
namespace {

constexpr int kHeadCount = profile_rules::kHeadCount;
constexpr int kBoxSeconds = 10;
constexpr uint8_t kDeviceBinding = 1;
constexpr uint8_t kWechatBinding = 4;
// Equal in number to kWechatBinding but used elsewhere: this one travels in AuthorizeWanted and is
// compared with Authorized, while kWechatBinding goes to the account hub.
constexpr int kWechatPlatform = 4;

GamePlayer& Self() { return *Controller().player; }

// Builds the path of a node under the head panel: head 2 with "togHead/imgHead" gives
// "item2/togHead/imgHead".
std::string HeadItem(int head, std::string_view part) { return Format("item{0}/{1}", head, part); }

}  // namespace

void PersonalInfoUI::OnStart() {
  OnClick("btnChangeHead", &PersonalInfoUI::OpenHeadPanel, kLockSelfClick);
  OnClick("btnSureSettingHead", &PersonalInfoUI::ConfirmHead, kLockSelfClick);
  OnClick("btnCopy", [] {
    vorn_helper::CopyToClipboard(std::to_string(Self().user_id));
    Toast("ID复制成功");
  });
  OnClick(
      "btnTel", [] { UI().OpenUI(enum_ui_type::PhoneBindUI, {lobby_rules::PhoneBindPage(Self().phone)}); },
      kLockSelfClick);
  OnClick(
      "btnWeiXin", [this] { VerifyThen(&PersonalInfoUI::OnWechatCode); }, kLockSelfClick);
  OnClick(
      "btnFacility", [this] { VerifyThen(&PersonalInfoUI::OnDeviceCode); }, kLockSelfClick);
  OnEditEnded("inputSettingName", &PersonalInfoUI::CheckNickName);
  Listen(msg_type::CLIENT_PLAYER_HEADID, &PersonalInfoUI::OnHeadChanged);
  Listen(msg_type::CLIENT_PLAYER_NICKNAME, [this] { SetNickName(Self().nick_name); });
  // One refresh serves all of these events, because SetBindButtonState rereads the phone and both
  // bindings and takes nothing from the event itself.
  for (const std::string_view event :
       {msg_type::CLIENT_ACCOUNT_PHONE_BIND_ACK, msg_type::CLIENT_ACCOUNT_UNIFORM_BIND_ACK,
        msg_type::CLIENT_ACCOUNT_UNIFORM_UNBIND_ACK, msg_type::CLIENT_ACCOUNT_PHONE_CHANGE2_ACK,
        msg_type::CLIENT_ACCOUNT_BIND_STATE_ACK}) {
    Listen(event, &PersonalInfoUI::SetBindButtonState);
  }
  Listen<Authorized>(&PersonalInfoUI::OnAuthorized);
  InitView();
}

void PersonalInfoUI::InitView() {
  const GamePlayer& me = Self();
  SetText("txtVIPLevel", Format("VIP{0}", me.vip_level));
  SetText("txtUserID", me.user_id);
  SetText("txtLevel", me.level);
  const LevelProgress progress = LevelProgress::Of(me);
  SetText("txtExpCount", Format("{0}/{1}", progress.exp, progress.need));
  Image("fill").SetFillAmount(progress.Fill());
  ShowHead(Image("imgCurHead"), me.head);
  SetNickName(me.nick_name);
  SetBindButtonState();
}

void PersonalInfoUI::SetNickName(const std::string& name) {
  // Exactly one of the input field and the label is visible after this, and only the visible one
  // gets the name.
  const bool may_change = profile_rules::NicknameMayChange(name, Self().is_change_name);
  Show("inputSettingName", may_change);
  Show("txtName", !may_change);
  // The field starts from the name the player has, to be typed over.
  if (may_change) {
    InputField("inputSettingName").SetText(name);
  } else {
    SetText("txtName", name);
  }
}

void PersonalInfoUI::CheckNickName(const std::string& name) {
  // Leaving the field as it came changes nothing, and asks nothing.
  if (!name.empty() && name == Self().nick_name) return;
  // An empty name gets past the check above even if the player's present name is empty too, so
  // NicknameRefusal has to judge it.
  if (const auto refusal = profile_rules::NicknameRefusal(name)) return Toast(std::string(*refusal));
  // The OK handler runs after this method has returned, so it holds its own copy of the name, not
  // the reference.
  UI().OpenMessageBoxUI({.content = "确认设置昵称为“" + name + "”",
                         .count_time = kBoxSeconds,
                         .message_type = EnumMessageBoxType::OkCancel,
                         .btn_ok = [name] { Net().SendModifyNicknameReq(name); }});
}

void PersonalInfoUI::SetBindButtonState() {
  SetText("txtTel", std::string(profile_rules::PhoneCaption(Self().phone)));
  SetText("txtWeiXin", std::string(profile_rules::WechatCaption(Accounts().CheckAccountBindState(kWechatBinding))));
  SetText("txtFacility", std::string(profile_rules::DeviceCaption(Accounts().CheckAccountBindState(kDeviceBinding))));
}

void PersonalInfoUI::OpenHeadPanel() {
  // The heads are wired and drawn on the first opening only; exchange reads the flag and clears it
  // in one step.
  if (std::exchange(is_first_open_setting_head_, false)) {
    Node& panel = Child("rectSettingHead");
    for (int head = 0; head < kHeadCount; ++head) {
      OnClick(panel.Child(HeadItem(head, "togHead")), [this, head] { SelectHead(head); });
      ShowHead(Image(panel.Child(HeadItem(head, "togHead/imgHead"))), head);
    }
    OnClick("btnReturnBack", &PersonalInfoUI::CloseHeadPanel);
  }
  // Drops a choice left from an earlier opening. With head 3 in use, a player who taps 7 and goes
  // back finds 3 selected next time: the field goes from 7 to -1 and then to 3. If the present
  // head fails IsHead, SelectHead returns early and -1 stays.
  change_head_id_ = -1;
  Show("rectSettingHead");
  Hide("rectPlayerInfo");
  SelectHead(Self().head);
}

void PersonalInfoUI::CloseHeadPanel() {
  Hide("rectSettingHead");
  Show("rectPlayerInfo");
}

void PersonalInfoUI::SelectHead(int head) {
  if (!profile_rules::IsHead(head)) return;
  // A toggle flips before its click arrives, so the chosen one is set on whatever the tap did.
  Toggle(Child("rectSettingHead").Child(HeadItem(head, "togHead"))).SetIsOn(true);
  change_head_id_ = head;
}

void PersonalInfoUI::ConfirmHead() {
  const std::optional<int> head = profile_rules::HeadToSend(change_head_id_, Self().head);
  // With nothing to send, the panel closes at once. Otherwise it stays open until the head event
  // runs OnHeadChanged, which closes it and redraws the picture.
  if (!head) return CloseHeadPanel();
  Net().SendModifyHeadReq(*head);
}

void PersonalInfoUI::OnHeadChanged() {
  CloseHeadPanel();
  ShowHead(Image("imgCurHead"), Self().head);
}

void PersonalInfoUI::VerifyThen(void (PersonalInfoUI::*with_code)(const std::string&)) {
  if (Self().phone.empty()) return Toast("请先绑定手机号");
  // Declared as CodeCallback because PhoneVerifyUI::SetUI asks for that very type under the key
  // "Callback"; a change of type or key has to be made on both sides. The answer arrives later,
  // hence the tie to this screen's lifetime.
  const PhoneVerifyUI::CodeCallback handler =
      WhileAlive(*this, [this, with_code](const std::string& code) { (this->*with_code)(code); });
  UI().OpenUI(enum_ui_type::PhoneVerifyUI, {ValueMap{{"Callback", Value::Of(handler)}}});
}

void PersonalInfoUI::OnWechatCode(const std::string& code) {
  // The popup answers with an empty string when it's closed without a code.
  if (code.empty()) return;
  if (Accounts().CheckAccountBindState(kWechatBinding)) {
    return Accounts().SendAccountUniformUnbindReq(Self().phone, SmsKitManager::AppKey(), SmsKitManager::kSMSZone, code,
                                                  kWechatBinding);
  }
  // Kept in a field because the bind request goes out only after the app id, the authorization and
  // the open id have come back, each in a later callback. Unbinding above needs none of these and
  // uses the code at once.
  wechat_phone_verify_code_ = code;
  Net().GetWechatAppid(WhileAlive(*this, [this](const std::string& app_id, const std::string&) {
    Raise(AuthorizeWanted{.platform = kWechatPlatform, .appid = app_id});
  }));
}

void PersonalInfoUI::OnAuthorized(const Authorized& event) {
  // Authorized is matched by platform, the same value that OnWechatCode raised in AuthorizeWanted.
  if (event.platform != kWechatPlatform) return;
  Net().GetWechatOpenId(event.code, WhileAlive(*this, [this](const std::string& open_id) {
                          Accounts().SendAccountUniformBindReq(Self().phone, SmsKitManager::AppKey(),
                                                               SmsKitManager::kSMSZone, wechat_phone_verify_code_,
                                                               kWechatBinding, vorn_helper::CA3Encode(open_id));
                        }));
}

void PersonalInfoUI::OnDeviceCode(const std::string& code) {
  if (code.empty()) return;
  if (Accounts().CheckAccountBindState(kDeviceBinding)) {
    return Accounts().SendAccountUniformUnbindReq(Self().phone, SmsKitManager::AppKey(), SmsKitManager::kSMSZone, code,
                                                  kDeviceBinding);
  }
  // The device id is at hand, so unlike the WeChat bind this one needs no further answers and the
  // code isn't stored.
  Accounts().SendAccountUniformBindReq(Self().phone, SmsKitManager::AppKey(), SmsKitManager::kSMSZone, code,
                                       kDeviceBinding, vorn_helper::CA3Encode(Platform::Get().DeviceId()));
}

}  // namespace coral
