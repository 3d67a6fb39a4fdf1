// The world boss's screens from a normal room: the schedule with its count-down, the damage ranking, and the
// player's result when a kill pays, or the ranking when it does not; and a whole kill by the seat's own shots, whose
// result drops the rank's reward on the seat as it closes; and the automatic fire, which waits while such a screen
// stands over the room.
#include <functional>

#include "account/game_player.h"
#include "base/object.h"
#include "content/tables/fish_tables.h"
#include "content/tables/item_table.h"
#include "engine/screen.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "framework/core/message_center.h"
#include "framework/core/ui_types/fishing_common_ui.h"
#include "framework/core/ui_types/loading_ui.h"
#include "framework/core/ui_types/world_boss_order_ui.h"
#include "framework/core/ui_types/world_boss_rank_ui.h"
#include "framework/core/ui_types/world_boss_result_ui.h"
#include "framework/ui/items/item_views.h"
#include "framework/ui/ui_manager.h"
#include "net/protocol/room/boss.h"
#include "net/protocol/room/shooting.h"
#include "room/features/world_boss_order_ui.h"
#include "room/features/world_boss_rank_item_ctrl.h"
#include "room/features/world_boss_result_ui.h"
#include "room/model/fish_events.h"
#include "room/model/fishing_room_module.h"
#include "room/scene/fish_base.h"
#include "room/scene/fish_spawn.h"
#include "room/scene/room_links.h"
#include "room/screens/drop_item.h"
#include "sandbox/features/fishing_room.h"
#include "sandbox/features/world_boss.h"
#include "sandbox/roster.h"
#include "sandbox/sandbox.h"
#include "tests/harness/flow/flow_test.h"
#include "tests/room/features/seat_checks.h"

namespace coral {
namespace {

// Runs the client against the sandbox server: a test taps and waits as a player would, while
// Server() pushes messages, prepares answers or shows what the client asked. Each test begins with
// ToRoom(), as the helpers below need the room's screen and module to stand.
class WorldBossFlow : public test::FlowTest {
 public:
  // Robots are turned off before the tap on quick play, so that none joins the room while a boss
  // is fought. That matters to the kill test, where the seat has to be the one player who hit the
  // boss. The three waits then cover the room's screen, the loading screen over it and the
  // player's own data, which need not be ready together.
  void ToRoom() {
    EnterLobby();
    Server().Get<sandbox::FishingRoomFeature>().SetRobotsComing(false);
    Tap("btnQuickPlay");
    AwaitScreen(enum_ui_type::FishingCommonUI, 60);
    Await("the loading screen to close", [&] { return !IsOpen(enum_ui_type::LoadingUI); });
    // The module may not exist yet while this is polled, so it is tested for null before its
    // player is asked for.
    Await("the own player", [&] { return RoomModuleOrNull() && RoomModuleOrNull()->Playerself() != nullptr; });
  }

  // Dereferences without a check, so it may be used only after ToRoom() has returned.
  static FishingRoomModule& Room() { return *RoomModuleOrNull(); }

  // The rows of the ranking that are shown, top first.
  std::vector<Ref<Node>> Rows() const {
    // The result is a snapshot of the cells at this moment. A test that scrolls the list or waits
    // for new data has to call this again instead of keeping the old rows.
    std::vector<Ref<Node>> rows;
    for (const Ref<Node>& row : Find("WorldBossRankUI/content").Children()) {
      // Inactive children are skipped, and so is any child without the row's controller, since the
      // sort below requires one on each row it compares.
      if (row->ActiveSelf() && row->Get<WorldBossRankItemCtrl>()) rows.push_back(row);
    }
    // The order of the children under the list is not relied on; the rank in each row's data
    // decides, so rows[0] is the best place among those shown.
    std::ranges::sort(rows, [](const Ref<Node>& a, const Ref<Node>& b) {
      return a->Require<WorldBossRankItemCtrl>().Data().rank < b->Require<WorldBossRankItemCtrl>().Data().rank;
    });
    return rows;
  }
  static std::string TextOf(const Ref<Node>& row, std::string_view name) {
    return row->Child(name).Require<ui::Label>().Text();
  }

