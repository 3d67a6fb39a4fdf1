#include "net/protocol/room/gate.h"

#include <gmock/gmock.h>

#include "base/json.h"
#include "content/tables/progress_tables.h"
#include "net/protocol/platform/cash_out.h"
#include "net/protocol/platform/items.h"
#include "net/protocol/platform/notices.h"
#include "net/protocol/platform/player.h"
#include "net/protocol/room/login_reply.h"
#include "sandbox/features/login.h"
#include "tests/sandbox/bare_client.h"
#include "tests/support/test_log.h"

namespace coral::sandbox {
namespace {

// Borrows a request that the client never sends: it costs 100 gold, once a day.
class TollFeature final : public Feature {
 public:
  using Request = CLPFSubGamesOnlineCountReq;

  explicit TollFeature(Sandbox& sandbox) : Feature(sandbox) {
    On<Request>([this](Session& session) {
      Require(!std::exchange(Daily<bool>(session.Player()), true), 1);
      Require(Take(session.Player(), {ItemInfo::Of(kGoldItem, 100)}), 2);
      session.SendAfterReply(CLPFAnnouncementChangedNtf{});
      return Request::Ack{.array = {{.group_id = 7}}};
    });
    Subscribe<LevelReached>([this](Account&, const LevelReached& event) { levels.push_back(event.level); });
  }

  void AddLoginExtras(Account&, ValueMap& extras) override { Put(extras, "guild_id", 42); }
  void OnLogout(Session&) override { ++logouts; }

  std::vector<int32_t> levels;
  int logouts = 0;
};

class SandboxGate : public SandboxTest {
 protected:
  SandboxGate() { sandbox_.Add<TollFeature>(); }

