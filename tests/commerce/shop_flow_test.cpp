// The shop by real taps: offers bought with game currencies, and recharges through each kind of pay method.
#include <array>
#include <string>

#include "base/format.h"
#include "commerce/recharge_ui.h"
#include "content/tables/progress_tables.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "framework/core/message_center.h"
#include "framework/core/ui_types/award_ui.h"
#include "framework/core/ui_types/exchange_record_ui.h"
#include "framework/core/ui_types/knapsack_ui.h"
#include "framework/core/ui_types/message_box_ui.h"
#include "framework/core/ui_types/pay_agent_ui.h"
#include "framework/core/ui_types/pay_qr_code_ui.h"
#include "framework/core/ui_types/pay_ui.h"
#include "framework/core/ui_types/recharge_ui.h"
#include "framework/core/ui_types/vip_privilege_ui.h"
#include "framework/ui/player_events.h"
#include "net/protocol/platform/shop.h"
#include "sandbox/features/shop.h"
#include "tests/commerce/commerce_flow.h"
#include "tests/harness/flow/recording_phone.h"

namespace coral::test {
namespace {

// Plays the shop from end to end: a test prepares the player on the sandbox server, signs in,
// opens a tab, taps cells and buttons by their visible text, and then compares the screen with
// what the server holds and received. Purchases with game currency end in a request, a reward
// popup and new balances, or in a message box when something is short. Recharges go on through the
// pay chooser to a phone hand-off, a web page, a code or an agent, with the reward arriving later.
// Server values are set before SignIn, so that the client starts from them.
constexpr int32_t kPropTab = 3;
constexpr int32_t kDiamondTab = 2;

// Adds one way to open the shop, used after SignIn, that returns once the tab's cells are there to
// be tapped.
class Shop : public CommerceFlow {
 protected:
  // By the lobby's buttons where it has one for the tab.
  void OpenShop(int32_t tab) {
    if (tab == 1 || tab == kDiamondTab) {
      Tap(tab == 1 ? "CoinShowButton" : "DiamondShowButton");
      AwaitScreen(enum_ui_type::RechargeUI);
    } else {
      // Tabs without a lobby button are opened directly, with the number as the screen's argument.
      Open(enum_ui_type::RechargeUI, {tab});
    }
    // The open screen may still be without cells, and a search for one would then come too early.
    Await("the shop's cells", [&] { return Find("RechargeUI/Content").ChildCount() > 0; });
    Step();
  }
};

// What a cell of the shop shows, as one line: its goods, its picture, each price shown with its currency's picture,
// its daily limit, its VIP limit and its first purchase's doubling, "-" for each part hidden.
std::string CellShows(const Node& cell) {
  // Keeps what follows the last slash. A path without a slash stays whole, because npos + 1 wraps
  // round to 0.
  const auto picture = [](const Node& node) {
    const std::string path = node.Require<ui::Image>().Picture();
    return path.substr(path.find_last_of('/') + 1);
  };
  const auto text = [](const Node& node) { return node.Require<ui::Label>().Text(); };
  // Looks at the part's own active flag, so a hidden part gives "-" whatever text its label still
  // holds.
  const auto shown = [&](std::string_view part, std::string_view label) {
    return cell.Child(part).ActiveSelf() ? text(cell.Child(part).Child(label)) : std::string("-");
  };
  std::string line = text(cell.Child("txtItemCount")) + " " + picture(cell.Child("imgIcon")) + " [";
  const Node& blocks = cell.Child("imgPay");
  for (int i = 0; i < blocks.ChildCount(); ++i) {
    const Node& block = blocks.ChildAt(i);
    // Child 0 is the currency's picture and child 1 the price, so the order of a block's children
    // matters here. One price of 18 diamonds beside a hidden second block reads
    // "18@Ico_Common_Diamond_00 -".
    line += block.ActiveSelf() ? text(block.ChildAt(1)) + "@" + picture(block.ChildAt(0)) : "-";
    line += i + 1 < blocks.ChildCount() ? " " : "";
  }
  return line + "] " + shown("DailyLimit", "TxtDailyLimit") + " " + shown("VipLimit", "TxtVipLimit") + " " +
         shown("SendCount", "txtSendCount");
}

// Each cell shows its own goods, picture, prices with their currencies, limits and doubling, on every tab.
TEST_F(Shop, EachCellShowsItsGoodsPricesAndLimits) {
  const struct {
    int32_t tab;
    std::string_view goods;
    std::string_view shows;
  } cases[] = {
      {1, "金币 x6万", "金币 x6万 Ico_Shop_Gold_00 [6@Ico_Common_RMB_00 -] - - 首充翻倍"},
      {1, "金币 x10万", "金币 x10万 Ico_Shop_Gold_00 [1@Ico_Bomb_L_01 -] 上限:  0/5 - -"},
      {kPropTab, "锁定 x10", "锁定 x10 Ico_Skill_Lock [18@Ico_Common_Diamond_00 -] - - -"},
      {kPropTab, "蓝海石 x10",
       "蓝海石 x10 Ico_Stone_Blue [10@Ico_Common_Diamond_00 5000@Ico_Common_Gold_00] 上限:  0/10 - -"},
      {kPropTab, "水晶精华 x20", "水晶精华 x20 Ico_Stone_Crystal [60@Ico_Common_Diamond_00 -] 上限:  0/5 1 -"},
      {4, "运动手表 x1",
       "运动手表 x1 Ico_Goods_Watch [3000@Ico_Common_Ticket_00 200@Ico_Common_Integral_01] 上限:  0/1 2 -"},
  };
  // One sign-in serves the whole table, as the rows only look and buy nothing.
  SignIn();
  for (const auto& [tab, goods, shows] : cases) {
    SCOPED_TRACE(goods);
    Open(enum_ui_type::RechargeUI, {tab});
    Await("the shop's cells", [&] { return Find("RechargeUI/Content").ChildCount() > 0; });
    Step();
    EXPECT_EQ(CellShows(CellWith("RechargeUI/Content", "txtItemCount", goods)), shows);
    // Closed after each row so that the next wait sees the cells of its own tab and not those left
    // from this one.
    UI().CloseUI(enum_ui_type::RechargeUI);
    Await("the shop to close", [&] { return !IsOpen(enum_ui_type::RechargeUI); });
  }
}

TEST_F(Shop, BuyingWithDiamondsTakesThemAndGivesTheGoods) {
  Server().Player().diamonds = 100;
  SignIn();
  // Taken before the purchase, so the check is on the ten added and does not depend on what the
  // player starts with.
  const int64_t locks_before = Server().Player().Count({1, 1});
  OpenShop(kPropTab);
  EXPECT_EQ(Text("RechargeUI/DiamondShowText"), "100");
  Screenshot("commerce_shop_props");

  Tap(CellWith("RechargeUI/Content", "txtItemCount", "锁定 x10"));  // 18 diamonds
  // The reward popup marks the purchase as done; the server's balances are read only after it.
  AwaitScreen(enum_ui_type::AwardUI);
  // 100 less the price of 18.
  EXPECT_EQ(Server().Player().diamonds, 82);
  EXPECT_EQ(Server().Player().Count({1, 1}), locks_before + 10);
  ExpectBalancesAgree();
  // The label has to be redrawn as well, not just the client's stored balance.
  EXPECT_EQ(Text("RechargeUI/DiamondShowText"), "82");
  // An ASSERT, since the next line reads the first element and an empty list has none.
  ASSERT_EQ(Server().Received<kxproto::CLPFShopBuyReq>().size(), 1u);
  EXPECT_EQ(Server().Received<kxproto::CLPFShopBuyReq>()[0].shop_id, 301);
}

TEST_F(Shop, TheRulesOfIntegralStandOverTheShopUntilClosed) {
  SignIn();
  OpenShop(1);
  // The rules open as a panel inside the shop, not as a screen of their own, so the test looks for
  // a shown node after half a second instead of awaiting a screen.
  Tap("RechargeUI/IntegralShowButton");
  Pass(0.5);
  EXPECT_TRUE(Shown("RechargeUI/ExplainUI"));
  EXPECT_FALSE(Text("RechargeUI/TipsContent").empty());
  Screenshot("RechargeUI_rules");
  // The dimmed shop takes no tap while the rules are up.
  EXPECT_FALSE(CanTap(Find("RechargeUI/togDiamond")));
  Tap("RechargeUI/btnTipsClose");
  EXPECT_FALSE(Shown("RechargeUI/ExplainUI"));
  // The same toggle that took no tap under the panel works again, which shows that closing gives
  // back the input and not just the view.
  Tap("RechargeUI/togDiamond");
  Await("the diamond tab",
        [] { return UI().GetUI<RechargeUI>(enum_ui_type::RechargeUI)->CurrentPage() == kDiamondTab; });
}

// Each rules button shows its own four lines, numbered; the close button takes them away.
TEST_F(Shop, EachRulesButtonShowsItsOwnFourLines) {
  SignIn();
  OpenShop(1);
  // The tickets come first and the integral second in the same panel, so text left over from the
  // first button would be caught below.
  Tap("RechargeUI/TicketShowButton");
  Pass(0.5);
  EXPECT_TRUE(Shown("RechargeUI/ExplainUI"));
  EXPECT_EQ(Text("RechargeUI/TipsContent"),
            "1．奖券来自比赛排名、奖金池抽奖和任务奖励。\n2．奖券可在商城兑换话费和实物。\n"
            "3．兑换实物时请填写正确的姓名、电话和地址。\n4．发货进度可在兑换记录中查看。\n");
  Tap("RechargeUI/btnTipsClose");
  EXPECT_FALSE(Shown("RechargeUI/ExplainUI"));
  Tap("RechargeUI/IntegralShowButton");
  Pass(0.5);
  const std::string integral = Text("RechargeUI/TipsContent");
  EXPECT_TRUE(integral.starts_with("1．")) << integral;
  EXPECT_NE(integral.find("\n4．"), std::string::npos) << integral;
  EXPECT_EQ(integral.find("\n5．"), std::string::npos) << integral;
  // A phrase from the tickets' first line; finding it would mean that the panel kept its old text.
  EXPECT_EQ(integral.find("奖券来自"), std::string::npos) << integral;
}

// The VIP bar over the shop: the level, the next one and what it still needs, drawn again when the level moves; at the
// top level there is no next.
TEST_F(Shop, TheVipBarShowsTheNextLevelAndWhatItNeeds) {
  Server().Player().vip_level = 0;
  Server().Player().vip_exp = 0;
  SignIn();
  OpenShop(1);
  EXPECT_TRUE(Shown("RechargeUI/underLevel"));
  EXPECT_EQ(Text("RechargeUI/txtCurrentLevel"), "0");
  EXPECT_TRUE(Shown("RechargeUI/NextVipArea"));
  EXPECT_EQ(Text("RechargeUI/txtNextLevel"), "1");
  // At level 0 with no experience, this is the whole need of level 1.
  EXPECT_EQ(Text("RechargeUI/PriceFont"), "￥6");
  EXPECT_FLOAT_EQ(Find("RechargeUI/imgFill").Require<ui::Image>().FillAmount(), 0);
  // Opening the tab must not have logged that it lacks offers.
  EXPECT_EQ(LoggedText().find("has no offers"), std::string::npos);

  // This is the client's own player, not the server's. Both the stored values and the message
  // carry the new level, and the labels are read right after Send with no wait, so the bar has to
  // redraw while the message is handled.
  Player().vip_level = 1;
  Player().vip_level_exp = 26;
  Bus().Send(VipLevelChanged{.VIPLevel = 1, .VIPLevelExp = 26, .VIPLevelChange = true});
  EXPECT_EQ(Text("RechargeUI/txtCurrentLevel"), "1");
  EXPECT_EQ(Text("RechargeUI/txtNextLevel"), "2");
  EXPECT_EQ(Text("RechargeUI/PriceFont"), "￥24");
  // 26 gained and 24 still missing make a need of 50, and 26 / 50 is 0.52.
  EXPECT_FLOAT_EQ(Find("RechargeUI/imgFill").Require<ui::Image>().FillAmount(), 0.52f);

  // Taken from the last row of the table, so the test still holds when levels are added.
  const int32_t top = TVIPHelper::LastRow()->Level;
  Player().vip_level = top;
  Bus().Send(VipLevelChanged{.VIPLevel = top, .VIPLevelExp = 0, .VIPLevelChange = true});
  EXPECT_EQ(Text("RechargeUI/txtCurrentLevel"), Format("{0}", top));
  EXPECT_FALSE(Shown("RechargeUI/underLevel"));
  // The next level's area has to go, because no row follows to fill it.
  EXPECT_FALSE(Shown("RechargeUI/NextVipArea"));
}

// The shop's buttons to the VIP privileges, the bag (in place of the shop) and the record of exchanges; the last tab
// opened by its number is the one lit.
TEST_F(Shop, ItsButtonsOpenThePrivilegesTheBagAndTheRecord) {
  SignIn();
  Open(enum_ui_type::RechargeUI, {4});
  // Opening by number must light the matching toggle too, not just fill the cells.
  EXPECT_TRUE(IsOn("RechargeUI/togGoods"));
  Tap("RechargeUI/togGold");
  Await("the gold tab", [] { return UI().GetUI<RechargeUI>(enum_ui_type::RechargeUI)->CurrentPage() == 1; });
  Tap("RechargeUI/btnCheck");
  AwaitScreen(enum_ui_type::VIPPrivilegeUI);
  // The privileges and the record are closed from here, with a second to pass before the next
  // button of the shop is tapped.
  UI().CloseUI(enum_ui_type::VIPPrivilegeUI);
  Pass(1);
  Tap("RechargeUI/ExchangeRecord");
  AwaitScreen(enum_ui_type::ExchangeRecordUI);
  UI().CloseUI(enum_ui_type::ExchangeRecordUI);
  Pass(1);
  // Last of the three, because the bag replaces the shop and its buttons are gone afterwards.
  Tap("RechargeUI/BtnKnapsack");
  AwaitScreen(enum_ui_type::KnapsackUI);
  Await("the shop to close", [this] { return !IsOpen(enum_ui_type::RechargeUI); });
}

TEST_F(Shop, TooLittleGoldLeadsToTheGoldTab) {
  // Less than the summon offer costs, so the tap ends in the message box and not in a purchase.
  Server().Player().gold = 100;
  SignIn();
  OpenShop(kPropTab);
  Tap(CellWith("RechargeUI/Content", "txtItemCount", "召唤 x10"));
  AwaitScreen(enum_ui_type::MessageBoxUI);
  EXPECT_EQ(Text("MessageBoxUI/txtContent"), "金币不足，是否前往购买?");
  Tap("MessageBoxUI/btnOK");
  // The OK button moves the open shop to another page; it does not open a second one.
  Await("the gold tab", [] { return UI().GetUI<RechargeUI>(enum_ui_type::RechargeUI)->CurrentPage() == 1; });
  EXPECT_TRUE(IsOn("RechargeUI/togGold"));
  // The old tab's toggle must go out as the new one lights.
  EXPECT_FALSE(IsOn("RechargeUI/togProp"));
}

TEST_F(Shop, TooFewDiamondsLeadToTheDiamondTabAndSendNothing) {
  // The offer costs 18, so 5 is short by 13.
  Server().Player().diamonds = 5;
  SignIn();
  OpenShop(kPropTab);
  Tap(CellWith("RechargeUI/Content", "txtItemCount", "锁定 x10"));
  AwaitScreen(enum_ui_type::MessageBoxUI);
  EXPECT_EQ(Text("MessageBoxUI/txtContent"), "钻石不足，是否前往充值?");
  // The box closes by itself after this count, so the OK tap has to come while it is still up.
  EXPECT_EQ(Text("MessageBoxUI/txtCountdown"), "(10秒过后自动关闭)");
  Tap("MessageBoxUI/btnOK");
  Await("the diamond tab",
        [] { return UI().GetUI<RechargeUI>(enum_ui_type::RechargeUI)->CurrentPage() == kDiamondTab; });
  EXPECT_TRUE(IsOn("RechargeUI/togDiamond"));
  // The shortage is found on the client, before anything goes to the server.
  EXPECT_TRUE(Server().Received<kxproto::CLPFShopBuyReq>().empty());
  ExpectBalancesAgree();
}

TEST_F(Shop, ARefusedOrLostPurchaseChangesNoBalance) {
  Server().Player().diamonds = 100;
  SignIn();
  OpenShop(kPropTab);
  // Diamonds are enough here, so the client's own check passes and the refusal comes from the
  // server; code 3 has to turn into the toast about the daily limit.
  Server().Refuse<kxproto::CLPFShopBuyReq>(3);
  Tap(CellWith("RechargeUI/Content", "txtItemCount", "锁定 x10"));
  Await("the refusal", [this] { return Shown("popupTipsUI(Clone)/TipsFont"); });
  EXPECT_EQ(Text("popupTipsUI(Clone)/TipsFont"), "今日购买次数已达上限");
  EXPECT_FALSE(IsOpen(enum_ui_type::AwardUI));
  // Nothing may be taken in advance: a client that paid before the answer would now differ from
  // the server.
  ExpectBalancesAgree();

  // The connection drops while the purchase waits: the server never handles it, and the client keeps its balances.
  Server().Hold<kxproto::CLPFShopBuyReq>();
  Pass(1);
  Tap(CellWith("RechargeUI/Content", "txtItemCount", "锁定 x10"));
  Server().Drop();
  Pass(1);
  // Neither the refused purchase nor the lost one cost anything.
  EXPECT_EQ(Server().Player().diamonds, 100);
  ExpectBalancesAgree();
}

TEST_F(Shop, ARechargeByAnAppHandOffPaysTheGoodsAMomentLater) {
  for (const auto& [method, hand_off] : std::array<std::pair<const char*, const char*>, 2>{
           {{"微信支付", "Phone hand-off: WechatPay"}, {"支付宝", "Phone hand-off: AliPay"}}}) {
    SCOPED_TRACE(method);
    // Signs in on the first round only. Both rounds share one player, which is why the second
    // purchase of the same offer is no longer a first one.
    if (std::string_view(method) == "微信支付") SignIn();
    // Read anew each round, since the first recharge has already raised it.
    const int64_t gold_before = Server().Player().gold;
    if (!IsOpen(enum_ui_type::RechargeUI)) OpenShop(1);
    Tap(CellWith("RechargeUI/Content", "txtItemCount", "金币 x6万"));  // 6 yuan
    AwaitScreen(enum_ui_type::PayUI);
    EXPECT_EQ(Text("PayUI/MoneyFont"), "￥6");
    EXPECT_EQ(Text("PayUI/GoodsFont"), "6万 金币");
    Tap(CellWith("PayUI/Content", "PayName", method));
    // The search covers the whole log, so each method needs a line of its own; a shared phrase
    // would let the second round pass on the first one's line.
    Await("the hand-off", [&, hand_off = hand_off] { return LoggedText().find(hand_off) != std::string::npos; });
    // The chooser closes at the hand-off, before the reward comes.
    EXPECT_FALSE(UI().FindUIByUIType(enum_ui_type::PayUI));
    AwaitScreen(enum_ui_type::AwardUI);
    // The first purchase counts double.
    const bool first = std::string_view(method) == "微信支付";
    // 60,000 gold for 6 yuan, doubled to 120,000 the first time and plain the second.
    EXPECT_EQ(Server().Player().gold, gold_before + (first ? 120'000 : 60'000));
    ExpectBalancesAgree();
    Tap("AwardUI/btnRelease");
    // The popup has to be gone before the next round, or that round's wait for a reward would be
    // met by this one.
    Await("the reward popup to close", [] { return !UI().FindUIByUIType(enum_ui_type::AwardUI); });
    Pass(1);
  }
  // Collected over both rounds, in the order of the taps: WeChat Pay first, then Alipay.
  const auto recharges = Server().Received<kxproto::CLPFRechargeReq>();
  ASSERT_EQ(recharges.size(), 2u);
  EXPECT_EQ(recharges[0].content_id, 101);
  EXPECT_EQ(recharges[0].content_type, 1);
  // WeChat Pay goes out as mode 1 and Alipay as mode 2, for the same offer.
  EXPECT_EQ(recharges[0].pay_mode, 1);
  EXPECT_EQ(recharges[1].pay_mode, 2);
  // The phone keeps a list for each app, and one entry in each shows that no order went to the
  // wrong one.
  ASSERT_EQ(Phone().wechat_orders.size(), 1u);
  EXPECT_TRUE(Phone().wechat_orders[0].prepay_id.starts_with("wxCG"));
  ASSERT_EQ(Phone().alipay_strings.size(), 1u);
  EXPECT_TRUE(Phone().alipay_strings[0].starts_with("out_trade_no=CG"));
}

TEST_F(Shop, AWebRechargeOpensThePayPageAndPaysAMomentLater) {
  SignIn();
  const int64_t gold_before = Server().Player().gold;
  OpenShop(1);
  Pass(1);  // the opening animation
  // Two whole rows of offers, and every way to pay, show without scrolling.
  ExpectWhollyInside(Find("RechargeUI/Content"), Find("RechargeUI/scrollView"), 8);
  Tap(CellWith("RechargeUI/Content", "txtItemCount", "金币 x6万"));
  AwaitScreen(enum_ui_type::PayUI);
  Pass(1);
  // The chooser gets the same check as the offers, with six ways to pay.
  ExpectWhollyInside(Find("PayUI/Content"), Find("PayUI/Scroll View"), 6);
  Tap(CellWith("PayUI/Content", "PayName", "网页支付"));
  Await("the pay page", [this] { return !Phone().opened_urls.empty(); });
  // The page must lie on the sandbox server itself, under an order number that starts with CG.
  EXPECT_TRUE(Phone().opened_urls[0].starts_with(Server().LinkOrigin() + "/pay/CG")) << Phone().opened_urls[0];
  // Opening the page must not also hand an order to the WeChat app.
  EXPECT_TRUE(Phone().wechat_orders.empty());
  AwaitScreen(enum_ui_type::AwardUI);
  EXPECT_EQ(Server().Player().gold, gold_before + 120'000);  // the first purchase counts double
  ExpectBalancesAgree();
  ASSERT_EQ(Server().Received<kxproto::CLPFRechargeReq>().size(), 1u);
  // The web page has its own pay mode, 5, although the reward comes in the same way as with the
  // apps.
  EXPECT_EQ(Server().Received<kxproto::CLPFRechargeReq>()[0].pay_mode, 5);
}

// The pay chooser names the goods to their tenth of ten thousands.
TEST_F(Shop, ThePayChooserNamesTheGoodsToTheirFraction) {
  SignIn();
  OpenShop(1);
  Tap(CellWith("RechargeUI/Content", "txtItemCount", "金币 x31.5万"));
  AwaitScreen(enum_ui_type::PayUI);
  // Rounding to whole ten thousands would name 31 or 32 here and no longer match the cell that was
  // tapped.
  EXPECT_EQ(Text("PayUI/GoodsFont"), "31.5万 金币");
}

TEST_F(Shop, AQrCodeRechargeShowsACodeThatScansToThePayAddress) {
  SignIn();
  const int64_t gold_before = Server().Player().gold;
  OpenShop(1);
  Tap(CellWith("RechargeUI/Content", "txtItemCount", "金币 x12万"));
  AwaitScreen(enum_ui_type::PayUI);
  Tap(CellWith("PayUI/Content", "PayName", "支付宝扫码"));
  AwaitScreen(enum_ui_type::PayQRCodeUI);
  // The amount and both texts depend on the chosen method and offer, so they are checked before
  // the code itself.
  EXPECT_EQ(Text("PayQRCodeUI/MoneyFont"), "￥12");
  EXPECT_EQ(Text("PayQRCodeUI/TitleFont"), "支付宝扫码支付");
  EXPECT_EQ(Text("PayQRCodeUI/TipsFont"), "打开支付宝扫一扫付款");
  // The code is read back from a screenshot, so it has to be drawn well enough to scan and not
  // merely hold the right address.
  const std::string address = Decoded(Screenshot("commerce_pay_qr_code"));
  EXPECT_TRUE(address.starts_with(Server().LinkOrigin() + "/pay/CG")) << address;

  // Nothing more is tapped after the scan; the payment reaches the shop while the code is still
  // the last thing opened.
  AwaitScreen(enum_ui_type::AwardUI);
  // 120,000 gold, doubled as this offer's first purchase.
  EXPECT_EQ(Server().Player().gold, gold_before + 240'000);
  ExpectBalancesAgree();
}

TEST_F(Shop, AnAgentRechargeShowsTheOrderAndTheServiceAccountToCopy) {
  SignIn();
  OpenShop(1);
  Tap(CellWith("RechargeUI/Content", "txtItemCount", "金币 x6万"));
  AwaitScreen(enum_ui_type::PayUI);
  Tap(CellWith("PayUI/Content", "PayName", "代理充值"));
  AwaitScreen(enum_ui_type::PayAgentUI);
  // The order number changes from order to order, so only its label and the CG prefix are
  // compared, with the tags matched letter for letter.
  EXPECT_TRUE(Text("PayAgentUI/TextOrderNumber").starts_with("<color=#c1c1c1>订单编号：</Color>CG"));
  EXPECT_EQ(Text("PayAgentUI/TextWeChat"), "<color=#c1c1c1>客服微信：</Color>coral_kefu_01");
  // Copying only shows a toast and does not end the order.
  Tap("PayAgentUI/CopyWeChat");
  Await("the toast", [this] { return Shown("popupTipsUI(Clone)/TipsFont"); });
  EXPECT_EQ(Text("popupTipsUI(Clone)/TipsFont"), "客服微信复制成功");
  // The reward still arrives after the copy, with no further step from the player.
  AwaitScreen(enum_ui_type::AwardUI);
  ExpectBalancesAgree();
}

}  // namespace
}  // namespace coral::test
