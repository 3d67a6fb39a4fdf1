// The vault by real taps: the first password, store, fetch, give, the log, the change of password and the reset.
#include <string>

#include "base/log.h"
#include "commerce/commerce_texts.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/properties.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "framework/core/time_helper.h"
#include "framework/core/ui_types/vault_register_ui.h"
#include "framework/core/ui_types/vault_ui.h"
#include "hall/hub/vault_hub.h"
#include "net/protocol/platform/player.h"
#include "net/protocol/platform/vault.h"
#include "sandbox/features/vault.h"
#include "sandbox/roster.h"
#include "tests/commerce/commerce_flow.h"

namespace coral::test {
namespace {

using sandbox::VaultFeature;

constexpr int64_t kVaultGold = 50'000;
constexpr char kFirstPassword[] = "135790";
constexpr char kChangedPassword[] = "246801";
constexpr char kResetPassword[] = "112233";
constexpr char kWrongPassword[] = "111111";
constexpr char kVaultPhone[] = "13800000000";
constexpr int64_t kHoard = 9'223'372'036'854'775'807;  // the most a balance holds

class Vault : public CommerceFlow {
 protected:
  VaultFeature::Vault& ServerVault() { return Server().Player().State<VaultFeature::Vault>(); }
  int64_t ServerVaultGold() { return ServerVault().items[kGoldItem]; }

  // A player who already has a vault password and has just been let in.
  void EnterWithPassword() {
    ServerVault().password = kFirstPassword;
    SignIn();
    Tap("btnVault");
    AwaitScreen(enum_ui_type::VaultRegisterUI);
    Type("VaultRegisterUI/Register/Input", kFirstPassword);
    Tap("VaultRegisterUI/Register/btnOK");
    AwaitScreen(enum_ui_type::VaultUI);
    Await("the vault's contents", [this] { return Text("VaultUI/TextOut") == Format("{0}", Player().currency); });
  }

  // Stores that much of the kind shown by typing it.
  void Store(ItemKey kind, int64_t amount) {
    Type("VaultUI/InputMain", Format("{0}", amount));
    const int64_t before = ServerVault().items[kind];
    Tap("VaultUI/Main/btnOK");
    Await("the store",
          [&] { return ServerVault().items[kind] == before + amount && Text("VaultUI/InputMain").empty(); });
  }

