// Real goods by real taps: the details, the order form with its checks and its limits, and the record of orders.
#include <string>

#include "commerce/exchange_fill_order_ui.h"
#include "content/tables/shop_tables.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/selectable.h"
#include "framework/core/time_helper.h"
#include "framework/core/ui_types/exchange_fill_order_ui.h"
#include "framework/core/ui_types/exchange_prop_details_ui.h"
#include "framework/core/ui_types/exchange_record_ui.h"
#include "framework/core/ui_types/recharge_ui.h"
#include "net/protocol/platform/real_goods.h"
#include "sandbox/features/real_goods.h"
#include "tests/commerce/commerce_flow.h"

namespace coral::test {
namespace {

// Passed as the argument when RechargeUI is opened, so the shop's cells are those of the goods
// that these tests tap.
constexpr int32_t kGoodsTab = 4;
// These four paths name rows of the form, not the input fields in them. Go through Field to reach
// the text, since the field is the second child of its row.
constexpr char kName[] = "ExchangeFillOrderUI/FillIn/Name";
constexpr char kPhone[] = "ExchangeFillOrderUI/FillIn/Phone";
constexpr char kPhoneAgain[] = "ExchangeFillOrderUI/FillIn/PhoneAgain";
constexpr char kAddress[] = "ExchangeFillOrderUI/FillIn/Address";

// Carries a test from the shop to the order form by the taps a player would make. A test sets up
// the server's player or its answers first, then signs in, then opens the screens; Fill and Field
// work only once the form is open.
class RealGoods : public CommerceFlow {
 protected:
  // The field of a row of the form.
  Node& Field(const char* row) { return Find(row).ChildAt(1); }
  // A fill replaces the whole text of the field. Tests fill the same row several times and expect
  // only the last text to be sent.
  void Fill(const char* row, std::string_view text) {
    // An input method cannot type nothing: a field is emptied as the player's delete key would.
    if (text.empty()) return Field(row).Require<ui::InputField>().SetText("");
    Type(Field(row).Path(), text);
  }

  // The list's own note: an empty string while the record is awaited or has rows, and "暂无记录" once
  // the server has answered with none.
  std::string RecordNote() const { return Find("ExchangeRecordUI/scrollView").Require<ui::ScrollView>().ShownNote(); }

