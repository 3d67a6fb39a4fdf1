// Exchange cards by real taps: used by an ordinary player, sent by a businessman, refused by the server.
#include <string>

#include "commerce/use_exchange_card_ui.h"
#include "framework/core/ui_types/prize_record_ui.h"
#include "framework/core/ui_types/use_exchange_card_ui.h"
#include "hall/hub/exchange_card_hub.h"
#include "net/protocol/platform/exchange_cards.h"
#include "net/protocol/platform/player.h"
#include "sandbox/features/exchange_cards.h"
#include "sandbox/roster.h"
#include "tests/commerce/commerce_flow.h"

namespace coral::test {
namespace {

using Cards = sandbox::ExchangeCardsFeature::Cards;
// The toast stays over what follows a moment longer.
constexpr double kToastLinger = 2.5;
constexpr char kCount[] = "UseExchangeCardUI/InputCount";

class ExchangeCards : public CommerceFlow {
 protected:
  ExchangeCards() { toast_linger_ = kToastLinger; }

  // As the lobby's exchange button does.
  void OpenCards() {
    coral::ExchangeCards().SendCdkeyNumQueryReq();
    Open(enum_ui_type::UseExchangeCardUI);
    Pass(0.5);
  }

  int64_t& ServerCards() { return Server().Player().State<Cards>().count; }
};

TEST_F(ExchangeCards, AnOrdinaryPlayerStepsTypesAndUsesCards) {
  SignIn();
  ServerCards() = 3;
  OpenCards();
  EXPECT_EQ(Text("UseExchangeCardUI/txtCardCount"), "3");
  EXPECT_FALSE(Shown("UseExchangeCardUI/SendID"));
  EXPECT_EQ(Text("UseExchangeCardUI/btnUse/Font"), "使用");
  Screenshot("commerce_exchange_cards");

  // The rows stand where an ordinary player's screen has them, without the receiver's row.
  EXPECT_EQ(Find("UseExchangeCardUI/Content").ChildAt(0).LocalPosition(), Vec3(-333, 80, 0));
  EXPECT_EQ(Find("UseExchangeCardUI/Content").ChildAt(2).LocalPosition(), Vec3(-282, -50, 0));

  Tap("UseExchangeCardUI/btnAdd");
  EXPECT_EQ(Text(kCount), "1");
  for (int i = 0; i < 4; ++i) Tap("UseExchangeCardUI/btnAdd");
  EXPECT_EQ(Text(kCount), "3");
  Tap("UseExchangeCardUI/btnSub");
  EXPECT_EQ(Text(kCount), "2");
  for (int i = 0; i < 3; ++i) Tap("UseExchangeCardUI/btnSub");
  EXPECT_EQ(Text(kCount), "0");
  Tap("UseExchangeCardUI/btnUse");
  AwaitToast("请使用大于0得数量");

  // A count beyond 64 bits is no count: the two stepped to before are not sent in its place.
  Tap("UseExchangeCardUI/btnAdd");
  Tap("UseExchangeCardUI/btnAdd");
  Type(kCount, "9999999999999999999");
  EXPECT_EQ(UI().GetUI<UseExchangeCardUI>(enum_ui_type::UseExchangeCardUI)->UseCount(), 0);
  Tap("UseExchangeCardUI/btnUse");
  AwaitToast("请使用大于0得数量");
  // Refused, it still counts as none: a step down from none changes nothing.
  Tap("UseExchangeCardUI/btnSub");
  EXPECT_EQ(Text(kCount), "9999999999999999999");
  Tap("UseExchangeCardUI/btnAdd");
  EXPECT_EQ(Text(kCount), "1");
  EXPECT_TRUE(Server().Received<kxproto::CLPFCdkeyUseReq>().empty());

  const int64_t gold = Server().Player().gold;
  Type(kCount, "2");
  Tap("UseExchangeCardUI/btnUse");
  Await("the cards left", [this] { return Text("UseExchangeCardUI/txtCardCount") == "1"; });
  EXPECT_EQ(Text(kCount), "");
  ASSERT_EQ(Server().Received<kxproto::CLPFCdkeyUseReq>().size(), 1u);
  EXPECT_EQ(Server().Received<kxproto::CLPFCdkeyUseReq>()[0].cdkey_Num, 2);
  EXPECT_EQ(ServerCards(), 1);
  EXPECT_EQ(Server().Player().gold, gold + 2 * sandbox::ExchangeCardsFeature::kGoldPerCard);
  ExpectBalancesAgree();
  // The count starts again from none: a step down leaves the field empty, a step up shows one.
  Tap("UseExchangeCardUI/btnSub");
  EXPECT_EQ(Text(kCount), "");
  Tap("UseExchangeCardUI/btnAdd");
  EXPECT_EQ(Text(kCount), "1");
}

// A count the hall already holds is shown as the screen opens, and bounds the steps, before any answer.
TEST_F(ExchangeCards, TheCountHeldAlreadyShowsAtOnce) {
  SignIn();
  ServerCards() = 2;
  coral::ExchangeCards().SendCdkeyNumQueryReq();
  Await("the count", [] { return coral::ExchangeCards().GetCradNum() == 2; });
  UI().OpenUI(enum_ui_type::UseExchangeCardUI);
  AwaitScreen(enum_ui_type::UseExchangeCardUI);
  EXPECT_EQ(Text("UseExchangeCardUI/txtCardCount"), "2");
  for (int i = 0; i < 3; ++i) Tap("UseExchangeCardUI/btnAdd");
  EXPECT_EQ(Text(kCount), "2");
}

TEST_F(ExchangeCards, ABusinessmanSendsCardsToAnotherPlayersId) {
  Server().Player().is_businessman = true;
  SignIn();
  ServerCards() = 5;
  sandbox::Account& receiver = *Server().GetRoster().Bystanders().at(0);
  OpenCards();
  EXPECT_TRUE(Shown("UseExchangeCardUI/SendID"));
  EXPECT_EQ(Text("UseExchangeCardUI/btnUse/Font"), "赠送");
  // The rows make room for the receiver's.
  EXPECT_EQ(Find("UseExchangeCardUI/Content").ChildAt(0).LocalPosition(), Vec3(-333, 130, 0));
  EXPECT_EQ(Find("UseExchangeCardUI/Content").ChildAt(2).LocalPosition(), Vec3(-282, -85, 0));
  Screenshot("commerce_exchange_cards_businessman");

  Type(kCount, "2");
  Tap("UseExchangeCardUI/btnUse");
  AwaitToast("请填写赠送玩家ID");
  Type("UseExchangeCardUI/SendID", std::to_string(receiver.user_id));
  Await("the id's check", [this] { return !Server().Received<kxproto::CLPFPlayerNicknameQueryReq>().empty(); });
  Tap("UseExchangeCardUI/btnUse");
  Await("the cards left", [this] { return Text("UseExchangeCardUI/txtCardCount") == "3"; });
  EXPECT_EQ(Text("UseExchangeCardUI/SendID"), "");
  EXPECT_EQ(receiver.State<Cards>().count, 2);
  ASSERT_EQ(Server().Received<kxproto::CLPFCdkeySendReq>().size(), 1u);
  EXPECT_EQ(Server().Received<kxproto::CLPFCdkeySendReq>()[0].dest_user_id, receiver.user_id);
  ExpectBalancesAgree();
}

TEST_F(ExchangeCards, ARefusedOrLostUseKeepsTheEntryAndTheBalances) {
  SignIn();
  ServerCards() = 3;
  OpenCards();
  Server().Refuse<kxproto::CLPFCdkeyUseReq>(1);
  Type(kCount, "2");
  Tap("UseExchangeCardUI/btnUse");
  AwaitToast("兑换卡数量不足");
  EXPECT_EQ(Text(kCount), "2");
  EXPECT_EQ(Text("UseExchangeCardUI/txtCardCount"), "3");

  Server().Hold<kxproto::CLPFCdkeyUseReq>();
  Tap("UseExchangeCardUI/btnUse");
  Server().Drop();
  Pass(1);
  EXPECT_EQ(ServerCards(), 3);
  ExpectBalancesAgree();
}

// The component that templates put on a game-record button.
TEST_F(ExchangeCards, TheGameRecordComponentOpensTheBigWinRecords) {
  SignIn();
  OpenCards();
  Node& button = Find("UseExchangeCardUI/txtCardCount");
  button.Add<OnClickGameRecord>();
  Step();
  Tap(button);
  AwaitScreen(enum_ui_type::PrizeRecordUI);
}

}  // namespace
}  // namespace coral::test
