// Gifts by real taps: counts, the receiver's check, the confirmation of what is sent, the record and the recall.
#include <algorithm>
#include <string>

#include "commerce/commerce_texts.h"
#include "commerce/give_gifts_ui.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "framework/core/time_helper.h"
#include "framework/core/ui_types/give_gifts_ui.h"
#include "framework/core/ui_types/message_box_ui.h"
#include "framework/ui/lists/dynamic_infinity_item.h"
#include "net/protocol/platform/mail.h"
#include "net/protocol/platform/player.h"
#include "platform/platform.h"
#include "sandbox/features/mail.h"
#include "sandbox/features/mail_gifts.h"
#include "sandbox/roster.h"
#include "tests/commerce/commerce_flow.h"

namespace coral::test {
namespace {

using kxproto::CLPFMailGiftSendReq;
using kxproto::CLPFPlayerNicknameQueryReq;
// Shown in the interface as 100.00万, since sums there are written in units of ten thousand:
// 1,000,000 / 10,000.
constexpr int64_t kGold = 1'000'000;
// The toast stays over what follows a moment longer.
constexpr double kGiftToastLinger = 2.5;
// Type() into this field also sends Enter and so starts a check of the id; SetText() on its input
// field changes the id without one.
constexpr char kReceiver[] = "GiveGiftsUI/ActiveArea/PlayerID/InputField";
constexpr char kTotal[] = "GiveGiftsUI/ActiveArea/Total/Font";
// The children of this node are the cells of the record. RecordCell looks them up by the row they
// carry, not by their place here.
constexpr char kRecordList[] = "GiveGiftsUI/PresentRecordUI/PresentRecord/scrollRectView/content";

// The steps the gift tests share. A gift goes through counts, a checked receiver, a message box
// and a toast, so a test calls CheckReceiver before Confirm or Send. After a gift is answered or
// cancelled the check is spent and has to be made again.
class Gifts : public CommerceFlow {
 protected:
  Gifts() { toast_linger_ = kGiftToastLinger; }

  // A reference to the server's own account, so a nickname set through it before the check is the
  // one the server answers with, and the mails and balances read later are current.
  sandbox::Account& Bystander(size_t index) { return *Server().GetRoster().Bystanders().at(index); }

  // Starts from the lobby, so SignIn comes first. The half second lets the screen settle before
  // the first tap.
  void OpenGifts() {
    Tap("btnGiveGifts");
    AwaitScreen(enum_ui_type::GiveGiftsUI);
    Pass(0.5);
  }

  // Entries count from 0, while the gift ids sent to the server and the keys of the kept counts
  // begin at 1: entry 0 is gift 1 and "Gifts_1".
  std::string Entry(int index, std::string_view child) {
    return "GiveGiftsUI/GiftsEntry_" + std::to_string(index) + "/" + std::string(child);
  }

  // Checks the receiver by the id field's Enter, and waits for the answer.
  void CheckReceiver(const sandbox::Account& receiver) {
    Type(kReceiver, std::to_string(receiver.user_id));
    // Typing a new id takes an earlier receiver's card away, so the card awaited here belongs to
    // this check. Without that the wait would end at once on the old card.
    Await("the receiver's nickname", [this] { return Shown("GiveGiftsUI/ActiveArea/Inspect"); });
  }

  // The note stands in for the rows: it is empty when the record has some and reads "暂无记录" when it
  // has none.
  std::string RecordNote() const {
    return Find("GiveGiftsUI/PresentRecord/scrollRectView").Require<ui::ScrollView>().ShownNote();
  }

  // The record's cell that shows that row, from 0.
  Node& RecordCell(int row) const {
    for (const Ref<Node>& child : Find(kRecordList).Children()) {
      // A hidden child is passed over whatever row it carries, and a child without the item
      // component gives null, which the next line tests for.
      const Ref<DynamicInfinityItem> cell = child->ActiveSelf() ? child->Get<DynamicInfinityItem>() : nullptr;
      if (cell && cell->Index() == row) return *child;
    }
    // The result is a reference, so a missing row has no value to stand for it; throwing ends the
    // test with the row's number.
    throw Stuck(Format("the record shows no row {0}", row));
  }
  std::string RecordText(int row, std::string_view label) const {
    return RecordCell(row).Child(label).Require<ui::Label>().Text();
  }