  // The items falling towards a seat.
  size_t Drops() const {
    // Counts the drop items that are active in the hierarchy, so an item that exists under the
    // screen but is switched off, itself or through a parent, does not count as falling.
    size_t falling = 0;
    for (const Ref<DropItem>& drop : Find("FishingCommonUI").GetInChildren<DropItem>())
      falling += drop->GetNode().ActiveInHierarchy() ? 1 : 0;
    return falling;
  }
};

TEST_F(WorldBossFlow, TheScheduleCountsDownToTheNextBossAndLeadsToItsRanking) {
  ToRoom();
  AwaitShown("btnWorldBoss");
  // Read before the screen opens, so the icon check below compares the screen with what the room's
  // module said on its own.
  const int32_t next = Room().GetNextBossId();
  ASSERT_GE(next, 1);
  Pass(1);
  Tap("btnWorldBoss");

  AwaitScreen(enum_ui_type::WorldBossOrderUI);
  // The expected text is worked out from the room's remaining time at the moment of the check, so
  // the test does not depend on when the sandbox's next boss is due.
  EXPECT_EQ(Text("WorldBossOrderUI/TextTime"), WorldBossOrderUI::CountDownText(Room().GetNextBossTime()));
  const std::string at_first = Text("WorldBossOrderUI/TextTime");
  // The text shows whole seconds, so the pause has to be longer than one for the two readings to
  // be sure to differ.
  Pass(2);
  EXPECT_NE(Text("WorldBossOrderUI/TextTime"), at_first) << "it counts down while open";
  EXPECT_EQ(Text("WorldBossOrderUI/TextTime"), WorldBossOrderUI::CountDownText(Room().GetNextBossTime()));
  // One icon of the three may be lit, that of the next boss; the loop checks that the other two
  // are dark as well.
  for (int boss = 1; boss <= 3; ++boss) EXPECT_EQ(Shown(Format("BossIcon/Boss{0}", boss)), boss == next) << boss;
  EXPECT_EQ(Text("TextBossDesc/Desc1"), "世界BOSS现身后，所有炮手可以合力攻击，先打破它的护盾才能将它捕获。");
  EXPECT_FALSE(Text("TextBossDesc/Desc3").empty()) << "the room's own schedule";

  // The last kill's ranking: eight players, the best of whom dealt the killing blow.
  kxproto::CLFRBossRankAck ranking{.boss_config_id = 1};
  // The damage falls by 70,000 a place, from 901,234 for the first to 411,234 for the eighth, so
  // there are no ties and the order of the rows is certain.
  for (int i = 0; i < 8; ++i) {
    // at() throws if the roster has fewer than eight bystanders, which ends the test here and not
    // with a puzzling row count later.
    const sandbox::Account& who = *Server().GetRoster().Bystanders().at(static_cast<size_t>(i));
    ranking.rank_rows.push_back(
        {.user_id = who.user_id, .nickname = who.nickname, .head = who.head, .rank_value = 901'234 - 70'000 * i});
  }
  // The killer is matched to a row by user id. Taking the first row's id puts the mark on place
  // one and leaves place two without it, and both are checked below.
  ranking.killer_user_id = ranking.rank_rows.front().user_id;
  // The answer has to be prepared before the tap below, because opening the ranking is what asks
  // for it.
  Server().Answer<kxproto::CLFRBossRankReq>(ranking);
  Tap("BtnRank");
  AwaitScreen(enum_ui_type::WorldBossRankUI);
  // The window shows the first five and a half; the list holds cells for those alone.
  Await("the ranking", [&] { return Rows().size() == 6; });
  Step();
  Screenshot("WorldBossRankUI_rows");
  EXPECT_FALSE(Shown("WorldBossRankUI/txtEmpty"));
  const auto rows = Rows();
  EXPECT_TRUE(rows[0]->Child("imgRank").ActiveSelf());
  EXPECT_FALSE(rows[0]->Child("txtRank").ActiveSelf());
  EXPECT_TRUE(rows[0]->Child("rectKillFlag").ActiveSelf()) << "the best damage dealt the killing blow";
  EXPECT_FALSE(rows[1]->Child("rectKillFlag").ActiveSelf());
  EXPECT_EQ(TextOf(rows[0], "txtAddition"), "2倍");
  EXPECT_EQ(TextOf(rows[1], "txtAddition"), "1.5倍");
  EXPECT_FALSE(rows[3]->Child("imgRank").ActiveSelf());
  EXPECT_EQ(TextOf(rows[3], "txtRank"), "4");
  // The fourth place lies past the boss's multipliers, so its addition falls back to one.
  EXPECT_EQ(TextOf(rows[3], "txtAddition"), "1倍");
  // 901,234 is 90.1234 in units of ten thousand, and the row shows two decimals of that.
  EXPECT_EQ(TextOf(rows[0], "txtGold"), "90.12万");
  // The first three wear their place's flag; the killer's addition is yellow, the others' white.
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(rows[i]->Child("imgRank").ActiveSelf()) << i;
    // The index counts from 0 and the flags from 1: row 0 wears flag_1 and row 2 wears flag_3.
    EXPECT_EQ(rows[i]->Child("imgRank").Require<ui::Image>().Picture(), Format("UI/Icon/Rank/flag_{0}", i + 1)) << i;
  }
  // The colours are floats, so they are compared by distance with a small tolerance and not for
  // equality.
  const auto expect_colour = [](const Ref<Node>& row, glm::vec4 colour) {
    const Color shown = row->Child("txtAddition").Require<ui::Label>().GetColor();
    EXPECT_LT(glm::distance(glm::vec4(shown.r, shown.g, shown.b, shown.a), colour), 0.01f);
  };
  expect_colour(rows[0], {1, 0.922f, 0.016f, 1});
  expect_colour(rows[1], {1, 1, 1, 1});
  // Each shows its player's name and head, and the places the boss rewards their reward.
  const auto boss = TFishBossHelper::GetRow(1);
  // The expected rewards come from the boss's own table row, the one the ranking's boss_config_id
  // of 1 names, and the loop reads through it.
  ASSERT_TRUE(boss);
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto& who = ranking.rank_rows[i];
    EXPECT_EQ(TextOf(rows[i], "txtName"), who.nickname) << i;
    EXPECT_EQ(rows[i]->Child("imgHead").Require<ui::Image>().Picture(), HeadIconPath(who.head)) << i;
    // Five places are rewarded, so of the six rows in the window indices 0 to 4 take this branch
    // and index 5, the half-visible sixth, must hide both the picture and the count. One pass thus
    // covers both outcomes.
    const bool rewarded = i < boss->BossRankRewardArray.size();
    EXPECT_EQ(rows[i]->Child("imgAward").ActiveSelf(), rewarded) << i;
    EXPECT_EQ(rows[i]->Child("txtAward").ActiveSelf(), rewarded) << i;
    if (!rewarded) continue;
    const ItemInfo& reward = boss->BossRankRewardArray[i];
    // The reward names an item by id and sub id; its icon is in the item table, so the row must be
    // found before the picture can be checked.
    const auto item = ItemRow({reward.ItemID, reward.ItemSubID});
    ASSERT_TRUE(item) << i;
    EXPECT_EQ(rows[i]->Child("imgAward").Require<ui::Image>().Picture(), ItemIconPath(item->Icon)) << i;
    EXPECT_EQ(TextOf(rows[i], "txtAward"), Format("X{0}", reward.ItemCount)) << i;
  }