  // Gives 10000 gold to the checked receiver, and expects one request, for them.
  void GiveTenThousand(sandbox::Account& receiver) {
    Type("VaultUI/InputMain", "10000");
    Pass(1);
    Tap("VaultUI/Main/btnOK");
    Await("the gift", [&] { return receiver.State<VaultFeature::Vault>().items[kGoldItem] == 10'000; });
    ASSERT_EQ(Server().Received<kxproto::CLPFBankItemSendReq>().size(), 1u);
    EXPECT_EQ(Server().Received<kxproto::CLPFBankItemSendReq>()[0].user_id, receiver.user_id);
  }

  sandbox::Account& Bystander(size_t index) { return *Server().GetRoster().Bystanders().at(index); }

  std::string LogNote() const { return Find("VaultUI/Record/ScrollView").Require<ui::ScrollView>().ShownNote(); }

  ui::Slider& AmountSlider() const { return Find("VaultUI/Main/Slider").Require<ui::Slider>(); }
  std::string Placeholder() const {
    return ui::Properties(Find("VaultUI/InputMain").Require<ui::InputField>()).Text("placeholder");
  }
};

// The gate's forgotten password page takes the entry's place and gives it back by its cancel button, however often.
TEST_F(Vault, TheForgottenPageTakesTheEntrysPlaceAndGivesItBack) {
  ServerVault().password = kFirstPassword;
  SignIn();
  Tap("btnVault");
  AwaitScreen(enum_ui_type::VaultRegisterUI);
  const auto pages = [&] {
    return std::string(Shown("VaultRegisterUI/Register") ? "R" : "-") +
           (Shown("VaultRegisterUI/ForgetPassword") ? "F" : "-") + (Shown("VaultRegisterUI/SetPassword") ? "S" : "-");
  };
  EXPECT_EQ(pages(), "R--");
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Tap("VaultRegisterUI/btnForget");
    Pass(0.2);
    EXPECT_EQ(pages(), "-F-");
    Tap("VaultRegisterUI/ForgetPassword/btnCancel");
    Pass(0.2);
    EXPECT_EQ(pages(), "R--");
  }
}

// A player without a password leaves the page that sets one by its cancel button, having sent nothing.
TEST_F(Vault, ThePageThatSetsTheFirstPasswordClosesByItsButton) {
  SignIn();
  Tap("btnVault");
  AwaitScreen(enum_ui_type::VaultRegisterUI);
  Tap("VaultRegisterUI/SetPassword/btnRelease");
  Await("the page to close", [] { return !UI().FindUIByUIType(enum_ui_type::VaultRegisterUI); });
  EXPECT_TRUE(Server().Received<kxproto::CLPFBankPasswordInitReq>().empty());
  EXPECT_FALSE(IsOpen(enum_ui_type::VaultUI));
}

// A log still asked for is not called empty; an empty one says so once the server has answered.
TEST_F(Vault, TheLogIsCalledEmptyOnlyOnceTheServerHasSaidSo) {
  Server().Hold<kxproto::CLPFBankItemLogQueryReq>();
  EnterWithPassword();
  Tap("VaultUI/togLog");
  Pass(2);
  EXPECT_EQ(LogNote(), "");
  Screenshot("VaultUI_log_asked");
  Server().Release<kxproto::CLPFBankItemLogQueryReq>();
  Await("the empty log's note", [this] { return LogNote() == "暂无记录"; });
  EXPECT_FALSE(Shown("VaultUI/row1"));
  Screenshot("VaultUI_log_empty");
}

TEST_F(Vault, FromTheFirstPasswordThroughEveryPageToTheReset) {
  Server().Player().gold = kVaultGold;
  Server().Player().phone = kVaultPhone;
  sandbox::Account& bystander = Bystander(0);
  bystander.nickname = "<img src=x.png>鱼";  // within the 32 bytes a nickname has
  SignIn();
  log::SetLevel(log::Level::Debug);

  // No password yet: only the page that sets one.
  Tap("btnVault");
  AwaitScreen(enum_ui_type::VaultRegisterUI);
  EXPECT_TRUE(Shown("VaultRegisterUI/SetPassword"));
  EXPECT_FALSE(Shown("VaultRegisterUI/Register"));
  Type("VaultRegisterUI/SetPassword/InputPasswordField", "13579");
  Tap("VaultRegisterUI/SetPassword/btnOK");
  AwaitToast("请输入6位数字密码");
  Type("VaultRegisterUI/SetPassword/InputPasswordField", kFirstPassword);
  Type("VaultRegisterUI/SetPassword/InputAffirmField", "135791");
  Pass(1);
  Tap("VaultRegisterUI/SetPassword/btnOK");
  AwaitToast("密码设置有误，请重新输入");
  EXPECT_TRUE(Server().Received<kxproto::CLPFBankPasswordInitReq>().empty());
  Type("VaultRegisterUI/SetPassword/InputAffirmField", kFirstPassword);
  Pass(1);
  Tap("VaultRegisterUI/SetPassword/btnOK");
  AwaitScreen(enum_ui_type::VaultUI);
  EXPECT_FALSE(IsOpen(enum_ui_type::VaultRegisterUI));
  EXPECT_EQ(Player().bank_password_flag, 1);
  EXPECT_EQ(ServerVault().password, kFirstPassword);
  Await("the vault's contents", [this] { return Text("VaultUI/TextOut") == "50000"; });
  EXPECT_EQ(Text("VaultUI/TextIn"), "0");
  Screenshot("VaultUI_store");

  // Store: more than is carried loses its last digit; the counts show the move before it is made.
  Type("VaultUI/InputMain", "999999");
  EXPECT_EQ(Text("VaultUI/InputMain"), "9999");
  EXPECT_EQ(Text("VaultUI/TextIn"), "9999");
  EXPECT_EQ(Text("VaultUI/TextOut"), "40001");
  Store(kGoldItem, 20'000);
  EXPECT_EQ(Text("VaultUI/TextIn"), "20000");
  EXPECT_EQ(Text("VaultUI/TextOut"), "30000");
  ExpectBalancesAgree();

  // Fetch by the slider: the amount shown in the field is the amount sent.
  Tap("VaultUI/togFetch");
  Pass(1);
  EXPECT_EQ(Text("VaultUI/TextInputMain"), "取出数量：");
  Tap("VaultUI/Main/Slider");
  const std::string shown = Text("VaultUI/InputMain");
  ASSERT_FALSE(shown.empty());
  const int64_t fetched = *ParseCount(shown);
  EXPECT_GT(fetched, 0);
  EXPECT_EQ(fetched % 200, 0) << "the slider moves by whole hundredths of the vault's 20000";
  Tap("VaultUI/Main/btnOK");
  Await("the fetch", [&] { return ServerVaultGold() == 20'000 - fetched; });
  ASSERT_EQ(Server().Received<kxproto::CLPFBankItemFetchReq>().size(), 1u);
  EXPECT_EQ(Server().Received<kxproto::CLPFBankItemFetchReq>()[0].item.item_count, fetched);
  Await("the redraw", [&] { return Text("VaultUI/TextIn") == Format("{0}", 20'000 - fetched); });
  ExpectBalancesAgree();

  // Give: a receiver must be checked, and the check is for the id that was asked about.
  Tap("VaultUI/togSend");
  Pass(1);
  Type("VaultUI/InputMain", "10000");
  Tap("VaultUI/Main/btnOK");
  AwaitToast("请先检测用户");
  Type("VaultUI/SendID/InputField", Format("{0}", bystander.user_id));
  Tap("VaultUI/btnDetection");
  AwaitShown("VaultUI/NickName");
  EXPECT_EQ(Text("VaultUI/NickName"), "接收人昵称:" + LiteralText(bystander.nickname));
  // Another id typed after the check undoes it.
  Type("VaultUI/SendID/InputField", Format("{0}", Bystander(1).user_id));
  EXPECT_FALSE(Shown("VaultUI/NickName"));
  Pass(1);
  Tap("VaultUI/Main/btnOK");
  AwaitToast("请先检测用户");
  // So does one typed while the answer is on its way.
  Server().Hold<kxproto::CLPFPlayerNicknameQueryReq>();
  Tap("VaultUI/btnDetection");
  Pass(0.2);
  Type("VaultUI/SendID/InputField", Format("{0}", bystander.user_id));
  Server().Release<kxproto::CLPFPlayerNicknameQueryReq>();
  Pass(1);
  EXPECT_FALSE(Shown("VaultUI/NickName"));
  EXPECT_TRUE(Server().Received<kxproto::CLPFBankItemSendReq>().empty());

  Tap("VaultUI/btnDetection");
  AwaitShown("VaultUI/NickName");
  Type("VaultUI/InputMain", "9999");
  Pass(1);
  Tap("VaultUI/Main/btnOK");
  AwaitToast("最低赠送额度为10000");
  GiveTenThousand(bystander);
  Await("the redraw",
        [&] { return !Shown("VaultUI/NickName") && Text("VaultUI/TextIn") == Format("{0}", ServerVaultGold()); });
  ExpectBalancesAgree();

  // The log: the newest first, the receiver's name as it stands.
  Tap("VaultUI/togLog");
  AwaitShown("VaultUI/row3");
  EXPECT_FALSE(Shown("VaultUI/row4"));
  const std::string gift = Text("VaultUI/row1/Text");
  EXPECT_NE(gift.find("赠送"), std::string::npos) << gift;
  EXPECT_NE(gift.find(LiteralText(bystander.nickname)), std::string::npos) << gift;
  EXPECT_NE(gift.find("10000</size></b></color> 金币"), std::string::npos) << gift;
  EXPECT_NE(Text("VaultUI/row3/Text").find(Player().nick_name), std::string::npos);
  Screenshot("VaultUI_log");

  // A new password, with the old one.
  Tap("VaultUI/togPassword");
  Pass(1);
  Type("VaultUI/InputFieldOld", kFirstPassword);
  Type("VaultUI/InputFieldNew", kChangedPassword);
  Type("VaultUI/InputFieldAffirm", "246802");
  Tap("VaultUI/Password/btnOK");
  AwaitToast("请输入相同的确认密码");
  Type("VaultUI/InputFieldAffirm", kChangedPassword);
  Pass(1);
  Tap("VaultUI/Password/btnOK");
  AwaitToast("密码修改成功");
  EXPECT_EQ(ServerVault().password, kChangedPassword);
  EXPECT_EQ(Text("VaultUI/InputFieldOld"), "");
  Tap("VaultUI/btnRelease");
  Await("the vault to close", [] { return !UI().FindUIByUIType(enum_ui_type::VaultUI); });

  // Forgotten: the gate checks first, then resets by the code sent to the account's phone.
  Vaults().ClearBankPassword();  // as the lobby does when it opens again
  Pass(1);
  Tap("btnVault");
  AwaitScreen(enum_ui_type::VaultRegisterUI);
  EXPECT_TRUE(Shown("VaultRegisterUI/Register"));
  Type("VaultRegisterUI/Register/Input", kWrongPassword);
  Tap("VaultRegisterUI/Register/btnOK");
  AwaitToast("保险箱密码错误");
  EXPECT_TRUE(IsOpen(enum_ui_type::VaultRegisterUI));
  Tap("VaultRegisterUI/btnForget");
  Type("VaultRegisterUI/InputIDField", "13800000000");
  Tap("VaultRegisterUI/btnGain");
  AwaitToast("请输入长度3-9位的账号");
  Type("VaultRegisterUI/InputIDField", Format("{0}", Server().Player().user_id));
  Tap("VaultRegisterUI/btnGain");
  Await("the code", [this] { return !Server().LastSmsCode().empty(); });
  Await("the count-down", [this] {
    return Text("VaultRegisterUI/btnGain/Text") == "60s" || Text("VaultRegisterUI/btnGain/Text") == "59s";
  });
  Type("VaultRegisterUI/InputCodeField", Server().LastSmsCode());
  Type("VaultRegisterUI/ForgetPassword/InputPasswordField", kResetPassword);
  Type("VaultRegisterUI/ForgetPassword/InputAffirmField", kResetPassword);
  Screenshot("VaultRegisterUI_reset");
  Tap("VaultRegisterUI/ForgetPassword/btnOK");
  AwaitScreen(enum_ui_type::VaultUI);
  EXPECT_EQ(ServerVault().password, kResetPassword);
  Await("the vault's contents", [this] { return Text("VaultUI/TextIn") == Format("{0}", ServerVaultGold()); });
  ExpectBalancesAgree();

  const std::string log = LoggedText();
  EXPECT_NE(log.find("CLPFBankPasswordResetReq"), std::string::npos) << "the messages were logged, masked";
  for (const char* secret : {kFirstPassword, kChangedPassword, kResetPassword, kWrongPassword})
    EXPECT_EQ(log.find(secret), std::string::npos) << "the log holds a vault password";
}

TEST_F(Vault, OnlyTheLatestCheckNamesTheReceiver) {
  Server().Player().gold = kVaultGold;
  const sandbox::Account& first = Bystander(0);
  sandbox::Account& second = Bystander(1);
  ASSERT_NE(first.nickname, second.nickname);
  EnterWithPassword();
  Store(kGoldItem, 20'000);
  Tap("VaultUI/togSend");
  Pass(1);

  // Two checks in flight: the first one's answer comes first, and names someone the gold no longer goes to.
  Server().Hold<kxproto::CLPFPlayerNicknameQueryReq>();
  Type("VaultUI/SendID/InputField", Format("{0}", first.user_id));
  Tap("VaultUI/btnDetection");
  Pass(1);
  Type("VaultUI/SendID/InputField", Format("{0}", second.user_id));
  Tap("VaultUI/btnDetection");
  Pass(0.2);
  Server().Release<kxproto::CLPFPlayerNicknameQueryReq>();
  AwaitShown("VaultUI/NickName");
  Pass(1);
  EXPECT_EQ(Text("VaultUI/NickName"), "接收人昵称:" + LiteralText(second.nickname));
  Screenshot("VaultUI_latest_check");

  GiveTenThousand(second);
}

TEST_F(Vault, ARefusedOrLostMoveLeavesTheBalancesAsTheServerHasThem) {
  Server().Player().gold = kVaultGold;
  Server().Player().items[kSilverWarheadItem] = 5;
  EnterWithPassword();

  // Warheads: the kind is kept across pages.
  Tap("VaultUI/togSilver");
  Await("the warheads", [this] { return Text("VaultUI/TextOut") == "5"; });
  Store(kSilverWarheadItem, 3);
  EXPECT_EQ(ServerVault().items[kSilverWarheadItem], 3);
  ExpectBalancesAgree();

  Server().Refuse<kxproto::CLPFBankItemStoreReq>(2);
  Type("VaultUI/InputMain", "2");
  Pass(1);  // the last confirm locks the button a moment
  Tap("VaultUI/Main/btnOK");
  AwaitToast("携带的数量不足");
  EXPECT_EQ(Text("VaultUI/TextIn"), "5") << "the screen keeps what was typed";
  ExpectBalancesAgree();

  Server().Hold<kxproto::CLPFBankItemFetchReq>();
  Tap("VaultUI/togFetch");
  Pass(1);
  Type("VaultUI/InputMain", "3");
  Tap("VaultUI/Main/btnOK");
  Pass(0.2);
  Server().Drop();
  Pass(1);
  ExpectBalancesAgree();
  EXPECT_EQ(ServerVault().items[kSilverWarheadItem], 3);
}

// Each page of the amount starts afresh: its own caption and hint, nothing typed, the slider at its start and the
// counts as held; the field and the slider follow each other, and only a positive amount is sent.
TEST_F(Vault, EachAmountPageStartsAfreshAndTheFieldAndSliderFollowEachOther) {
  Server().Player().gold = kVaultGold;
  Server().Player().items[kSilverWarheadItem] = 5;
  EnterWithPassword();
  EXPECT_EQ(Text("VaultUI/TextInputMain"), "存入数量：");
  EXPECT_EQ(Placeholder(), "请输入需要存入的数量...");
  EXPECT_FALSE(Shown("VaultUI/SendID"));

  // Too much loses its last digit, the others kept in their order; the slider stands at the share typed.
  Type("VaultUI/InputMain", "123456");
  EXPECT_EQ(Text("VaultUI/InputMain"), "12345");
  EXPECT_EQ(Text("VaultUI/TextIn"), "12345");
  EXPECT_EQ(Text("VaultUI/TextOut"), "37655");
  EXPECT_NEAR(AmountSlider().GetValue(), 12'345.0 / kVaultGold, 1e-4);

  // The slider stays where it is put; the field shows its whole percents, and nothing at its start.
  AmountSlider().SetValue(0.255f);
  EXPECT_FLOAT_EQ(AmountSlider().GetValue(), 0.255f);
  EXPECT_EQ(Text("VaultUI/InputMain"), "12500");
  EXPECT_EQ(Text("VaultUI/TextOut"), "37500");
  AmountSlider().SetValue(0);
  EXPECT_EQ(Text("VaultUI/InputMain"), "");
  EXPECT_EQ(Text("VaultUI/TextIn"), "0");
  // A field typed after the slider still moves it.
  Type("VaultUI/InputMain", "25000");
  EXPECT_FLOAT_EQ(AmountSlider().GetValue(), 0.5f);

  struct Page {
    const char* tab;
    const char* caption;
    const char* placeholder;
  };
  for (const Page& page : {Page{"VaultUI/togFetch", "取出数量：", "请输入需要取出的数量..."},
                           Page{"VaultUI/togSend", "赠送数量：", "请输入需要赠送的数量..."},
                           Page{"VaultUI/togStore", "存入数量：", "请输入需要存入的数量..."}}) {
    SCOPED_TRACE(page.tab);
    Tap(page.tab);
    Pass(0.5);
    EXPECT_EQ(Text("VaultUI/TextInputMain"), page.caption);
    EXPECT_EQ(Placeholder(), page.placeholder);
    EXPECT_EQ(Text("VaultUI/InputMain"), "");
    EXPECT_EQ(AmountSlider().GetValue(), 0);
    EXPECT_EQ(Text("VaultUI/TextIn"), "0");
    EXPECT_EQ(Text("VaultUI/TextOut"), "50000");
    Type("VaultUI/InputMain", "100");
  }

  // The log and the password pages hide the amount, which comes back with its page.
  Tap("VaultUI/togLog");
  Pass(0.5);
  EXPECT_FALSE(Shown("VaultUI/Main"));
  Tap("VaultUI/togStore");
  Pass(0.5);
  EXPECT_TRUE(Shown("VaultUI/Main"));

  // Nothing typed sends nothing; a fifth of five warheads is one, and one is sent.
  Tap("VaultUI/Main/btnOK");
  Pass(1);
  EXPECT_TRUE(Server().Received<kxproto::CLPFBankItemStoreReq>().empty());
  Tap("VaultUI/togSilver");
  Await("the warheads", [this] { return Text("VaultUI/TextOut") == "5"; });
  AmountSlider().SetValue(0.2f);
  EXPECT_EQ(Text("VaultUI/InputMain"), "1");
  Tap("VaultUI/Main/btnOK");
  Await("the store", [this] { return ServerVault().items[kSilverWarheadItem] == 1; });
  ASSERT_EQ(Server().Received<kxproto::CLPFBankItemStoreReq>().size(), 1u);
  EXPECT_EQ(Server().Received<kxproto::CLPFBankItemStoreReq>()[0].item.item_count, 1);
  // Back to the gold by its own tab.
  Tap("VaultUI/togGold");
  Await("the gold", [this] { return Text("VaultUI/TextOut") == "50000"; });
  ExpectBalancesAgree();
}

// A check is for the receiver as the page shows him: leaving the page, or any edit while the answer is out, even back
// to the same id, needs a new one; after a gift the page is cleared for the next.
TEST_F(Vault, AReceiverIsCheckedAgainAfterTheGiftsPageIsLeftOrItsIdEdited) {
  Server().Player().gold = kVaultGold;
  sandbox::Account& receiver = Bystander(0);
  const std::string id = Format("{0}", receiver.user_id);
  EnterWithPassword();
  Store(kGoldItem, 30'000);
  Tap("VaultUI/togSend");
  Pass(1);
  Type("VaultUI/SendID/InputField", id);
  Tap("VaultUI/btnDetection");
  AwaitShown("VaultUI/NickName");

  Tap("VaultUI/togLog");
  Pass(1);
  Tap("VaultUI/togSend");
  Pass(1);
  EXPECT_FALSE(Shown("VaultUI/NickName"));
  Type("VaultUI/InputMain", "10000");
  Tap("VaultUI/Main/btnOK");
  AwaitToast("请先检测用户");

  Server().Hold<kxproto::CLPFPlayerNicknameQueryReq>();
  Tap("VaultUI/btnDetection");
  Pass(0.2);
  Type("VaultUI/SendID/InputField", Format("{0}", Bystander(1).user_id));
  Type("VaultUI/SendID/InputField", id);
  Server().Release<kxproto::CLPFPlayerNicknameQueryReq>();
  Pass(1);
  EXPECT_FALSE(Shown("VaultUI/NickName"));

  Tap("VaultUI/btnDetection");
  AwaitShown("VaultUI/NickName");
  GiveTenThousand(receiver);
  Await("the page cleared", [this] { return Text("VaultUI/InputMain").empty(); });
  EXPECT_EQ(Text("VaultUI/TextIn"), "20000");
  EXPECT_EQ(Text("VaultUI/TextOut"), "20000");
}

// The log tells each movement's time to the second, in local time.
TEST_F(Vault, TheLogTellsEachMovementsTimeToTheSecond) {
  struct Entry {
    DateTime when;
    std::string shown;
  };
  const Entry entries[] = {{DateTime(2024, 12, 31, 23, 59, 59, DateTimeKind::Local), "12/31 23:59:59"},
                           {DateTime(2024, 5, 6, 0, 5, 9, DateTimeKind::Local), "05/06 00:05:09"}};
  for (const Entry& entry : entries) {
    ServerVault().log.push_back(
        {.log_type = VaultFeature::kStored,
         .item = {.item_id = kGoldItem.id, .item_sub_id = kGoldItem.sub_id, .item_count = 100},
         .timestamp = static_cast<uint32_t>(time_helper::ConvertDateTimeToTimestamp(entry.when) / 1000)});
  }
  EnterWithPassword();
  Tap("VaultUI/togLog");
  AwaitShown("VaultUI/row2");
  for (size_t i = 0; i < std::size(entries); ++i) {
    const std::string row = Text(Format("VaultUI/row{0}/Text", i + 1));
    EXPECT_TRUE(row.starts_with(entries[i].shown + " ")) << row;
  }
}

TEST_F(Vault, TheLargestBalancesStayOnTheirPlates) {
  Server().Player().gold = kHoard;
  ServerVault().items[kGoldItem] = kHoard;
  EnterWithPassword();
  Await("the vault's balance", [this] { return Text("VaultUI/TextIn") == Format("{0}", kHoard); });
  Screenshot("VaultUI_hoard");
  // Nineteen digits at full size would run off the vault's plate into the caption beside it.
  EXPECT_FALSE(WorldRect(Find("VaultUI/TextIn")).Overlaps(WorldRect(Find("VaultUI/CaptionOut"))));
}

}  // namespace
}  // namespace coral::test