  // Leaves the message box open, so the caller answers it with btnOK or btnRelease. The countdown
  // is compared at its starting ten seconds, which holds just while the box is freshly opened.
  void Confirm(std::string_view content) {
    Tap("GiveGiftsUI/ActiveArea/btnGives");
    AwaitScreen(enum_ui_type::MessageBoxUI);
    EXPECT_EQ(Text("MessageBoxUI/txtContent"), content);
    EXPECT_EQ(Text("MessageBoxUI/txtCountdown"), "(10秒过后自动关闭)");
  }

  // Confirms a gift of the gold shown to `receiver` and waits for the toast that answers it.
  void Send(const sandbox::Account& receiver, std::string_view gold, std::string_view toast = "赠送成功") {
    // `gold` is worded as in the question, "3万", not as in the total, "3.00万". For a refused gift
    // the caller passes the refusal's own toast.
    Confirm(Question(receiver, gold));
    Tap("MessageBoxUI/btnOK");
    AwaitToast(toast);
  }

  // The nickname goes through LiteralText, so markup in it is expected as plain characters. The
  // comparison is exact: the capital in the closing tags and the double space belong to the text.
  static std::string Question(const sandbox::Account& receiver, std::string_view gold) {
    return "确认向 <color=#ff5d5d>" + LiteralText(receiver.nickname) + "（ID:" + std::to_string(receiver.user_id) +
           "）</Color>  赠送<color=#f6ff00>金币*" + std::string(gold) + "</Color> 么？";
  }

