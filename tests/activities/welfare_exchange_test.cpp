// The redeem code, opened by its type as nothing in the game opens it: a code of twelve letters and digits goes to the
// server as typed and pays once; anything else is refused here.
#include "activities/welfare_exchange_ui.h"
#include "framework/core/ui_types/award_ui.h"
#include "framework/core/ui_types/welfare_exchange_ui.h"
#include "net/protocol/platform/exchange_cards.h"
#include "tests/activities/activity_flow.h"

namespace coral {
namespace {

class Redeem : public test::ActivityFlow {
 protected:
  void ToRedeem() {
    EnterLobby();
    UI().OpenUI(enum_ui_type::WelfareExchangeUI);
    AwaitScreen(enum_ui_type::WelfareExchangeUI);
  }
};

TEST_F(Redeem, ACodePaysOnceAndTheFieldEmpties) {
  ToRedeem();
  Type("WelfareExchangeUI/Password", "CORAL-26FUN");
  Tap("WelfareExchangeUI/btnOK");
  AwaitToast("请输入长度12位字母数字混合的兑换码");
  EXPECT_TRUE(Server().Received<kxproto::CLPFCdkeyFetchRewardReq>().empty());
  EXPECT_EQ(Text("WelfareExchangeUI/Password"), "CORAL-26FUN");

  Type("WelfareExchangeUI/Password", "CORAL2026FUN");
  Screenshot("WelfareExchangeUI_code");
  Pass(kClickLockSeconds);
  const int64_t gold = Server().Player().gold;
  Tap("WelfareExchangeUI/btnOK");
  TakeReward();
  EXPECT_EQ(Server().Player().gold, gold + 8'888);
  EXPECT_EQ(Text("WelfareExchangeUI/Password"), "");
  ExpectBalancesMatch();

  // Used: the server refuses it, and the field keeps it.
  Type("WelfareExchangeUI/Password", "CORAL2026FUN");
  Tap("WelfareExchangeUI/btnOK");
  Await("the second request", [&] { return Server().Received<kxproto::CLPFCdkeyFetchRewardReq>().size() == 2; });
  Pass(1);
  EXPECT_FALSE(IsOpen(enum_ui_type::AwardUI));
  EXPECT_EQ(Text("WelfareExchangeUI/Password"), "CORAL2026FUN");
  EXPECT_EQ(Server().Received<kxproto::CLPFCdkeyFetchRewardReq>()[0].code, "CORAL2026FUN");
  ExpectBalancesMatch();
}

}  // namespace
}  // namespace coral