  BareClient client_{sandbox_};
};

TEST_F(SandboxGate, TheFirstNewcomerGetsTheArrangedAccountAndKeepsIt) {
  sandbox_.Player().gold = 123;
  const auto login = client_.SignIn();
  EXPECT_GE(login.user_id, 1'000'000);
  EXPECT_EQ(login.currency, 123);
  EXPECT_FALSE(login.items.empty());
  EXPECT_EQ(login.server_timestamp, clock_.UnixMs() / 1000);
  const Value extras = *ParseJson(login.extra_params);
  EXPECT_EQ(extras["guild_id"], 42);
  EXPECT_FALSE(extras.Has("running_game_server"));

  EXPECT_EQ(BareClient(sandbox_).SignIn("another device").currency, kStartingGold);
  EXPECT_EQ(BareClient(sandbox_).SignIn().user_id, login.user_id);
  EXPECT_EQ(client_.Next<CLGTDisconnectNtf>().code, kSignedInElsewhere);
  EXPECT_TRUE(client_.Closes());
}

TEST_F(SandboxGate, RefusesCredentialsThatItDidNotIssueAndRequestsWithoutALogin) {
  EXPECT_NE(client_.SignIn("made up", IdentityKind::Phone).errcode, 0);
  EXPECT_NE(client_.SignIn("made up", IdentityKind::Wechat).errcode, 0);
  EXPECT_NE(client_.Ask(CLGTLoginReq{.login_type = 1, .token = "unscrambled,"}).errcode, 0);
  EXPECT_EQ(client_.Ask(CLPFLastGameQueryReq{}).errcode, -1);
}

TEST_F(SandboxGate, ALogoutGetsTheNoticeAndThenTheClose) {
  client_.SignIn();
  client_.Send(CLPFLogoutReq{});
  EXPECT_EQ(client_.Next<CLGTDisconnectNtf>().code, 0);
  EXPECT_TRUE(client_.Closes());
  EXPECT_EQ(sandbox_.Get<TollFeature>().logouts, 1);
}

TEST_F(SandboxGate, AnInnerGameRunsUntilItIsLeft) {
  client_.SignIn();
  client_.Ask(CLGTAccessServiceReq{.group_id = 5, .action = 1});
  sandbox_.Player().running_game_data = "round 2";
  sandbox_.Drop();
  EXPECT_TRUE(client_.Closes());

  BareClient again(sandbox_);
  EXPECT_TRUE(ParseJson(again.SignIn().extra_params)->Has("running_game_server"));
  EXPECT_EQ(again.Ask(CLPFLastGameQueryReq{}).group_id, 5);
  EXPECT_EQ(again.Ask(CLGTAccessServiceReq{.group_id = 5, .action = 1}).game_data, "round 2");
  again.Ask(CLGTAccessServiceReq{.group_id = 5, .action = 2});
  EXPECT_EQ(again.Ask(CLPFLastGameQueryReq{}).errcode, 1);
}

TEST_F(SandboxGate, AFeatureSendsItsNoticesRoundTheReplyAndForgetsTheDayAtMidnight) {
  client_.SignIn();
  for (int day = 1; day <= 2; ++day) {
    client_.Send(TollFeature::Request{});
    EXPECT_EQ(client_.Next<CLPFResChangedNtf>().res_value, kStartingGold - day * 100);
    EXPECT_EQ(client_.Next<TollFeature::Request::Ack>().array.at(0).group_id, 7);
    client_.Next<CLPFAnnouncementChangedNtf>();
    EXPECT_TRUE(client_.Ask(TollFeature::Request{}).array.empty());
    clock_.Advance(24 * 60 * 60);
  }
}

TEST_F(SandboxGate, ATestCanRefuseHoldAndReadRequests) {
  client_.SignIn();
  sandbox_.Hold<CLGTAccessServiceReq>();
  sandbox_.Refuse<CLGTAccessServiceReq>(3);
  client_.Send(CLGTAccessServiceReq{.group_id = 1, .action = 1});
  client_.Send(CLGTAccessServiceReq{.group_id = 2, .action = 1});
  client_.Ask(CLPFItemGetListReq{});
  EXPECT_EQ(sandbox_.Received<CLGTAccessServiceReq>().size(), 2u);

  sandbox_.Release<CLGTAccessServiceReq>();
  EXPECT_EQ(client_.Next<CLGTAccessServiceAck>().errcode, 3);
  EXPECT_EQ(client_.Next<CLGTAccessServiceAck>().errcode, 0);
  EXPECT_EQ(sandbox_.Player().running_group, 2);
}

TEST_F(SandboxGate, LogsARequestThatNothingHandlesAndClosesABrokenStream) {
  test::ExpectError("nothing handles CLGTAdminLoginReq");
  test::ExpectError("impossible length");
  client_.Send(CLGTAdminLoginReq{});
  client_.SendBytes({0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0});
  EXPECT_TRUE(client_.Closes());
}

TEST_F(SandboxGate, APriceIsTakenWholeOrNotAtAll) {
  Account& player = sandbox_.Player();
  player.items[kLockItem] = 3;
  for (const Items& price :
       {Items{ItemInfo::Of(kGoldItem, 1), ItemInfo::Of(kLockItem, 4)},
        Items{ItemInfo::Of(kLockItem, 2), ItemInfo::Of(kLockItem, 2)}, Items{ItemInfo::Of(kGoldItem, -1)}}) {
    EXPECT_FALSE(sandbox_.GetLedger().Take(player, price));
  }
  EXPECT_EQ(player.gold, kStartingGold);

  client_.SignIn();
  EXPECT_TRUE(sandbox_.GetLedger().Take(player, {ItemInfo::Of(kGoldItem, 1)}, Notify::No));
  EXPECT_TRUE(sandbox_.GetLedger().Take(player, {ItemInfo::Of(kLockItem, 2)}));
  EXPECT_EQ(client_.Next<CLPFItemCountChangeNtf>().items.at(0).item_count, 1);
}

TEST_F(SandboxGate, ExperienceCanPassSeveralLevelsAndEachPays) {
  sandbox_.Tables().LoadData<TUserLevel>({{.Id = 2, .NeedExp = 10, .Rewards = {ItemInfo::Of(kGoldItem, 5)}},
                                          {.Id = 3, .NeedExp = 20, .Rewards = {ItemInfo::Of(kGoldItem, 7)}}});
  Account& player = sandbox_.Player();
  player.level = 1;
  sandbox_.GetLedger().AddLevelExp(player, 34);
  EXPECT_THAT(sandbox_.Get<TollFeature>().levels, testing::ElementsAre(2, 3));
  EXPECT_EQ(player.level_exp, 4);
  EXPECT_EQ(player.gold, kStartingGold + 12);
}

}  // namespace
}  // namespace coral::sandbox