  std::string Picture(std::string_view path) const { return Find(path).Require<ui::Image>().Picture(); }
};

// One form is taken through each refusal in turn before a gift goes out: no receiver, the player
// himself, an unchecked id, a cancelled box. The counts stay from step to step, so the sums below
// build on one another.
TEST_F(Gifts, TheConfirmedReceiverAndTotalAreWhatIsSent) {
  Server().Player().gold = kGold;
  sandbox::Account& first = Bystander(0);
  sandbox::Account& second = Bystander(1);
  // A nickname that looks like markup: drawn as rich text it would become a picture, so the card
  // must show its characters.
  first.nickname = "<img src=x.png>鱼";
  SignIn();
  OpenGifts();
  EXPECT_EQ(Text("GiveGiftsUI/ActiveArea/Balance/Font"), "100.00<size=25>万</size>");
  EXPECT_EQ(Text(Entry(0, "btnGive/Font")), "1.00<size=25>万</size>");

  // Each tap on the picture adds one to the count: three taps at 10,000 each make the 3.00万 below.
  for (int i = 0; i < 3; ++i) Tap(Entry(0, "Icon"));
  EXPECT_EQ(Text(Entry(0, "InputAmount")), "3");
  EXPECT_EQ(Text(kTotal), "3.00<size=25>万</size>");
  // A count of 0 is no gift.
  Type(Entry(1, "InputAmount"), "0");
  EXPECT_EQ(Text(kTotal), "3.00<size=25>万</size>");

  Tap("GiveGiftsUI/ActiveArea/btnGives");
  AwaitToast("请填写赠送玩家ID");
  Type(kReceiver, std::to_string(Player().user_id));
  Pass(0.5);
  Tap("GiveGiftsUI/ActiveArea/btnGives");
  AwaitToast("不能赠送礼物给自己");

  // Checked: the other player's nickname is shown as it stands.
  CheckReceiver(first);
  EXPECT_EQ(Text("GiveGiftsUI/ActiveArea/Inspect/Name"), LiteralText(first.nickname));
  Screenshot("commerce_gifts");

  // Another id typed after the check is not the checked one, while its own check waits.
  Server().Hold<CLPFPlayerNicknameQueryReq>();
  // With the answer held back, the moment between typing and checking lasts as long as the test
  // needs. The first receiver's card must already be gone, and giving is refused.
  Type(kReceiver, std::to_string(second.user_id));
  EXPECT_FALSE(Shown("GiveGiftsUI/ActiveArea/Inspect"));
  Tap("GiveGiftsUI/ActiveArea/btnGives");
  AwaitToast("请先检测赠送玩家是否存在");
  Server().Release<CLPFPlayerNicknameQueryReq>();
  // The released answer belongs to the id now in the field, so the card returns with the second
  // player's name.
  Await("the second's nickname", [this] { return Shown("GiveGiftsUI/ActiveArea/Inspect"); });
  EXPECT_EQ(Text("GiveGiftsUI/ActiveArea/Inspect/Name"), second.nickname);

  // A total in hundreds of millions is confirmed to two places; cancelling asks for a new check.
  Type(Entry(2, "InputAmount"), "4");
  Type(Entry(4, "InputAmount"), "3");
  Type(Entry(5, "InputAmount"), "24");
  // 3 x 1万 + 4 x 10万 + 3 x 100万 + 24 x 500万 = 12,343万, which is 1.2343亿 and reads 1.23亿. The sum
  // is far above the balance, and the question is asked all the same.
  Confirm(Question(second, "1.23亿"));
  Tap("MessageBoxUI/btnRelease");
  Await("the box to close", [this] { return !IsOpen(enum_ui_type::MessageBoxUI); });
  Pass(1);
  Tap("GiveGiftsUI/ActiveArea/btnGives");
  AwaitToast("请先检测赠送玩家是否存在");
  // Covers every step so far: neither the refusals nor the cancelled question sent a gift.
  EXPECT_TRUE(Server().Received<CLPFMailGiftSendReq>().empty());

  // Emptying the three large entries leaves entry 0 with its 3 and entry 1 with its 0, so the next
  // question is for 3万.
  for (const int entry : {2, 4, 5}) Find(Entry(entry, "InputAmount")).Require<ui::InputField>().SetText("");
  CheckReceiver(second);
  Send(second, "3万");
  const auto sent = Server().Received<CLPFMailGiftSendReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].dest_user_id, second.user_id);
  // A single element, although entry 1 still held a typed 0: an entry with no count is left out of
  // the request.
  ASSERT_EQ(sent[0].gift_array.size(), 1u);
  EXPECT_EQ(sent[0].gift_array[0].id, 1);
  EXPECT_EQ(sent[0].gift_array[0].amount, 3);
  EXPECT_EQ(Server().Player().gold, kGold - 30'000);
  // The gold leaves the sender at once and waits in the receiver's mail as an item, 3 x 10,000.
  EXPECT_EQ(Server().Get<sandbox::MailFeature>().BoxOf(second).mails.front().items.at(0).item_count, 30'000);
  ExpectBalancesAgree();
  // A successful gift clears the id and the counts, and the balance follows: 1,000,000 - 30,000 =
  // 970,000, or 97.00万.
  EXPECT_EQ(Text(kReceiver), "");
  EXPECT_EQ(Text(kTotal), "0.00<size=25>万</size>");
  EXPECT_EQ(Text("GiveGiftsUI/ActiveArea/Balance/Font"), "97.00<size=25>万</size>");

  // An ordinary player's record has no recall.
  Tap("GiveGiftsUI/ActiveArea/btnRecord");
  Await("the record", [this] { return Shown("GiveGiftsUI/PresentRecordUI"); });
  Pass(0.5);
  EXPECT_EQ(Text("GiveGiftsUI/txtStatus"), "未领取");
  EXPECT_FALSE(Shown("GiveGiftsUI/btnRecall"));
  EXPECT_EQ(RecordNote(), "");
}

// The screen opens with each gift's picture and its worth in gold, nothing chosen; the clear button takes every count
// away; a count holds nine digits; and the receiver is checked by the button too, his card closed by its own.
TEST_F(Gifts, TheEntriesTheClearButtonAndTheCheckByItsButton) {
  Server().Player().gold = kGold;
  const sandbox::Account& receiver = Bystander(0);
  SignIn();
  OpenGifts();
  EXPECT_EQ(Text(kTotal), "0.00<size=25>万</size>");
  // In the order of the entries, so a swapped picture fails at its own index.
  const char* const icons[] = {"Rose", "Cake", "Ring", "Car", "Yacht", "Castle"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(Picture(Entry(i, "Icon")), std::string("UI/Icon/Item/Ico_Gift_") + icons[i]);
    EXPECT_TRUE(Picture(Entry(i, "btnGive/GoldIcon")).ends_with("Ico_Common_Gold_00")) << i;
  }

  // Thirteen digits are typed and the first nine stay.
  Type(Entry(1, "InputAmount"), "1234567890123");
  EXPECT_EQ(Text(Entry(1, "InputAmount")), "123456789");
  Tap(Entry(0, "Icon"));
  Tap("GiveGiftsUI/ActiveArea/Total/btnEmpty");
  EXPECT_EQ(Text(Entry(0, "InputAmount")), "");
  EXPECT_EQ(Text(Entry(1, "InputAmount")), "");
  EXPECT_EQ(Text(kTotal), "0.00<size=25>万</size>");

  // The reference is used until the end of the test, which holds because the screen stays open
  // throughout.
  ui::InputField& id = Find(kReceiver).Require<ui::InputField>();
  id.SetText(std::to_string(receiver.user_id));
  // SetText sends no Enter, so no card has appeared and the one awaited below comes from the
  // button.
  EXPECT_FALSE(Shown("GiveGiftsUI/ActiveArea/Inspect"));
  Tap("GiveGiftsUI/ActiveArea/PlayerID/btnInspect");
  Await("the receiver's card", [this] { return Shown("GiveGiftsUI/ActiveArea/Inspect"); });
  Tap("GiveGiftsUI/ActiveArea/Inspect/btnClose");
  EXPECT_FALSE(Shown("GiveGiftsUI/ActiveArea/Inspect"));

  // An edit while the answer is out, even back to the same id, needs a new check.
  Server().Hold<CLPFPlayerNicknameQueryReq>();
  Pass(1);
  Tap("GiveGiftsUI/ActiveArea/PlayerID/btnInspect");
  // Time for the request to leave before the edits. Changed earlier, the field would simply be
  // checked with its last id.
  Pass(0.2);
  // Away and back again: the id is equal to the one asked about when the answer arrives, so
  // comparing ids alone would accept it. The edit itself has to void the check.
  id.SetText(std::to_string(Bystander(1).user_id));
  id.SetText(std::to_string(receiver.user_id));
  Server().Release<CLPFPlayerNicknameQueryReq>();
  Pass(1);
  EXPECT_FALSE(Shown("GiveGiftsUI/ActiveArea/Inspect"));
}

// With no gift sent, the record shows its note in place of rows. The same visit tries the back
// key, which closes one layer at a time.
TEST_F(Gifts, AnEmptyRecordSaysSo) {
  SignIn();
  OpenGifts();
  Tap("GiveGiftsUI/ActiveArea/btnRecord");
  Await("the record", [this] { return Shown("GiveGiftsUI/PresentRecordUI"); });
  Pass(0.5);
  EXPECT_EQ(RecordNote(), "暂无记录");
  Screenshot("commerce_gift_record_empty");

  // The back key takes the record away as its close button does, and the gifts only with the next press.
  PressBack();
  Pass(0.5);
  EXPECT_FALSE(Shown("GiveGiftsUI/PresentRecordUI"));
  // The second press proves something only if the gifts are still open after the first, so the
  // test stops here otherwise.
  ASSERT_TRUE(IsOpen(enum_ui_type::GiveGiftsUI));
  Screenshot("commerce_gifts_after_back");
  PressBack();
  Pass(0.5);
  EXPECT_FALSE(IsOpen(enum_ui_type::GiveGiftsUI));
}

TEST_F(Gifts, OnlyTheLatestCheckNamesTheReceiver) {
  Server().Player().gold = kGold;
  const sandbox::Account& first = Bystander(0);
  const sandbox::Account& second = Bystander(1);
  // With equal nicknames the card could not tell which answer it shows.
  ASSERT_NE(first.nickname, second.nickname);
  SignIn();
  OpenGifts();
  Tap(Entry(0, "Icon"));

  // Two checks in flight: the first one's answer comes first, and names someone the gift no longer goes to.
  Server().Hold<CLPFPlayerNicknameQueryReq>();
  Type(kReceiver, std::to_string(first.user_id));
  Type(kReceiver, std::to_string(second.user_id));
  Server().Release<CLPFPlayerNicknameQueryReq>();
  Await("both answers", [this] { return Server().Received<CLPFPlayerNicknameQueryReq>().size() == 2; });
  Await("the receiver's nickname", [this] { return Shown("GiveGiftsUI/ActiveArea/Inspect"); });
  // Time for a late answer to replace the card, so the name read next is the one that stays.
  Pass(1);
  EXPECT_EQ(Text("GiveGiftsUI/ActiveArea/Inspect/Name"), LiteralText(second.nickname));
  Screenshot("commerce_gifts_latest_check");

  Send(second, "1万");
  const auto sent = Server().Received<CLPFMailGiftSendReq>();
  ASSERT_EQ(sent.size(), 1u);
  // The name on the card and the id in the request must agree: both are the second player's.
  EXPECT_EQ(sent[0].dest_user_id, second.user_id);
}

// Two gifts of different worth go to one receiver, so recalling one shows whether the other's row,
// mail and gold are left alone.
TEST_F(Gifts, ABusinessmanRecallsAGiftNotYetFetched) {
  Server().Player().gold = kGold;
  // Set before signing in, so the client enters the lobby as a businessman; the recall buttons
  // depend on it.
  Server().Player().is_businessman = true;
  sandbox::Account& receiver = Bystander(2);
  SignIn();
  OpenGifts();
  Type(Entry(1, "InputAmount"), "2");
  CheckReceiver(receiver);
  Send(receiver, "10万");
  EXPECT_EQ(Server().Player().gold, kGold - 100'000);

  // The first gift emptied the counts and spent the check. This one is therefore 1万 alone, and the
  // receiver is checked again.
  Type(Entry(0, "InputAmount"), "1");
  CheckReceiver(receiver);
  Send(receiver, "1万");

  Tap("GiveGiftsUI/ActiveArea/btnRecord");
  Await("the record", [this] { return Shown("GiveGiftsUI/btnRecall"); });
  Pass(0.5);
  // The newest first.
  EXPECT_EQ(RecordText(1, "txtPlayer"), receiver.nickname + "（UID: " + std::to_string(receiver.user_id) + "）");
  EXPECT_EQ(RecordText(1, "txtMoney"), "10.00<size=20>万</size>");
  EXPECT_EQ(RecordText(1, "txtStatus"), "未领取");
  EXPECT_EQ(RecordText(0, "txtMoney"), "1.00<size=20>万</size>");
  EXPECT_TRUE(RecordCell(1).Child("imgIcon").Require<ui::Image>().Picture().ends_with("Ico_Common_Gold_00"));
  Screenshot("commerce_gifts_record");
  Tap(RecordCell(1).Child("btnRecall"));
  // The cell is looked up afresh at every try, so the wait still works if the list gives the row
  // another cell.
  Await("the recall", [this] { return RecordText(1, "txtStatus") == "撤回"; });
  EXPECT_FALSE(RecordCell(1).Child("btnRecall").ActiveSelf());
  // The other gift keeps its state and its recall.
  EXPECT_EQ(RecordText(0, "txtStatus"), "未领取");
  EXPECT_TRUE(RecordCell(0).Child("btnRecall").ActiveSelf());
  // 1,000,000 - 100,000 - 10,000 + 100,000 = 990,000: the recalled gift is paid back and the other
  // stays paid.
  EXPECT_EQ(Server().Player().gold, kGold - 10'000);
  EXPECT_EQ(std::ranges::count(Server().Get<sandbox::MailFeature>().BoxOf(receiver).mails, std::string("好友赠礼"),
                               &kxproto::CLPFMailInfo::title),
            1)
      << "only the recalled gift's mail is taken back";
  ExpectBalancesAgree();
}

TEST_F(Gifts, TheRecordShowsTenThousandsWithTheirFractionAndADayOf24Hours) {
  struct Case {
    int64_t gold;
    DateTime sent;
    std::string money;
    std::string time;
  };
  // 999 is 0.0999 of ten thousand and must read 0.10, so the sum is rounded and not cut off;
  // 12,345 gives 1.23. The times include an hour past noon and one just after midnight, which a
  // 12-hour clock would write differently.
  const Case cases[] = {
      {5'000, DateTime(2024, 5, 6, 13, 13, 20, DateTimeKind::Local), "0.50", "2024-05-06 13:13:20"},
      {12'345, DateTime(2024, 5, 6, 0, 5, 9, DateTimeKind::Local), "1.23", "2024-05-06 00:05:09"},
      {100'000, DateTime(2024, 12, 31, 23, 59, 59, DateTimeKind::Local), "10.00", "2024-12-31 23:59:59"},
      {999, DateTime(2024, 1, 1, 12, 0, 0, DateTimeKind::Local), "0.10", "2024-01-01 12:00:00"},
  };
  const sandbox::Account& receiver = Bystander(0);
  // Written straight into the server's state before signing in: the record gets exact sums and
  // times, and no gold moves.
  auto& sent = Server().Player().State<sandbox::MailGiftsFeature::Gifts>().sent;
  // The record lists the newest first: the cases are sent from the last to the first.
  for (size_t i = std::size(cases); i-- > 0;) {
    // `i` runs 3, 2, 1, 0, so case 0 is added last and becomes row 0. The helper's milliseconds
    // are divided by 1000, as the record keeps seconds.
    sent.push_back({.record_number = static_cast<int64_t>(i) + 1,
                    .receiver = receiver.user_id,
                    .gold = cases[i].gold,
                    .timestamp = static_cast<uint32_t>(time_helper::ConvertDateTimeToTimestamp(cases[i].sent) / 1000)});
  }
  SignIn();
  OpenGifts();
  Tap("GiveGiftsUI/ActiveArea/btnRecord");
  Await("the record", [this] { return Shown("GiveGiftsUI/PresentRecordUI"); });
  Pass(0.5);
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(RecordText(static_cast<int>(i), "txtMoney"), cases[i].money + "<size=20>万</size>") << i;
    EXPECT_EQ(RecordText(static_cast<int>(i), "txtTime"), cases[i].time) << i;
  }
  Screenshot("commerce_gifts_record_fractions");
}

TEST_F(Gifts, ARefusedOrLostGiftChangesNoBalance) {
  Server().Player().gold = kGold;
  sandbox::Account& receiver = Bystander(0);
  SignIn();
  OpenGifts();
  Tap(Entry(0, "Icon"));
  CheckReceiver(receiver);
  // The server answers the next gift with code 2, which the client words as "金币不足", the toast Send
  // waits for.
  Server().Refuse<CLPFMailGiftSendReq>(2);
  Send(receiver, "1万", "金币不足");
  ExpectBalancesAgree();

  // One tap must give 1万 again, so the refused gift has left no count behind; a kept one would
  // make the question 2万.
  Tap(Entry(0, "Icon"));
  CheckReceiver(receiver);
  Server().Hold<CLPFMailGiftSendReq>();
  // Confirm and not Send, because a request that is held and then dropped brings no toast to wait
  // for.
  Confirm(Question(receiver, "1万"));
  Tap("MessageBoxUI/btnOK");
  Server().Drop();
  Pass(1);
  EXPECT_EQ(Server().Player().gold, kGold);
  ExpectBalancesAgree();
}

TEST_F(Gifts, LargeSumsStayOnTheirPlates) {
  // The largest signed 64-bit number, which gives the balance its longest text.
  Server().Player().gold = 9'223'372'036'854'775'807;
  SignIn();
  OpenGifts();
  Type(Entry(4, "InputAmount"), "99999999");
  Type(Entry(5, "InputAmount"), "99999999");
  // 99,999,999 x (100万 + 500万) = 59,999,999,400万, far beyond 32 bits.
  EXPECT_EQ(Text(kTotal), "59999999400.00<size=25>万</size>");
  Screenshot("commerce_gifts_large");
  EXPECT_FALSE(WorldRect(Find(kTotal)).Overlaps(WorldRect(Find("GiveGiftsUI/ActiveArea/Total/btnEmpty"))));
  // The plate is passed both as the list and as the view: its one shown child, the balance's text,
  // must lie inside the plate itself.
  ExpectWhollyInside(Find("GiveGiftsUI/ActiveArea/Balance"), Find("GiveGiftsUI/ActiveArea/Balance"), 1);
}

TEST_F(Gifts, KeptCountsFillTheFields) {
  SignIn();
  Platform::Get().Prefs().SetInt("Gifts_1", 2);
  // A kept 0 leaves its field empty, the same as no count.
  Platform::Get().Prefs().SetInt("Gifts_2", 0);
  Platform::Get().Prefs().SetInt("Gifts_3", 1);
  Platform::Get().Prefs().SetInt("Gifts_7", 5);  // past the six gifts
  OpenGifts();
  UI().GetUI<GiveGiftsUI>(enum_ui_type::GiveGiftsUI)->SetGiftsLocalData();
  EXPECT_EQ(Text(Entry(0, "InputAmount")), "2");
  EXPECT_EQ(Text(Entry(1, "InputAmount")), "");
  EXPECT_EQ(Text(Entry(2, "InputAmount")), "1");
  // 2 x 1万 + 1 x 10万 = 12万: the kept 5 of "Gifts_7" adds nothing.
  EXPECT_EQ(Text(kTotal), "12.00<size=25>万</size>");
}

}  // namespace
}  // namespace coral::test