  // Takes the goods by the text of the cell, count included, such as "10元话费 x1", and leaves the
  // form open. The player must be signed in, and the goods must have a single price, because every
  // cost row after the first is expected to be hidden.
  void OpenForm(std::string_view goods) {
    Open(enum_ui_type::RechargeUI, {kGoodsTab});
    // A cell can be looked up by its text only once the list has children, so this wait comes
    // before CellWith.
    Await("the shop's cells", [&] { return Find("RechargeUI/Content").ChildCount() > 0; });
    Step();
    Tap(CellWith("RechargeUI/Content", "txtItemCount", goods));
    AwaitScreen(enum_ui_type::ExchangePropDetailsUI);
    // Goods of a single price show that price's row alone.
    const Node& costs = Find("ExchangePropDetailsUI/Condition");
    EXPECT_TRUE(costs.ChildAt(0).ActiveSelf());
    for (int row = 1; row < costs.ChildCount(); ++row) EXPECT_FALSE(costs.ChildAt(row).ActiveSelf()) << row;
    Tap("ExchangePropDetailsUI/btnOK");
    AwaitScreen(enum_ui_type::ExchangeFillOrderUI);
    Pass(0.5);
  }
};

// Follows one purchase from end to end, and the order of the steps matters: the refused forms must
// leave no order behind, the single valid one must take the price, and the later screens must show
// its effects.
TEST_F(RealGoods, AnOrderIsCheckedSentAndRecorded) {
  // Enough of both for one cup, which costs 600 tickets and 500'000 integral.
  Server().Player().items[kTicketItem] = 1'000;
  Server().Player().integral = 1'000'000;
  SignIn();
  Open(enum_ui_type::RechargeUI, {kGoodsTab});
  Await("the shop's cells", [&] { return Find("RechargeUI/Content").ChildCount() > 0; });
  Step();
  // The cup has two prices, so OpenForm, which expects a single cost row, cannot be used here.
  Tap(CellWith("RechargeUI/Content", "txtItemCount", "保温水杯 x1"));
  AwaitScreen(enum_ui_type::ExchangePropDetailsUI);
  EXPECT_EQ(Text("ExchangePropDetailsUI/txtDesc"), "保温水杯");
  EXPECT_EQ(Find("ExchangePropDetailsUI/imgItemIcon").Require<ui::Image>().Picture(), "UI/Icon/Item/Ico_Goods_Cup");
  const Node& costs = Find("ExchangePropDetailsUI/Condition");
  EXPECT_EQ(costs.ChildAt(0).Child("txtCondition").Require<ui::Label>().Text(), "600");
  // Integral is shown in its own unit, as the shop's cell shows it: 500000 stored is 50.
  EXPECT_EQ(costs.ChildAt(1).Child("txtCondition").Require<ui::Label>().Text(), "50");
  Screenshot("commerce_real_goods_details");
  Tap("ExchangePropDetailsUI/btnOK");
  AwaitScreen(enum_ui_type::ExchangeFillOrderUI);
  Pass(0.5);
  // No order yet: the form starts empty.
  EXPECT_EQ(Text(Field(kName).Path()), "");

  // Each round breaks one rule and shows which check speaks first. With an empty phone and a
  // filled repeat the two also differ, yet the toast names the empty phone: the comparison comes
  // after both checks for emptiness.
  for (const auto& [name, phone, again, toast] :
       std::vector<std::tuple<std::string, std::string, std::string, std::string>>{
           {"", "13800000000", "13800000000", "姓名不能为空"},
           {"王小鱼", "", "13800000000", "手机号码不能为空"},
           {"王小鱼", "13800000000", "", "请再次确认手机号码"},
           {"王小鱼", "13800000000", "13800000001", "两次填写的号码不一致"}}) {
    SCOPED_TRACE(toast);
    // The form keeps its text after a refusal, so all three fields are written again in each
    // round.
    Fill(kName, name);
    Fill(kPhone, phone);
    Fill(kPhoneAgain, again);
    Tap("ExchangeFillOrderUI/btnOnlyOK");
    AwaitToast(toast);
    Pass(2.5);
  }
  // The four refusals were made by the form itself, without asking the server. This has to be
  // checked before the valid order below is sent.
  EXPECT_TRUE(Server().Received<kxproto::CLPFRealGoodsCreateOrderReq>().empty());

  // An empty address is sent empty.
  Fill(kPhoneAgain, "13800000000");
  // Name and phone still stand from the last round, so correcting the repeated phone alone has
  // made the order valid.
  Screenshot("commerce_real_goods_form");
  Tap("ExchangeFillOrderUI/btnOnlyOK");
  AwaitToast("兑换成功");
  // The form closes by itself after a successful order; the test does not close it.
  Await("the form to close", [this] { return !IsOpen(enum_ui_type::ExchangeFillOrderUI); });
  const auto orders = Server().Received<kxproto::CLPFRealGoodsCreateOrderReq>();
  // An ASSERT, because the lines below index the first order and must not run on an empty list.
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders[0].goods_id, 403);
  EXPECT_EQ(orders[0].real_name, "王小鱼");
  EXPECT_EQ(orders[0].address, "");
  // 1'000 - 600 = 400 tickets and 1'000'000 - 500'000 = 500'000 integral: both prices are taken,
  // not one or the other.
  EXPECT_EQ(Server().Player().Count(kTicketItem), 400);
  EXPECT_EQ(Server().Player().integral, 500'000);
  ExpectBalancesAgree();

  // Today's one is bought: the details left under the form offer no second, and lead to no form.
  Pass(1);
  // The details screen was open all along, so its button must have changed on the purchase itself
  // and not on being opened.
  EXPECT_FALSE(Find("ExchangePropDetailsUI/btnOK").Require<ui::Selectable>().Interactable());
  Screenshot("commerce_real_goods_details_bought");
  // A button that is not interactable still answers a tap, here with the reason. The 400 tickets
  // left would not pay for a second cup either, so it is the toast that shows the daily limit to
  // be what refuses.
  Tap("ExchangePropDetailsUI/btnOK");
  AwaitToast("今日购买次数已达上限");
  Pass(1);
  EXPECT_FALSE(IsOpen(enum_ui_type::ExchangeFillOrderUI));
  EXPECT_EQ(Server().Received<kxproto::CLPFRealGoodsCreateOrderReq>().size(), 1u);

  // Opened again, the details offer none from the start.
  UI().CloseUI(enum_ui_type::ExchangePropDetailsUI);
  Pass(1);
  // The same number as the goods_id of the order above: goods are ordered by the ShopId of their
  // row.
  const auto cup = TShopViewHelper::FirstWhere([](const TShopView& row) { return row.ShopId == 403; });
  ASSERT_TRUE(cup);
  // Opened directly with the shop row as its argument, without passing through a cell. The limit
  // must therefore be found by the details screen and not by the shop.
  Open(enum_ui_type::ExchangePropDetailsUI, {Value::Of(*cup)});
  AwaitScreen(enum_ui_type::ExchangePropDetailsUI);
  Step();
  EXPECT_FALSE(Find("ExchangePropDetailsUI/btnOK").Require<ui::Selectable>().Interactable());

  // The record: one unshipped order.
  UI().CloseUI(enum_ui_type::ExchangePropDetailsUI);
  Pass(1);
  Tap("RechargeUI/ExchangeRecord");
  AwaitScreen(enum_ui_type::ExchangeRecordUI);
  Await("the record", [this] { return Find("ExchangeRecordUI/Content").ChildCount() == 1; });
  Step();
  EXPECT_EQ(Text("ExchangeRecordUI/PropName"), "保温水杯");
  // The order was made while the test ran, so only the label and the start of the year are
  // compared. The exact format is checked with fixed times in the test of the record's rows.
  EXPECT_TRUE(Text("ExchangeRecordUI/Date").starts_with("兑换日期:20"));
  EXPECT_TRUE(Shown("ExchangeRecordUI/NoShipped"));
  EXPECT_FALSE(Shown("ExchangeRecordUI/Shipped"));
  EXPECT_EQ(RecordNote(), "");
  Screenshot("commerce_exchange_record");
}

// Only once the server has answered: a record still asked for is not called empty.
TEST_F(RealGoods, AnEmptyRecordSaysSo) {
  SignIn();
  Open(enum_ui_type::RechargeUI, {kGoodsTab});
  Await("the shop's cells", [&] { return Find("RechargeUI/Content").ChildCount() > 0; });
  Pass(1);
  // Must come before the tap, so that the request for the record is caught and stays unanswered.
  Server().Hold<kxproto::CLPFRealGoodsQueryExchangeLogReq>();
  Tap("RechargeUI/ExchangeRecord");
  AwaitScreen(enum_ui_type::ExchangeRecordUI);
  // Two seconds without an answer give a wrong "暂无记录" time to appear. Without this wait the check
  // below could pass merely by looking too early.
  Pass(2);
  EXPECT_EQ(RecordNote(), "");
  Server().Release<kxproto::CLPFRealGoodsQueryExchangeLogReq>();
  Pass(0.5);
  EXPECT_EQ(RecordNote(), "暂无记录");
  Screenshot("commerce_exchange_record_empty");
}

// Each row of the record shows its goods' picture and count from the real goods' shop, or the order's own name and no
// count for goods the shop no longer lists; the day of the order to the second; and whether it has been shipped.
TEST_F(RealGoods, EachRecordRowShowsItsGoodsItsDayAndWhetherItIsShipped) {
  // Seconds, as the log carries them; they are multiplied by 1'000 where the expected date is
  // formatted.
  constexpr uint32_t kOrdered = 1'767'225'600;
  // log_len has to match the number of entries. Only the first has a process_time, which is what
  // marks it as shipped. The second is ordered 3'661 seconds later, one hour, one minute and one
  // second, so each part of its time of day differs from the others'.
  kxproto::CLPFRealGoodsQueryExchangeLogAck log{
      .log_len = 3,
      .log_array = {{.goods_id = 401, .goods_name = "话费", .create_time = kOrdered, .process_time = kOrdered + 60},
                    {.goods_id = 403, .goods_name = "水杯", .create_time = kOrdered + 3'661},
                    {.goods_id = 999, .goods_name = "旧礼品", .create_time = kOrdered}}};
  Server().Answer<kxproto::CLPFRealGoodsQueryExchangeLogReq>(log);
  SignIn();
  Open(enum_ui_type::RechargeUI, {kGoodsTab});
  Await("the shop's cells", [&] { return Find("RechargeUI/Content").ChildCount() > 0; });
  Pass(1);
  Tap("RechargeUI/ExchangeRecord");
  AwaitScreen(enum_ui_type::ExchangeRecordUI);
  Await("the record", [this] { return Find("ExchangeRecordUI/Content").ChildCount() == 3; });
  Step();
  struct Row {
    std::string icon, count, name;
    uint32_t ordered;
    bool shipped;
  };
  // The names differ from the log's on purpose: the log says "话费" and the row must say "10元话费", so
  // the shop's name wins while the shop lists the goods. 999 is not listed and keeps "旧礼品". The
  // rows follow the order of the answer, not the times: the third order is older than the second.
  const Row rows[] = {{"UI/Icon/Item/Ico_Goods_Phone", "1", "10元话费", kOrdered, true},
                      {"UI/Icon/Item/Ico_Goods_Cup", "1", "保温水杯", kOrdered + 3'661, false},
                      {"", "", "旧礼品", kOrdered, false}};
  const Node& content = Find("ExchangeRecordUI/Content");
  for (int index = 0; index < 3; ++index) {
    SCOPED_TRACE(index);
    const Row& row = rows[index];
    const Node& shown = content.ChildAt(index);
    // An empty icon means that the picture is not checked for this row; its count is still
    // expected to be empty.
    if (!row.icon.empty()) {
      EXPECT_EQ(shown.Child("imgItemIcon").Require<ui::Image>().Picture(), row.icon);
    }
    EXPECT_EQ(shown.Child("txtNumber").Require<ui::Label>().Text(), row.count);
    EXPECT_EQ(shown.Child("PropName").Require<ui::Label>().Text(), row.name);
    // Widened before the multiplication, because 1'767'225'600 * 1'000 does not fit in 32 bits.
    EXPECT_EQ(shown.Child("Date").Require<ui::Label>().Text(),
              "兑换日期:" + time_helper::ConvertToFormat(uint64_t{row.ordered} * 1'000, "yyyy-MM-dd HH:mm:ss"));
    EXPECT_EQ(shown.Child("Shipped").ActiveSelf(), row.shipped);
    EXPECT_EQ(shown.Child("NoShipped").ActiveSelf(), !row.shipped);
  }
}

// The address kept with the server's player is what the form starts from. The test then overfills
// the fields and compares the order that arrives with the text that was on screen.
TEST_F(RealGoods, TheLastAddressFillsTheFormAndFieldsKeepWithinWhatTheOrderCarries) {
  Server().Player().items[kTicketItem] = 1'000;
  Server().Player().State<sandbox::RealGoodsFeature::Orders>().address = {
      .real_name = "李大海", .phone = "13900000000", .address = "海滨路1号"};
  SignIn();
  OpenForm("10元话费 x1");
  // The address comes with an answer after the form has opened. Once the name is there, the other
  // fields can be read without a wait of their own.
  Await("the last address", [this] { return Text(Field(kName).Path()) == "李大海"; });
  EXPECT_EQ(Text(Field(kPhone).Path()), "13900000000");
  // The repeated phone is never filled in for the player, or typing it again would confirm
  // nothing.
  EXPECT_EQ(Text(Field(kPhoneAgain).Path()), "");
  EXPECT_EQ(Text(Field(kAddress).Path()), "海滨路1号");

  // Longer texts than an order carries stop at its limits, and what is sent is what was shown.
  const std::string long_address(300, 'a');
  Fill(kAddress, long_address);
  // Each "a" is one byte, so the cut falls exactly on the limit and the sizes can be equal.
  EXPECT_EQ(Text(Field(kAddress).Path()).size(), static_cast<size_t>(ExchangeFillOrderUI::kAddressBytes));
  Fill(kName, std::string(40, 'b') + "王王王王王王王王王");  // 40 + 27 bytes
  // At most, not equal: "王" takes three bytes in UTF-8, so the limit may fall inside a character
  // and the field may end before it.
  EXPECT_LE(Text(Field(kName).Path()).size(), static_cast<size_t>(ExchangeFillOrderUI::kNameBytes));
  Fill(kPhoneAgain, "13900000000");
  // Read before the tap, because the form closes once the order succeeds.
  const std::string shown_name = Text(Field(kName).Path());
  Tap("ExchangeFillOrderUI/btnOnlyOK");
  AwaitToast("兑换成功");
  const auto orders = Server().Received<kxproto::CLPFRealGoodsCreateOrderReq>();
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders[0].real_name, shown_name);
  EXPECT_EQ(orders[0].address, std::string(ExchangeFillOrderUI::kAddressBytes, 'a'));
  ExpectBalancesAgree();
}

// A refused answer for the last address fills nothing, whatever it carries.
TEST_F(RealGoods, ARefusedLastAddressLeavesTheFormEmpty) {
  // The refusal carries a complete address, so only its errcode tells the form to leave the fields
  // alone.
  Server().Player().items[kTicketItem] = 1'000;
  Server().Answer<kxproto::CLPFRealGoodsQueryAddressReq>(
      {.errcode = 1, .real_name = "李大海", .phone = "13900000000", .address = "海滨路1号"});
  SignIn();
  OpenForm("10元话费 x1");
  // Empty fields prove something only after the question was asked and its answer had time to
  // arrive, hence this wait and the second that follows.
  Await("the address to be asked",
        [this] { return !Server().Received<kxproto::CLPFRealGoodsQueryAddressReq>().empty(); });
  Pass(1);
  for (const char* row : {kName, kPhone, kAddress}) EXPECT_EQ(Text(Field(row).Path()), "") << row;
}

// Two ways to fail in one form: the server refuses the first order, and the connection drops
// before the second is answered. Neither may cost anything.
TEST_F(RealGoods, ARefusedOrLostOrderKeepsTheFormAndTheBalances) {
  Server().Player().items[kTicketItem] = 1'000;
  SignIn();
  OpenForm("10元话费 x1");
  Fill(kName, "王小鱼");
  Fill(kPhone, "13800000000");
  Fill(kPhoneAgain, "13800000000");
  // The error code becomes the toast about the daily limit; the form stays open with its text, so
  // the second attempt needs no new typing.
  Server().Refuse<kxproto::CLPFRealGoodsCreateOrderReq>(3);
  Tap("ExchangeFillOrderUI/btnOnlyOK");
  AwaitToast("今日兑换次数已达上限");
  EXPECT_TRUE(IsOpen(enum_ui_type::ExchangeFillOrderUI));
  EXPECT_EQ(Text(Field(kName).Path()), "王小鱼");
  ExpectBalancesAgree();

  // Held before the tap, so the order is still unanswered when the connection drops.
  Server().Hold<kxproto::CLPFRealGoodsCreateOrderReq>();
  Pass(1);
  Tap("ExchangeFillOrderUI/btnOnlyOK");
  Server().Drop();
  Pass(1);
  // Checked after both attempts, so it covers the refused order as well as the lost one.
  EXPECT_EQ(Server().Player().Count(kTicketItem), 1'000);
  ExpectBalancesAgree();
}

}  // namespace
}  // namespace coral::test
