// The profile from the lobby's head: the nickname typed in Chinese, a new head, and the bindings, with the phone bound
// and changed through its screen and its verification popup.
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "framework/core/ui_types/loading_ui.h"
#include "framework/core/ui_types/message_box_ui.h"
#include "framework/core/ui_types/notice_ui.h"
#include "framework/core/ui_types/personal_info_ui.h"
#include "framework/core/ui_types/phone_bind_ui.h"
#include "framework/core/ui_types/phone_verify_ui.h"
#include "framework/ui/items/item_views.h"
#include "hall/screens/level_progress.h"
#include "hall/screens/phone_verify_ui.h"
#include "hall/screens/profile_rules.h"
#include "net/protocol/platform/binding.h"
#include "net/protocol/platform/player.h"
#include "sandbox/roster.h"
#include "sandbox/sandbox.h"
#include "tests/hall/screens/hall_flow.h"

namespace coral {
namespace {

using namespace kxproto;

constexpr char kPhone[] = "13800138000";
constexpr char kNewPhone[] = "13911112222";
constexpr double kSmsWait = 61;

class Profile : public test::HallFlow {
 public:
  // Toasts follow one another: the next one is shown when the last has had its time.
  std::string Toast() {
    std::string shown = Text("popupTipsUI(Clone)/TipsFont");
    Pass(kToastSeconds);
    return shown;
  }
  static constexpr double kToastSeconds = 5.1;

  // The old number proved by its code in the popup that a change of number opens first.
  void ProveOldNumber() {
    Tap("PhoneVerifyUI/btnGain");
    Pass(0.5);
    Type("PhoneVerifyUI/InputField", Server().LastSmsCode());
    Tap("PhoneVerifyUI/btnOnlyOK");
    Await("the old number to be proved", [&] { return !Server().Received<CLPFAccountPhoneChange1Req>().empty(); });
    Pass(0.5);
  }

