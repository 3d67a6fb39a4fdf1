// The guild's red packets and the chairman's welfare: unlocking and grabbing packets, the ranking, the rules, and
// fetching the day's welfare.
#include "engine/clip_player.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "framework/core/ui_types/award_ui.h"
#include "framework/core/ui_types/guild_chairman_welfare_ui.h"
#include "framework/core/ui_types/guild_red_packet_ui.h"
#include "framework/ui/items/item_views.h"
#include "net/protocol/platform/guild_benefits.h"
#include "sandbox/features/guild_benefits.h"
#include "social/guild_red_packet_ui.h"
#include "tests/social/guild_flow.h"

namespace coral {
namespace {

using kxproto::CLPFGuildActRedPacketAck;
using kxproto::CLPFGuildActRedPacketReq;
using kxproto::CLPFGuildFetchWelfareReq;
using kxproto::CLPFGuildQueryRedPacketInfoReq;
using kxproto::CLPFGuildQueryRedPacketRankAck;
using kxproto::CLPFGuildQueryRedPacketRankReq;
using sandbox::GuildBenefitsFeature;

// One node serves two checks: its image's fill amount is the progress shown, and its children are
// the step icons, from left to right.
constexpr const char* kBar = "GuildRedPacketMainUI/ProgressBar/Bar";
constexpr const char* kGrab = "GuildRedPacketMainUI/ButtonHonBao";
constexpr const char* kRankList = "GuildRedPacketRankUI/Content/ScrollView/content";
constexpr const char* kWelfareButton = "GuildChairmanWelfareUI/ButtonGet";
// Ten characters of three bytes each in UTF-8, so 30 bytes; the ranking row has to show it uncut.
constexpr const char* kLongestNickname = "海底两万里超级捕鱼达";

// Fixture for a player in a guild whose red packet and welfare figures are written straight into
// the sandbox server. A test sets them before it opens the screen concerned, then compares the
// screen's texts and the requests received with the same figures.
class Benefits : public test::GuildFlow {
 protected:
  // Returns the server's live state, not a copy, so a change made through it counts from the next
  // request on.
  GuildBenefitsFeature& Feature() { return Server().Get<GuildBenefitsFeature>(); }
  // The player's own guild founded, its pool of today's 320,000 with 26 of its 30 packets left.
  sandbox::GuildsFeature::Guild& FoundOwnWithPool() {
    sandbox::GuildsFeature::Guild& guild = FoundOwn();
    // Assigns the whole pool, so a field not named here, such as the contribution behind the
    // welfare, goes back to its default. 30 packets less 26 left makes the 4 the screen reports as
    // handed out.
    Feature().PoolOf(guild.info.id) = {.today_pool = 320'000,
                                       .past_pool = 45'000,
                                       .today_give_out = 12'800,
                                       .total_packet_count = 30,
                                       .left_packet_count = 26};
    return guild;
  }
  // Goes in by way of the home, so a test already back there taps the packet button itself.
  // Figures the screen is to show must be set before this call.
  void OpenPackets() {
    OpenHome();
    Tap("GuildHomeUI/Content_GuildHome/MapUI/HongBaoButton");
    AwaitScreen(enum_ui_type::GuildRedPacketMainUI);
    Pass(0.5);
  }
  // Reads whether an icon is lit from its button being interactable. The order is that of the
  // bar's children, so index 0 is the first step: 25 catches give true, true and then three false.
  std::vector<bool> LitIcons() {
    std::vector<bool> lit;
    for (const Ref<Node>& icon : Find(kBar).Children()) lit.push_back(icon->Require<ui::Button>().Interactable());
    return lit;
  }
  // Does nothing when no reward is open. The pause after the tap lets the screen close before the
  // loop looks again, and a further reward that follows is closed as well.
  void CloseRewards() {
    while (IsOpen(enum_ui_type::AwardUI)) {
      Tap("AwardUI/btnRelease");
      Pass(0.6);
    }
  }
};

TEST_F(Benefits, CatchesUnlockGrabsAndEachGrabPaysOnce) {
  FoundOwnWithPool();
  // Kept as a reference because the last part of the test changes the same day's count of grabs.
  GuildBenefitsFeature::Day& day = Feature().DayOf(Server().Player());
  day.donate_num = 25;  // two grabs of ten catches each
  OpenPackets();
  EXPECT_EQ(LitIcons(), (std::vector<bool>{true, true, false, false, false}));
  EXPECT_EQ(Text("GuildRedPacketMainUI/ProgressBar/Font"), "25/50");
  // 25 of 50 catches fill half the bar, although two icons of five are lit: the fill follows the
  // catches, the icons follow whole steps of ten.
  EXPECT_FLOAT_EQ(Find(kBar).Require<ui::Image>().FillAmount(), 0.5f);
  EXPECT_EQ(Text("GuildRedPacketMainUI/ButtonHonBao/Font"), "抢红包(2)");
  // The jackpot is what remains of both days: 320,000 + 45,000 - 12,800 = 352,200.
  const GuildBenefitsFeature::Pool& pool = Feature().PoolOf(Player().guild_id);
  EXPECT_EQ(Text("GuildRedPacketMainUI/Figure/Font"),
            std::to_string(pool.today_pool + pool.past_pool - pool.today_give_out));
  EXPECT_EQ(Text("GuildRedPacketMainUI/Yesterday/Font"), Format("昨日剩余：{0}", pool.past_pool));
  Screenshot("GuildRedPacketMainUI_unlocked");

  // A second tap while the packet opens grabs nothing more.
  const int64_t gold = Player().currency;
  Tap(kGrab);
  AwaitScreen(enum_ui_type::GuildRedPacketGrabUI);
  Tap("GuildRedPacketGrabUI/Content_VieHonBao");
  Pass(0.3);
  Screenshot("GuildRedPacketGrabUI_open");
  Tap("GuildRedPacketGrabUI/Content_VieHonBao");
  // Closed while it opens, the packet still shows its gold.
  Tap("GuildRedPacketGrabUI/btnRelease");
  AwaitScreen(enum_ui_type::AwardUI);
  EXPECT_EQ(Server().Received<CLPFGuildActRedPacketReq>().size(), 1u);
  EXPECT_FALSE(IsOpen(enum_ui_type::GuildRedPacketGrabUI));
  // The player has grabbed nothing before this, so the running total equals this one win.
  const int64_t won = Feature().GrabsOf(Server().Player()).total_grab_result;
  EXPECT_EQ(Text("AwardUI/txtNumber"), std::to_string(won));
  CloseRewards();
  // Equality is what proves a single payment: paid twice, the balance would stand at gold + 2 *
  // won and the wait would fail.
  Await("the gold", [&] { return Player().currency == gold + won; });
  Await("one grab left", [&] { return Text("GuildRedPacketMainUI/ButtonHonBao/Font") == "抢红包(1)"; });

  // A refused grab leaves the packet to be tapped again; a grab of nothing shows no reward.
  Tap(kGrab);
  AwaitScreen(enum_ui_type::GuildRedPacketGrabUI);
  Server().Refuse<CLPFGuildActRedPacketReq>(3);
  Tap("GuildRedPacketGrabUI/Content_VieHonBao");
  EXPECT_EQ(Toast(), "红包已经抢完了");
  EXPECT_TRUE(IsOpen(enum_ui_type::GuildRedPacketGrabUI));
  // Counted before the tap, since the state is asked for again as a result of this grab.
  const size_t queries = Server().Received<CLPFGuildQueryRedPacketInfoReq>().size();
  Server().Answer<CLPFGuildActRedPacketReq>(CLPFGuildActRedPacketAck{.grab_result = 0});
  Tap("GuildRedPacketGrabUI/Content_VieHonBao");
  Await("the packet's closing", [&] { return !IsOpen(enum_ui_type::GuildRedPacketGrabUI); });
  // The paid grab, the refused one and the one answered with nothing; a refused request still
  // counts as received.
  EXPECT_EQ(Server().Received<CLPFGuildActRedPacketReq>().size(), 3u);
  Await("the state again", [&] { return Server().Received<CLPFGuildQueryRedPacketInfoReq>().size() > queries; });
  // Gives a reward time to appear, without which the check that none is open would prove little.
  Pass(1);
  EXPECT_FALSE(IsOpen(enum_ui_type::AwardUI));

  // With no grab left the button is greyed and opens nothing.
  day.grabbed_count = 2;
  Tap("GuildRedPacketMainUI/btnRelease");
  Pass(1);
  Tap("GuildHomeUI/Content_GuildHome/MapUI/HongBaoButton");
  AwaitScreen(enum_ui_type::GuildRedPacketMainUI);
  Pass(0.5);
  EXPECT_EQ(Text("GuildRedPacketMainUI/ButtonHonBao/Font"), "抢红包(0)");
  EXPECT_FALSE(Find(kGrab).Require<ui::Button>().Interactable());
  Tap(kGrab);
  Pass(1);
  EXPECT_FALSE(IsOpen(enum_ui_type::GuildRedPacketGrabUI));
}

// The bar's icons stand at the ends of its steps and light one a step; a packet tapped twice before its answer is asked
// for once, and one left to open shows its gold once, by itself.
TEST_F(Benefits, TheIconsStandAtTheirStepsAndAPacketLeftToOpenPaysOnce) {
  FoundOwnWithPool();
  GuildBenefitsFeature::Day& day = Feature().DayOf(Server().Player());
  day.donate_num = 5;  // short of the first step
  OpenPackets();
  EXPECT_EQ(LitIcons(), (std::vector<bool>(5, false)));
  EXPECT_EQ(Text("GuildRedPacketMainUI/Jackpot/Font"), "已派发金额：12800");
  // 30 packets in the pool less the 26 left.
  EXPECT_EQ(Text("GuildRedPacketMainUI/Distribution/Font"), "今日派发个数：4");
  const Node& bar = Find(kBar);
  const float width = bar.Size().x;
  // Stops the test here if the count is off, since the positions below are worked out for five
  // steps.
  ASSERT_EQ(bar.ChildCount(), 5);
  for (int i = 0; i < bar.ChildCount(); ++i) {
    const Node& icon = bar.ChildAt(i);
    EXPECT_TRUE(icon.ActiveSelf()) << i;
    EXPECT_EQ(icon.LocalScale(), Vec3(1, 1, 1)) << i;
    const Vec3 at = icon.LocalPosition();
    // Positions are measured from the bar's centre, and icon i stands at the right end of step i +
    // 1: the first at 0.2 - 0.5 = -0.3 of the width, the last at +0.5, the bar's right edge.
    EXPECT_NEAR(at.x, width * static_cast<float>(i + 1) / 5 - width / 2, 0.01f) << i;
    EXPECT_EQ(at.y, 55) << i;
    EXPECT_EQ(at.z, 0) << i;
  }
  Tap("GuildRedPacketMainUI/btnRelease");
  Pass(1);

  // One full step and half of the next: one icon lit, one grab to use.
  day.donate_num = 15;
  Tap("GuildHomeUI/Content_GuildHome/MapUI/HongBaoButton");
  AwaitScreen(enum_ui_type::GuildRedPacketMainUI);
  Pass(0.5);
  EXPECT_EQ(LitIcons(), (std::vector<bool>{true, false, false, false, false}));
  Tap(kGrab);
  AwaitScreen(enum_ui_type::GuildRedPacketGrabUI);
  // Set before the tap, so that the second tap surely falls while the first request is unanswered.
  // The held request is still counted as received.
  Server().Hold<CLPFGuildActRedPacketReq>();
  Tap("GuildRedPacketGrabUI/Content_VieHonBao");
  Pass(0.3);
  Tap("GuildRedPacketGrabUI/Content_VieHonBao");
  Pass(0.3);
  EXPECT_EQ(Server().Received<CLPFGuildActRedPacketReq>().size(), 1u);
  // Taken while the reply is held, before anything the reply sets off can add to it.
  const size_t queries = Server().Received<CLPFGuildQueryRedPacketInfoReq>().size();
  Server().Release<CLPFGuildActRedPacketReq>();
  // The packet opens once, and the gold is shown as it closes by itself, a second on.
  const ClipPlayer& clip = Find("GuildRedPacketGrabUI/Skeleton").Require<ClipPlayer>();
  Await("the packet opening", [&] { return clip.CurrentClip() == "open" && clip.IsPlaying(); });
  const float opening = clip.Length("open");
  // The checks below need a gap between the clip's end and the closing a second on: at most 0.9 +
  // 0.05 = 0.95 seconds pass before them.
  ASSERT_LT(opening, 0.9f);
  Pass(opening + 0.05);
  ASSERT_TRUE(IsOpen(enum_ui_type::GuildRedPacketGrabUI));
  // A looping clip would still be playing at this point.
  EXPECT_FALSE(clip.IsPlaying()) << "once";
  AwaitScreen(enum_ui_type::AwardUI);
  EXPECT_FALSE(IsOpen(enum_ui_type::GuildRedPacketGrabUI));
  EXPECT_EQ(Text("AwardUI/txtNumber"), std::to_string(Feature().GrabsOf(Server().Player()).total_grab_result));
  CloseRewards();
  Pass(1);
  EXPECT_FALSE(IsOpen(enum_ui_type::AwardUI));
  EXPECT_EQ(Server().Received<CLPFGuildQueryRedPacketInfoReq>().size(), queries + 1) << "the state asked for once";
}

TEST_F(Benefits, TheRankingGivesMedalsAndTheirOwnPlaceAndTheRulesOpen) {
  sandbox::GuildsFeature::Guild& guild = test::GuildFlow::JoinSeeded();
  Member(guild, 1).nickname = kLongestNickname;
  Member(guild, 1).head = 5;
  // Both totals are beyond 32 bits, so a narrower type anywhere between the server and the text
  // would show. 9,000,000,000 against the player's 5,000,000,000 puts this member first and the
  // player second.
  Feature().GrabsOf(Member(guild, 1)) = {.grab_count = 9, .total_grab_result = 9'000'000'000};
  Feature().GrabsOf(Server().Player()) = {.grab_count = 4, .total_grab_result = 5'000'000'000};
  OpenPackets();
  Tap("GuildRedPacketMainUI/ButtonRanking");
  AwaitScreen(enum_ui_type::GuildRedPacketRankUI);
  Pass(0.5);
  EXPECT_EQ(Text("GuildRedPacketRankUI/MyRank"), "我的排名：2");
  EXPECT_EQ(Text("GuildRedPacketRankUI/MyBonus"), "我的奖金：5000000000");
  EXPECT_EQ(CellText(kRankList, 0, "txtName"), kLongestNickname);
  EXPECT_EQ(CellText(kRankList, 0, "txtTotalGrab"), "9000000000");
  EXPECT_EQ(CellText(kRankList, 0, "txtGrabCount"), "9");
  EXPECT_EQ(Cell(kRankList, 0).Child("imgHead").Require<ui::Image>().Picture(), HeadIconPath(Member(guild, 1).head));
  EXPECT_EQ(Cell(kRankList, 0).Child("imgRank").Require<ui::Image>().Picture(), "UIPrefab/Rank/medal_1");
  EXPECT_FALSE(Cell(kRankList, 0).Child("txtRank").ActiveSelf());
  // Rows count from 0, so row 3 is fourth place: past the medals, it shows its number instead.
  EXPECT_FALSE(Cell(kRankList, 3).Child("imgRank").ActiveSelf());
  EXPECT_EQ(CellText(kRankList, 3, "txtRank"), "4");
  Screenshot("GuildRedPacketRankUI_list");

  // Missing from the ranking, the player reads 0 and 0.
  Tap("GuildRedPacketRankUI/btnRelease");
  Pass(1);
  // An empty ranking stands in for the server's own for this opening; the next one shows the real
  // figures again.
  Server().Answer<CLPFGuildQueryRedPacketRankReq>(CLPFGuildQueryRedPacketRankAck{});
  Tap("GuildRedPacketMainUI/ButtonRanking");
  AwaitScreen(enum_ui_type::GuildRedPacketRankUI);
  Pass(0.5);
  EXPECT_EQ(Text("GuildRedPacketRankUI/MyRank"), "我的排名：0");
  EXPECT_EQ(Text("GuildRedPacketRankUI/MyBonus"), "我的奖金：0");
  Tap("GuildRedPacketRankUI/btnRelease");
  Pass(1);

  // First, the player reads his own bonus.
  Feature().GrabsOf(Server().Player()) = {.grab_count = 12, .total_grab_result = 9'500'000'000};
  Tap("GuildRedPacketMainUI/ButtonRanking");
  AwaitScreen(enum_ui_type::GuildRedPacketRankUI);
  Pass(0.5);
  EXPECT_EQ(Text("GuildRedPacketRankUI/MyRank"), "我的排名：1");
  EXPECT_EQ(Text("GuildRedPacketRankUI/MyBonus"), "我的奖金：9500000000");
  Tap("GuildRedPacketRankUI/btnRelease");
  Pass(1);

  Tap("GuildRedPacketMainUI/CloseHelp/Bg");
  AwaitScreen(enum_ui_type::GuildRedPacketHelpUI);
  Tap("GuildRedPacketHelpUI/btnRelease");
  Pass(1);
  EXPECT_FALSE(IsOpen(enum_ui_type::GuildRedPacketHelpUI));
}

TEST_F(Benefits, TheChairmanFetchesTheDaysWelfareOnce) {
  sandbox::GuildsFeature::Guild& guild = FoundOwn();
  // The welfare is a twentieth of the contribution: 10,000 gives the 500 expected below.
  Feature().PoolOf(guild.info.id).contribute = 10'000;
  OpenHome();
  Tap(kChairmanButtons[2]);
  AwaitScreen(enum_ui_type::GuildChairmanWelfareUI);
  Pass(0.5);
  EXPECT_EQ(Text("GuildChairmanWelfareUI/Limit/LimitNumber/Font"), "10000");
  EXPECT_EQ(Text("GuildChairmanWelfareUI/Bonus/LimitNumber/Font"), "500");
  EXPECT_EQ(Text("GuildChairmanWelfareUI/ButtonGet/Text"), "领取");
  Screenshot("GuildChairmanWelfareUI_ready");

  Tap(kWelfareButton);
  AwaitScreen(enum_ui_type::AwardUI);
  EXPECT_EQ(Text("AwardUI/txtNumber"), "500");
  CloseRewards();
  Await("the fetched mark", [&] { return Text("GuildChairmanWelfareUI/ButtonGet/Text") == "已领取"; });
  EXPECT_FALSE(Find(kWelfareButton).Require<ui::Button>().Interactable());
  Screenshot("GuildChairmanWelfareUI_fetched");
  // The button is greyed by now, so this tap must leave the count of requests at one.
  Tap(kWelfareButton);
  Pass(1);
  EXPECT_EQ(Server().Received<CLPFGuildFetchWelfareReq>().size(), 1u);

  Tap("GuildChairmanWelfareUI/ButtonHelp/Bg");
  AwaitScreen(enum_ui_type::GuildChairmanWelfareHelpUI);
  Tap("GuildChairmanWelfareHelpUI/btnRelease");
  Pass(1);
  EXPECT_FALSE(IsOpen(enum_ui_type::GuildChairmanWelfareHelpUI));
}

TEST_F(Benefits, NoWelfareYetSendsNothing) {
  // No contribution is set here, so the bonus reads 0.
  FoundOwn();
  OpenHome();
  Tap(kChairmanButtons[2]);
  AwaitScreen(enum_ui_type::GuildChairmanWelfareUI);
  Pass(0.5);
  EXPECT_EQ(Text("GuildChairmanWelfareUI/Bonus/LimitNumber/Font"), "0");
  // The button stays enabled, so it is not greying that holds the request back: the tap is taken
  // and still sends nothing.
  EXPECT_TRUE(Find(kWelfareButton).Require<ui::Button>().Interactable());
  Tap(kWelfareButton);
  Pass(1);
  EXPECT_TRUE(Server().Received<CLPFGuildFetchWelfareReq>().empty());
}

}  // namespace
}  // namespace coral