  // Dragged up to its end, the list shows the last places, past those rewarded.
  Drag(*Find("WorldBossRankUI/content").Parent(), Vec2(0, 900));
  // Gives the list time to come to rest after the drag. The rows are then gathered again, as those
  // taken before it tell of the first places.
  Pass(2);
  const auto last = Rows();
  ASSERT_FALSE(last.empty());
  // Eight players were sent, so the bottom row has to be place 8.
  EXPECT_EQ(TextOf(last.back(), "txtRank"), "8");
  EXPECT_FALSE(last.back()->Child("imgAward").ActiveSelf()) << "five places are rewarded";
}

// A boss that comes while the schedule is open takes the count down's place.
TEST_F(WorldBossFlow, TheScheduleShowsTheBossThatComesWithoutACountDown) {
  ToRoom();
  AwaitShown("btnWorldBoss");
  Pass(1);
  Tap("btnWorldBoss");
  AwaitScreen(enum_ui_type::WorldBossOrderUI);
  // Seen before the boss comes, so that its absence further down can be put down to the boss and
  // not to a screen that had no count down at all.
  EXPECT_TRUE(Shown("WorldBossOrderUI/TextTime"));
  // The times are the server's, in milliseconds: the boss starts at this very moment and stays for
  // 180,000 ms, three minutes.
  const auto now = static_cast<uint64_t>(Server().NowMs());
  Server().Push(kxproto::CLFRBossAppearNtf{
      .boss_info = {.config_id = 2, .start_time = now, .stop_time = now + 180'000, .left_blood = 100}});
  // The wait is for the room's model to know the boss; the step after it lets the open screen take
  // that in before it is checked.
  Await("the boss", [&] { return Room().GetBoss() != nullptr; });
  Step();
  EXPECT_FALSE(Shown("WorldBossOrderUI/TextTime"));
  // The icon follows the boss that came, number 2, whichever one the schedule had announced.
  for (int boss = 1; boss <= 3; ++boss) EXPECT_EQ(Shown(Format("BossIcon/Boss{0}", boss)), boss == 2) << boss;
}

TEST_F(WorldBossFlow, AKillThatPaysShowsTheResultAndOneThatDoesNotTheRanking) {
  ToRoom();
  const auto now = static_cast<uint64_t>(Server().NowMs());
  Server().Push(kxproto::CLFRBossAppearNtf{
      .boss_info = {.config_id = 1, .start_time = now, .stop_time = now + 180'000, .left_blood = 100}});
  Await("the boss", [&] { return Room().GetBoss() != nullptr; });
  // Second place with gold. The gain decides which screen opens: above zero it is the result, at
  // zero the ranking, as the second half of the test shows.
  Server().Push(kxproto::CLFRBossKilledNtf{.rank = 2, .gain_currency = 300'000});
  AwaitScreen(enum_ui_type::WorldBossResultUI);
  // The middle factor is worked back from the gain: 300,000 / (500 x 1.5) = 400, where 1.5 is the
  // multiplier of second place. The total is written as 30 units of ten thousand.
  EXPECT_EQ(Text("WorldBossResultUI/TextGold"), "500x400x1.5=30万");
  EXPECT_TRUE(Shown("WorldBossResultUI/BossIcon/Boss1"));
  // The notice pushed above lists no items, so this count cannot have come from it.
  EXPECT_EQ(Text("WorldBossResultUI/TextAward"), "X2");
  Pass(1);
  Tap("WorldBossResultUI/btnRelease");
  Await("the result to close", [&] { return !IsOpen(enum_ui_type::WorldBossResultUI); });

  // Without gold, the ranking opens in its place, and its closing drops what the kill gave.
  Server().Push(kxproto::CLFRBossKilledNtf{.rank = 9, .gain_currency = 0, .item_length = 1, .item_array = {{0, 1, 5}}});
  AwaitScreen(enum_ui_type::WorldBossRankUI);
  // Counted while the ranking is open, so that the next unpaid kill has to add exactly one request
  // to it.
  const size_t asked = Server().Received<kxproto::CLFRBossRankReq>().size();
  Server().Push(kxproto::CLFRBossKilledNtf{.rank = 9, .gain_currency = 0});
  Await("the ranking asked again", [&] { return Server().Received<kxproto::CLFRBossRankReq>().size() == asked + 1; });
  // The first notice's item is held back for as long as the ranking stands open.
  EXPECT_EQ(Drops(), 0u);
  Pass(1);
  Tap("WorldBossRankUI/btnRelease");
  Await("the ranking to close", [&] { return !IsOpen(enum_ui_type::WorldBossRankUI); });
  // The second notice carried no items, so what falls now is the first one's. A later kill without
  // items must not wipe what an earlier one left waiting.
  Await("the items to drop", [&] { return Drops() > 0; });
}

// Automatic fire spends nothing while the player reads a screen over the room, the kill's result or the schedule,
// and goes on as it closes, the toggle on throughout.
TEST_F(WorldBossFlow, AutomaticFireWaitsWhileAScreenStandsOverTheRoom) {
  ToRoom();
  // Counts the shots the server received, not those drawn in the client, so it tells what the seat
  // really spent.
  const auto shots = [&] { return Server().Received<kxproto::CLFRShootReq>().size(); };
  Tap("togAuto");
  const auto now = static_cast<uint64_t>(Server().NowMs());
  Server().Push(kxproto::CLFRBossAppearNtf{
      .boss_info = {.config_id = 1, .start_time = now, .stop_time = now + 180'000, .left_blood = 100}});
  Await("the boss", [&] { return Room().GetBoss() != nullptr; });
  // Each case pairs a screen with the way it opens: the result comes by a push from the server,
  // the schedule by the player's own tap.
  struct Case {
    const char* name;
    UIType screen;
    std::function<void()> open;
  };
  const Case cases[] = {
      {"the kill's result", enum_ui_type::WorldBossResultUI,
       [&] { Server().Push(kxproto::CLFRBossKilledNtf{.rank = 2, .gain_currency = 300'000}); }},
      {"the schedule", enum_ui_type::WorldBossOrderUI, [&] { Tap("btnWorldBoss"); }},
  };
  for (const Case& c : cases) {
    // First shows that the seat does fire with no screen open. Without this the held count below
    // could stand still for some other reason and the test would still pass.
    const size_t before = shots();
    Pass(1);
    ASSERT_GT(shots(), before) << c.name << ": the seat fires by itself";
    c.open();
    AwaitScreen(c.screen);
    Step();
    // Taken a step after the screen has opened, so that a shot sent just as it opened is not
    // counted against the wait.
    const size_t held = shots();
    Pass(3);
    EXPECT_EQ(shots(), held) << c.name;
    // The wait must not work by switching the toggle off, or the fire could not go on by itself
    // once the screen closes.
    EXPECT_TRUE(IsOn("togAuto")) << c.name;
    // Both screens name their closing button alike, so the path is built from the screen's name.
    Tap(Format("{0}/btnRelease", NameOf(c.screen)));
    Await("the screen to close", [&] { return !IsOpen(c.screen); });
    Pass(1);
    // Compared with the held count and not with the first one, so that only shots fired after the
    // closing can satisfy it.
    EXPECT_GT(shots(), held) << c.name << ": the fire goes on";
  }
  // Switches the automatic fire off again, so the test does not end with the seat still shooting.
  Tap("togAuto");
}

TEST_F(WorldBossFlow, TheSeatKillsTheBossAndItsResultDropsTheRanksRewardOnTheSeatAsItCloses) {
  ToRoom();
  Object listener;
  Value kill;
  // The notice is caught on the client's bus. The value stays null until the boss falls, and the
  // firing loop below uses that as its signal to stop.
  Bus().AddListener(msg_type::ROOM_BOSS_KILL_NTF, listener, [&](const Message& message) { kill = message.content; });
  // The boss comes through the sandbox's own feature and not by a pushed message, so the blood,
  // the ranking and the reward in this test are the sandbox's work.
  Server().Get<sandbox::WorldBossFeature>().Summon(Server().Player(), 1);
  Await("the boss in the sea", [&] {
    // The boss is found in the sea under the fish id -1. The search gives null until it has
    // spawned, so that is checked before its node is asked for.
    const Ref<FishBase> boss = FishSpawn::Instance()->FindFishById(-1);
    return boss && boss->GetNode().ActiveInHierarchy();
  });
  Pass(1);
  // Before any hit its ranking is empty, and shows no rows.
  AwaitShown("btnWorldBossRank");
  Tap("btnWorldBossRank");
  AwaitScreen(enum_ui_type::WorldBossRankUI);
  // No rows will come to wait for, so the test waits until the request has reached the server and
  // then leaves half a second for the empty answer to be shown.
  Await("the ranking", [&] { return !Server().Received<kxproto::CLFRBossRankReq>().empty(); });
  Pass(0.5);
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(Shown("WorldBossRankUI/txtEmpty")) << "an empty ranking says so";
  Screenshot("WorldBossRankUI_empty");
  Tap("WorldBossRankUI/btnRelease");
  Await("the ranking to close", [&] { return !IsOpen(enum_ui_type::WorldBossRankUI); });
  Pass(1);

  // A few shots' worth of blood is left; the seat fires at the boss until it falls.
  const int64_t gun = Room().Playerself()->gun_value;
  // The blood is set in terms of the seat's gun, so the fight takes about as long with any gun: a
  // gun of 10 leaves 40, a gun of 100 leaves 400.
  Server().Get<sandbox::WorldBossFeature>().SetBloodLeft(Server().Player(), 4 * gun);
  // The boss swims, so its place is worked out anew at each call. Once it is gone the middle of
  // the screen stands in for it, and nothing is read through a null boss.
  const auto boss_point = [] {
    const Ref<FishBase> boss = FishSpawn::Instance()->FindFishById(-1);
    return boss ? screen::FromWorld(Vec2(boss->GetNode().Position())) : screen::Size() / 2.0f;
  };
  // The pointer stays down from here to Release(), and each poll of the wait moves it after the
  // boss so the seat keeps aiming at it.
  Press(boss_point());
  Await(
      "the kill",
      [&] {
        MovePointer(boss_point());
        return !kill.IsNull();
      },
      120);
  Release();
  // The cast gives null if the message held another type, so it is asserted before any field is
  // read.
  const auto notice = kill.AsShared<const kxproto::CLFRBossKilledNtf>();
  ASSERT_TRUE(notice);
  ASSERT_GT(notice->gain_currency, 0) << "the only one who hit it is paid";
  EXPECT_EQ(notice->rank, 1);
  ASSERT_EQ(notice->item_array.size(), 1u);
  // Kept to compare the client's and the server's counts of this item once the reward has landed.
  const ItemKey reward{notice->item_array[0].item_id, notice->item_array[0].item_sub_id};

  AwaitScreen(enum_ui_type::WorldBossResultUI);
  // The gain depends on the fight, so the expected text is built from the notice's own figure:
  // base 500, the multipliers of the three best places, and rank 1, whose multiplier is 2.
  EXPECT_EQ(Text("WorldBossResultUI/TextGold"),
            WorldBossResultUI::GoldText(500, {2, 1.5, 1.2}, 1, notice->gain_currency));
  EXPECT_EQ(Text("WorldBossResultUI/TextAward"), Format("X{0}", notice->item_array[0].item_count));
  EXPECT_TRUE(Shown("WorldBossResultUI/BossIcon/Boss1"));
  EXPECT_EQ(Drops(), 0u) << "the reward waits for the result to close";
  Pass(1);
  Tap("WorldBossResultUI/btnRelease");
  Await("the result to close", [&] { return !IsOpen(enum_ui_type::WorldBossResultUI); });
  Await("the reward to drop", [&] { return Drops() > 0; });
  // Long enough for the items to be seen in mid-fall in the screenshot, and short enough that they
  // have not landed.
  Pass(0.3);
  Screenshot("FishingCommonUI_worldBossReward");
  Await("the drop to land", [&] { return Drops() == 0; });
  // Client and server have to agree on the count once the drop is over: the falling items are a
  // show of the reward and must not add to it.
  EXPECT_EQ(Player().ItemCount(reward), Server().Player().Count(reward));

  // The ranking of the kill: the seat alone, first, with the killer's mark.
  Tap("btnWorldBoss");
  AwaitScreen(enum_ui_type::WorldBossOrderUI);
  Tap("BtnRank");
  AwaitScreen(enum_ui_type::WorldBossRankUI);
  // The robots were kept out and nobody else hit the boss, so one row is the whole ranking.
  Await("the ranking", [&] { return Rows().size() == 1; });
  EXPECT_EQ(TextOf(Rows()[0], "txtName"), Player().nick_name);
  EXPECT_TRUE(Rows()[0]->Child("rectKillFlag").ActiveSelf());
  Pass(1);
  // The ranking was opened from the schedule and stands over it, so it is closed first; the
  // schedule is still open beneath it and needs a tap of its own.
  Tap("WorldBossRankUI/btnRelease");
  Await("the ranking to close", [&] { return !IsOpen(enum_ui_type::WorldBossRankUI); });
  Pass(1);
  Tap("WorldBossOrderUI/btnRelease");
  Await("the schedule to close", [&] { return !IsOpen(enum_ui_type::WorldBossOrderUI); });

  // Both screens are closed by now, so this last check runs on the bare room and shows that the
  // seat still works after the kill.
  test::ExpectSeatFiresAndSettles(*this);
}

// These are static functions of plain values, so the test needs neither the fixture nor a room.
TEST(WorldBossTexts, CountDownAndPayout) {
  // 7 h 5 min 30 s is 25,530 seconds, given in milliseconds; each part is padded to two digits.
  EXPECT_EQ(WorldBossOrderUI::CountDownText(((7 * 60 + 5) * 60 + 30) * 1000), "07:05:30");
  EXPECT_EQ(WorldBossOrderUI::CountDownText(0), "00:00:00");
  EXPECT_EQ(WorldBossOrderUI::CountDownText(((9 * 60 + 9) * 60 + 10) * 1000), "09:09:10");
  EXPECT_EQ(WorldBossOrderUI::CountDownText(((10 * 60 + 10) * 60 + 9) * 1000), "10:10:09");
  // A time already past reads as zero and not as a negative count.
  EXPECT_EQ(WorldBossOrderUI::CountDownText(-5000), "00:00:00");
  // 26 hours lose their whole day and read as 2.
  EXPECT_EQ(WorldBossOrderUI::CountDownText(int64_t{26} * 3600 * 1000), "02:00:00") << "whole days are not shown";
  // Without multipliers the factor is 1, so the middle one is 5000 / 100 = 50. A total below ten
  // thousand is written out in full.
  EXPECT_EQ(WorldBossResultUI::GoldText(100, {}, 7, 5000), "100x50x1=5000");
  // Rank 2 takes the second multiplier: 300,000 / (100 x 1.5) = 2000.
  EXPECT_EQ(WorldBossResultUI::GoldText(100, {2, 1.5}, 2, 300'000), "100x2000x1.5=30万");
  // A base of 0 gives a middle factor of 0 where a division by it would have no answer; the gain
  // is still shown as it came.
  EXPECT_EQ(WorldBossResultUI::GoldText(0, {}, 1, 5000), "0x0x1=5000");
  // Ranks count from 1, so with two multipliers rank 3 lies past the end and gets 1.
  EXPECT_EQ(WorldBossRankItemCtrl::AdditionText({2, 1.5}, 3), "1倍");
  EXPECT_EQ(WorldBossRankItemCtrl::AdditionText({2, 1.5}, 2), "1.5倍");
  // Rank 0 is no place at all and must not be turned into an index of -1; it too gets 1.
  EXPECT_EQ(WorldBossRankItemCtrl::AdditionText({2, 1.5}, 0), "1倍");
}

}  // namespace
}  // namespace coral