  void BindPhone() {
    Tap("PersonalInfoUI/btnTel");
    AwaitScreen(enum_ui_type::PhoneBindUI);
    Type("BindingTel/InputPhone", kPhone);
    Tap("BindingTel/btnGain");
    Pass(0.5);
    EXPECT_EQ(Text("BindingTel/btnGain/Text"), "60s");
    Type("BindingTel/InputCode", Server().LastSmsCode());
    Type("BindingTel/InputPassword", "coral2024");
    Type("BindingTel/InputPasswordConfirm", "coral2024");
    Tap("BindingTel/btnOnlyOK");
    Await("the binding to close", [&] { return !IsOpen(enum_ui_type::PhoneBindUI); });
  }
};

TEST_F(Profile, TheNicknameIsTypedInChineseAndTheHeadIsChosen) {
  ToLobby();
  Tap("Details/Head");
  AwaitScreen(enum_ui_type::PersonalInfoUI);
  EXPECT_EQ(Text("txtUserID"), std::to_string(Player().user_id));
  EXPECT_EQ(Text("txtTel"), "绑定手机号");
  EXPECT_EQ(Text("txtFacility"), "解绑设备号");  // a guest's device is bound from the start
  EXPECT_TRUE(Shown("inputSettingName"));

  Tap("btnCopy");
  EXPECT_EQ(Toast(), "ID复制成功");
  Type("inputSettingName", "珊瑚小王子啊呀");  // seven characters, fourteen wide
  Pass(0.5);
  // The toast comes back from the pool for a longer text, and still takes one line.
  const Node& words = Find("popupTipsUI(Clone)/TipsFont");
  EXPECT_LT(words.Size().y, 2 * words.Require<ui::Label>().FontSize());
  Screenshot("PersonalInfoUI_toast");
  EXPECT_EQ(Toast(), "昵称过长(在6个汉字内)");
  EXPECT_FALSE(IsOpen(enum_ui_type::MessageBoxUI));
  Type("inputSettingName", "珊瑚小王子");
  AwaitScreen(enum_ui_type::MessageBoxUI);
  EXPECT_EQ(Text("MessageBoxUI/txtContent"), "确认设置昵称为“珊瑚小王子”");
  Tap("MessageBoxUI/btnOK");
  Await("the new name", [&] { return Shown("PersonalInfoUI/txtName"); });
  EXPECT_EQ(Text("PersonalInfoUI/txtName"), "珊瑚小王子");
  EXPECT_FALSE(Shown("PersonalInfoUI/inputSettingName"));
  EXPECT_EQ(Server().Player().nickname, "珊瑚小王子");
  EXPECT_EQ(Text("Details/txtName"), "珊瑚小王子");

  Tap("btnChangeHead");
  Pass(0.5);
  EXPECT_FALSE(Shown("rectPlayerInfo"));
  Screenshot("PersonalInfoUI_heads");
  Tap("item7/togHead");
  EXPECT_TRUE(IsOn("item7/togHead"));
  Tap("btnSureSettingHead");
  Await("the new head", [&] { return Player().head == 7; });
  Pass(0.2);
  EXPECT_TRUE(Shown("rectPlayerInfo"));
  EXPECT_EQ(Server().Player().head, 7);

  // The same head again sends nothing.
  Tap("btnChangeHead");
  Pass(0.5);
  const size_t sent = Server().Received<CLPFModifyHeadReq>().size();
  Tap("btnSureSettingHead");
  Pass(0.5);
  EXPECT_TRUE(Shown("rectPlayerInfo"));
  EXPECT_EQ(Server().Received<CLPFModifyHeadReq>().size(), sent);
}

// The card shows the player's VIP level, level and experience, and his head; the heads' panel shows every head, the
// player's own chosen, and goes back by its button; a new head is shown on the card.
TEST_F(Profile, TheCardShowsThePlayerAndThePanelEveryHead) {
  Server().GetRoster().Newcomer().vip_level = 2;
  Server().GetRoster().Newcomer().level = 3;
  Server().GetRoster().Newcomer().level_exp = 5;
  Server().GetRoster().Newcomer().head = 3;
  ToLobby();
  Tap("Details/Head");
  AwaitScreen(enum_ui_type::PersonalInfoUI);
  const auto picture = [this](std::string_view path) { return Find(path).Require<ui::Image>().Picture(); };
  EXPECT_EQ(Text("txtVIPLevel"), "VIP2");
  EXPECT_EQ(Text("txtLevel"), "3");
  const LevelProgress progress = LevelProgress::Of(Player());
  ASSERT_GT(progress.need, 5);
  EXPECT_EQ(Text("txtExpCount"), Format("5/{0}", progress.need));
  EXPECT_FLOAT_EQ(Find("PersonalInfoUI/fill").Require<ui::Image>().FillAmount(), 5.0f / progress.need);
  EXPECT_EQ(picture("imgCurHead"), HeadIconPath(3));
  EXPECT_EQ(Text("txtWeiXin"), "绑定微信");

  Tap("btnChangeHead");
  Pass(0.5);
  EXPECT_TRUE(IsOn("item3/togHead"));
  for (int head = 0; head < profile_rules::kHeadCount; ++head)
    EXPECT_EQ(picture(Format("item{0}/togHead/imgHead", head)), HeadIconPath(head)) << head;
  Tap("btnReturnBack");
  Pass(0.5);
  EXPECT_TRUE(Shown("rectPlayerInfo"));
  EXPECT_FALSE(Shown("rectSettingHead"));

  Tap("btnChangeHead");
  Pass(0.5);
  Tap("item0/togHead");
  Tap("btnSureSettingHead");
  Await("the new head", [&] { return Player().head == 0; });
  Pass(0.2);
  EXPECT_EQ(picture("imgCurHead"), HeadIconPath(0));

  Type("inputSettingName", "珊瑚鱼");
  AwaitScreen(enum_ui_type::MessageBoxUI);
  EXPECT_EQ(Text("MessageBoxUI/txtCountdown"), "(10秒过后自动关闭)");
}

// The field holds the player's name, and a name refused, Chinese or not, before or after it is sent, says why.
TEST_F(Profile, TheNameFieldHoldsTheCurrentNameAndEachRefusalSaysWhy) {
  ToLobby();
  const std::string guest_name = Player().nick_name;
  Tap("Details/Head");
  AwaitScreen(enum_ui_type::PersonalInfoUI);
  EXPECT_EQ(Text("inputSettingName"), guest_name);
  Screenshot("PersonalInfoUI_name");

  const std::pair<std::string, std::string_view> refused[] = {
      {"珊瑚船长", "昵称已被使用"},  // a bystander's
      {"珊瑚小王子啊呀", "昵称过长(在6个汉字内)"},
  };
  for (const auto& [name, why] : refused) {
    SCOPED_TRACE(name);
    Type("inputSettingName", name);
    if (IsOpen(enum_ui_type::MessageBoxUI)) Tap("MessageBoxUI/btnOK");
    Pass(0.5);
    EXPECT_EQ(Toast(), why);
    EXPECT_EQ(Player().nick_name, guest_name);
  }
  // The name as it came asks nothing.
  Type("inputSettingName", guest_name);
  Pass(0.5);
  EXPECT_FALSE(IsOpen(enum_ui_type::MessageBoxUI));

  Type("inputSettingName", "珊瑚炮王");
  AwaitScreen(enum_ui_type::MessageBoxUI);
  Tap("MessageBoxUI/btnOK");
  Await("the new name", [&] { return Shown("PersonalInfoUI/txtName"); });
  EXPECT_EQ(Text("PersonalInfoUI/txtName"), "珊瑚炮王");
  EXPECT_EQ(Server().Player().nickname, "珊瑚炮王");
}

TEST_F(Profile, WithoutAPhoneTheOtherBindingsAskForOneFirst) {
  ToLobby();
  Tap("Details/Head");
  AwaitScreen(enum_ui_type::PersonalInfoUI);
  Tap("btnWeiXin");
  Pass(0.2);
  EXPECT_EQ(Toast(), "请先绑定手机号");
  EXPECT_FALSE(IsOpen(enum_ui_type::PhoneVerifyUI));
  Tap("btnTel");
  AwaitScreen(enum_ui_type::PhoneBindUI);
  EXPECT_TRUE(Shown("BindingTel"));
  EXPECT_FALSE(Shown("BindingNewTel"));
  EXPECT_EQ(Text("PhoneBindUI/txtTitle"), "绑定手机");
}

TEST_F(Profile, APhoneIsBoundThenChangedAndTheDeviceUnboundOnItsCode) {
  ToLobby();
  Tap("Details/Head");
  AwaitScreen(enum_ui_type::PersonalInfoUI);
  Tap("btnTel");
  AwaitScreen(enum_ui_type::PhoneBindUI);
  // The checks come in order and send nothing.
  Type("BindingTel/InputPhone", "1380013");
  Tap("BindingTel/btnGain");
  Pass(0.2);
  EXPECT_EQ(Toast(), "请输入11位数字手机号码");
  Type("BindingTel/InputCode", "12345");
  Tap("BindingTel/btnOnlyOK");
  Pass(0.2);
  EXPECT_EQ(Toast(), "请输入长度为4或6位数字的验证码");
  Type("BindingTel/InputCode", "1234");
  Type("BindingTel/InputPassword", "coral_24");
  Tap("BindingTel/btnOnlyOK");
  Pass(0.2);
  EXPECT_EQ(Toast(), "请输入长度6-20位的密码");
  Type("BindingTel/InputPassword", "coral24");
  Type("BindingTel/InputPasswordConfirm", "coral25");
  Tap("BindingTel/btnOnlyOK");
  Pass(0.2);
  EXPECT_EQ(Toast(), "密码设置有误，请重新输入");
  EXPECT_TRUE(Server().Received<CLPFAccountPhoneBindReq>().empty());
  Tap("PhoneBindUI/btnRelease");
  Pass(1);

  BindPhone();
  EXPECT_EQ(Player().phone, kPhone);
  EXPECT_EQ(Server().Player().phone, kPhone);
  Pass(0.5);
  EXPECT_EQ(Text("txtTel"), "修改手机号");

  // The device, on a code sent to that phone.
  Pass(kSmsWait);
  Tap("btnFacility");
  AwaitScreen(enum_ui_type::PhoneVerifyUI);
  EXPECT_EQ(Text("PhoneNumber"), "138******00");
  EXPECT_EQ(Text("PhoneVerifyUI/btnGain/Text"), "获取验证码");
  Tap("PhoneVerifyUI/btnGain");
  Pass(0.5);
  EXPECT_EQ(Text("PhoneVerifyUI/btnGain/Text"), "60s");
  Type("PhoneVerifyUI/InputField", Server().LastSmsCode());
  Tap("PhoneVerifyUI/btnOnlyOK");
  Await("the device to be unbound", [&] { return Text("PersonalInfoUI/txtFacility") == "绑定设备号"; });
  ASSERT_EQ(Server().Received<CLPFAccountUniformUnbindReq>().size(), 1u);
  EXPECT_EQ(Server().Received<CLPFAccountUniformUnbindReq>()[0].type, 1);

  // The change: the old number is proved in the popup, then the new one gets its own code.
  Pass(kSmsWait);
  Tap("btnTel");
  AwaitScreen(enum_ui_type::PhoneVerifyUI);
  ProveOldNumber();
  ASSERT_TRUE(IsOpen(enum_ui_type::PhoneBindUI));
  EXPECT_EQ(Text("PhoneBindUI/txtTitle"), "更换手机");
  EXPECT_FALSE(Shown("BindingTel"));
  EXPECT_TRUE(Shown("BindingNewTel"));
  Screenshot("PhoneBindUI_change");
  Pass(kSmsWait);
  Type("BindingNewTel/InputPhone", kNewPhone);
  Tap("BindingNewTel/btnGain");
  Pass(0.5);
  Type("BindingNewTel/InputCode", Server().LastSmsCode());
  Tap("BindingNewTel/btnOnlyOK");
  Await("the change to close", [&] { return !IsOpen(enum_ui_type::PhoneBindUI); });
  EXPECT_EQ(Player().phone, kNewPhone);
  EXPECT_EQ(Server().Player().phone, kNewPhone);
}

TEST_F(Profile, TheBackKeyOnThePopupCancelsTheChangeLikeItsCloseButton) {
  Server().GetRoster().Newcomer().phone = kPhone;
  ToLobby();
  for (const bool by_back_key : {true, false}) {
    Tap("btnBindPhone");
    AwaitScreen(enum_ui_type::PhoneVerifyUI);
    ASSERT_TRUE(IsOpen(enum_ui_type::PhoneBindUI));
    if (by_back_key) {
      PressBack();
    } else {
      Tap("PhoneVerifyUI/btnClose");
    }
    Await("both to close", [&] { return !IsOpen(enum_ui_type::PhoneVerifyUI) && !IsOpen(enum_ui_type::PhoneBindUI); });
    Pass(1);
  }
  EXPECT_TRUE(Server().Received<CLPFAccountPhoneChange1Req>().empty());
}

// The old number proved, the page of the new one is left by its cancel button, and nothing is changed.
TEST_F(Profile, TheNewNumbersPageClosesByItsCancelButton) {
  Server().GetRoster().Newcomer().phone = kPhone;
  ToLobby();
  Tap("btnBindPhone");
  AwaitScreen(enum_ui_type::PhoneVerifyUI);
  ProveOldNumber();
  ASSERT_TRUE(IsOpen(enum_ui_type::PhoneBindUI));
  Tap("BindingNewTel/btnRelease");
  Await("the page to close", [&] { return !IsOpen(enum_ui_type::PhoneBindUI); });
  EXPECT_TRUE(Server().Received<CLPFAccountPhoneChange2Req>().empty());
  EXPECT_EQ(Player().phone, kPhone);
}

TEST(PhoneMask, HidesTheMiddleByPositionAsFarAsTheNumberGoes) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"13800138000", "138******00"},
      {"13813813800", "138******00"},  // a repeated piece is hidden only where it stands
      {"1381381", "138****"},
      {"138", "138"},
      {"", ""},
      {"138001380001234", "138******001234"},
  };
  for (const auto& [phone, masked] : cases) EXPECT_EQ(PhoneVerifyUI::MaskPhone(phone), masked) << phone;
}

}  // namespace
}  // namespace coral
