// The guild's warehouse: donating, the chairman's hand-out through the member picker, what a member may see and do,
// and the journal with its pages.
#include "sandbox/features/guild_warehouse.h"

#include <functional>

#include "account/events/guild_events.h"
#include "content/tables/global_tables.h"
#include "content/tables/item_table.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "framework/core/time_helper.h"
#include "framework/core/ui_types/guild_home_ui.h"
#include "framework/core/ui_types/guild_warehouse_journal_ui.h"
#include "framework/core/ui_types/guild_warehouse_ui.h"
#include "framework/core/ui_types/guild_warhead_allot_ui.h"
#include "framework/core/ui_types/input_box_ui.h"
#include "framework/core/ui_types/main_ui.h"
#include "framework/core/ui_types/message_box_ui.h"
#include "framework/ui/items/item_info_item.h"
#include "framework/ui/items/item_views.h"
#include "hall/hub/global_row.h"
#include "hall/hub/guild_journal_hub.h"
#include "hall/hub/own_guild_requests_hub.h"
#include "net/protocol/platform/guild_benefits.h"
#include "social/guild_warehouse_journal_ui.h"
#include "social/guild_warehouse_rules.h"
#include "social/guild_warehouse_ui.h"
#include "social/guild_warhead_allot_ui.h"
#include "tests/social/guild_flow.h"

namespace coral {
namespace {

using kxproto::CLPFGuildBagFetchItemReq;
using kxproto::CLPFGuildBagQueryLogReq;
using kxproto::CLPFGuildBagStoreItemReq;
using sandbox::GuildsFeature;
using sandbox::GuildWarehouseFeature;

// The warehouse screen's two grids: the guild's store here, the player's own items below. Both
// hold the same kind of cell, so CellOf() serves either.
constexpr const char* kStoreCells = "GuildWarehouseUI/scrollWarehouse/Content";
constexpr const char* kOwnCells = "GuildWarehouseUI/scrollKnapsack/Content";
constexpr const char* kJournal = "GuildWarehouseJournalUI/rectContent";
constexpr const char* kMembers = "GuildWarheadAllotUI/Content_WarheadAllot/ScrollView/Content";
constexpr ItemKey kLock{1, 1};     // donated ten at a time
constexpr ItemKey kWarhead{1, 8};  // one at a time
constexpr uint32_t kDaySeconds = 86'400;
constexpr const char* kWarehouseLongestNickname =
    "海底两万里超级捕鱼达";  // ten characters: thirty bytes of the thirty-two

// Fixture for the warehouse tests. FoundOwn() makes the player a chairman and JoinSeeded() a plain
// member; a test then stocks the store on the server, opens the screen and compares the cells
// shown with the requests received and the server's own counts. Goods and member details are set
// before OpenWarehouse() wherever the client should find them on arrival.
class Warehouse : public test::GuildFlow {
 protected:
  // Donating through this puts goods in the store and lines in the journal without a client
  // request, so the requests counted in the tests are only those that taps have caused.
  GuildWarehouseFeature& Store() { return Server().Get<GuildWarehouseFeature>(); }
  // Gives a card that runs ten days, 864000 seconds, from the server's present time. It travels
  // with the sign-in, so it must be called before the home is opened; a test already signed in
  // sets the client's field itself.
  void GiveMonthCard() {
    Server().Player().login_extras.emplace_back("month_card_expire_time",
                                                int64_t{Server().NowSeconds()} + 10 * kDaySeconds);
  }
  void OpenWarehouse() {
    OpenHome();
    Tap("GuildHomeUI/Content_GuildHome/MapUI/WarehouseButton");
    AwaitScreen(enum_ui_type::GuildWarehouseUI);
    Pass(1);
  }
  // The shown cell of a grid that holds that item.
  Node& CellOf(std::string_view grid, ItemKey item) {
    // Hidden cells are skipped because a grid keeps those it no longer needs, perhaps with an old
    // item in them. Id and sub id must both match. The cell is to be looked up again after a
    // change, since a redrawn grid may show another item in the same one.
    for (const Ref<Node>& cell : Find(grid).Children()) {
      const Ref<ItemInfoItem> view = cell->ActiveSelf() ? cell->Get<ItemInfoItem>() : nullptr;
      if (view && view->GetData().Key() == item) return *cell;
    }
    // A missing item ends the test here, so callers can use the result unchecked.
    throw test::Stuck("the grid shows no such item");
  }
  // What the server holds, as against what a grid shows. An item without an entry counts as 0, the
  // same as one used up.
  int64_t StoreCount(int32_t guild_id, ItemKey item) {
    for (const auto& held : Store().StoreOf(guild_id).items) {
      if (held.item_id == item.id && held.item_sub_id == item.sub_id) return held.item_count;
    }
    return 0;
  }
};

TEST_F(Warehouse, TheChairmanDonatesAndHandsAnItemToAChosenMember) {
  GuildsFeature::Guild& guild = FoundOwn();
  sandbox::Account& receiver = Member(guild, 2);
  // Set before the screens open, so that the picker's row and the question both have to carry the
  // longest name.
  receiver.nickname = kWarehouseLongestNickname;
  // Two kinds of item from two other members: hence two cells in the store, and none of it taken
  // from the chairman's own items.
  Store().Donate(guild.info.id, Member(guild, 1), kWarhead, 6);
  Store().Donate(guild.info.id, Member(guild, 3), {2, 3}, 40);
  GiveMonthCard();
  OpenWarehouse();
  EXPECT_EQ(Rows(kStoreCells), 2);
  // The chairman sees the store's counts.
  EXPECT_EQ(CellOf(kStoreCells, kWarhead).Child("txtNumber").ActiveSelf(), true);
  // The player's grid leaves out what may not be donated, so it is compared with the rule's list
  // and not with everything held.
  EXPECT_EQ(Rows(kOwnCells), static_cast<int>(guild_warehouse_rules::Donatable(Player().item_list).size()));
  // Both grids show pictures and counts, without the items' names.
  for (const char* grid : {kStoreCells, kOwnCells}) {
    for (const Ref<Node>& cell : Find(grid).Children()) {
      if (!cell->ActiveSelf()) continue;
      EXPECT_EQ(cell->Child("txtItemName").Require<ui::Label>().Text(), "") << grid;
      EXPECT_TRUE(cell->Child("txtNumber").ActiveSelf()) << grid;
    }
  }
  Screenshot("GuildWarehouseUI_chairman");

  // Donating twenty locks: the box steps by the item's group.
  const int64_t held = Player().ItemCount(kLock);
  Tap(CellOf(kOwnCells, kLock).Child("imgItemIcon"));
  AwaitScreen(enum_ui_type::InputBoxUI);
  EXPECT_EQ(Text("InputBoxUI/inputNumber"), "0");
  // A lock's group is ten, so two taps lead from 0 to 10 to 20.
  Tap("InputBoxUI/btnAdd");
  Tap("InputBoxUI/btnAdd");
  EXPECT_EQ(Text("InputBoxUI/inputNumber"), "20");
  Screenshot("InputBoxUI_donate");
  Tap("InputBoxUI/btnSure");
  EXPECT_EQ(Toast(), "操作成功");
  ASSERT_EQ(Server().Received<CLPFGuildBagStoreItemReq>().size(), 1u);
  // The request carries pieces, not groups: 20, not 2.
  EXPECT_EQ(Server().Received<CLPFGuildBagStoreItemReq>()[0].item.item_count, 20);
  EXPECT_EQ(Player().ItemCount(kLock), held - 20);
  // The store held no locks before, so finding this cell at all shows that the grid was drawn
  // again.
  EXPECT_EQ(CellOf(kStoreCells, kLock).Child("txtNumber").Require<ui::Label>().Text(), "20");
  EXPECT_EQ(CellOf(kOwnCells, kLock).Child("txtNumber").Require<ui::Label>().Text(), std::to_string(held - 20));

  // Handing two warheads out goes on to the picker, which narrows the members by id.
  Tap(CellOf(kStoreCells, kWarhead).Child("imgItemIcon"));
  AwaitScreen(enum_ui_type::InputBoxUI);
  // For the chairman's own store the box's button reads "choose a member": confirming the number
  // sends nothing yet and leads to the picker.
  EXPECT_EQ(Text("InputBoxUI/txtSure"), "选择成员");
  // Warheads go one at a time, so here the same two taps give 2.
  Tap("InputBoxUI/btnAdd");
  Tap("InputBoxUI/btnAdd");
  Tap("InputBoxUI/btnSure");
  AwaitScreen(enum_ui_type::GuildWarheadAllotUI);
  Pass(0.5);
  // The chairman is listed among the members: one more than the extra ones.
  EXPECT_EQ(Rows(kMembers), 1 + kExtraMembers);
  Screenshot("GuildWarheadAllotUI");
  Type("GuildWarheadAllotUI/InputID", std::to_string(receiver.user_id));
  Tap("GuildWarheadAllotUI/Search");
  Pass(0.5);
  ASSERT_EQ(Rows(kMembers), 1);
  EXPECT_EQ(CellText(kMembers, 0, "txtUserName"), kWarehouseLongestNickname);
  Screenshot("GuildWarheadAllotUI_found");
  // An emptied field brings everyone back.
  Find("GuildWarheadAllotUI/InputID").Require<ui::InputField>().SetText("");
  Pass(0.5);
  EXPECT_EQ(Rows(kMembers), 1 + kExtraMembers);
  Type("GuildWarheadAllotUI/InputID", std::to_string(receiver.user_id));
  Tap("GuildWarheadAllotUI/Search");
  Pass(0.5);
  ASSERT_EQ(Rows(kMembers), 1);
  Tap(Cell(kMembers, 0).Child("btnChoose"));
  AwaitScreen(enum_ui_type::MessageBoxUI);
  // The question must name the item, the number from the box two screens back, and the member by
  // both nickname and id.
  EXPECT_EQ(Text("MessageBoxUI/txtContent"),
            Format("您确定将\n“黄金弹头”*2\n分配给\n玩家“{0}({1})”", kWarehouseLongestNickname, receiver.user_id));
  // Read before the confirmation. The receiver is the server's own account by reference, so
  // counting again later shows the new number.
  const int64_t receiver_had = receiver.Count(kWarhead);
  Tap("MessageBoxUI/btnOK");
  EXPECT_EQ(Toast(), "操作成功");
  // The picker closes by itself once the hand-out has succeeded, and the store's grid is there to
  // be read again.
  EXPECT_FALSE(IsOpen(enum_ui_type::GuildWarheadAllotUI));
  ASSERT_EQ(Server().Received<CLPFGuildBagFetchItemReq>().size(), 1u);
  EXPECT_EQ(Server().Received<CLPFGuildBagFetchItemReq>()[0].user_id, receiver.user_id);
  EXPECT_EQ(receiver.Count(kWarhead), receiver_had + 2);
  // Six donated less the two handed out.
  EXPECT_EQ(StoreCount(guild.info.id, kWarhead), 4);
  EXPECT_EQ(CellOf(kStoreCells, kWarhead).Child("txtNumber").Require<ui::Label>().Text(), "4");
}

// Takes the conditions one after another, and each is met before the next is tried; otherwise an
// earlier refusal would answer in place of the one meant.
TEST_F(Warehouse, DonatingNeedsAMonthCardTheVipLevelAndAWholeGroup) {
  FoundOwn();
  OpenWarehouse();
  // Finds the cell anew for each tap, because the grid may have been redrawn after a change of
  // count.
  const auto tap_lock = [&] { Tap(CellOf(kOwnCells, kLock).Child("imgItemIcon")); };
  tap_lock();
  EXPECT_EQ(Toast(), GuildWarehouseUI::kNeedMonthCard);

  // The client's field is set directly: the sign-in that would have brought a card is already
  // past.
  Player().month_card_expire_time = Server().NowSeconds() + 10 * kDaySeconds;
  const int32_t vip = Player().vip_level;
  // One level below the table's limit, whatever that is. The old level is put back afterwards so
  // that it does not hinder the steps that follow.
  Player().vip_level = HallGlobal().GuildBagStoreItemVipLimit - 1;
  tap_lock();
  EXPECT_EQ(Toast(), Format("需VIP等级达到{0}级才可以捐赠", HallGlobal().GuildBagStoreItemVipLimit));
  Player().vip_level = vip;

  // Fewer than a group cannot go; exactly a group can.
  Server().GetLedger().Set(Server().Player(), kLock, 9);
  Await("the new count", [&] { return Player().ItemCount(kLock) == 9; });
  Pass(1);
  tap_lock();
  EXPECT_EQ(Toast(), "持有的锁定的数量少于10,不可捐赠");
  EXPECT_FALSE(IsOpen(enum_ui_type::InputBoxUI));
  Server().GetLedger().Set(Server().Player(), kLock, 10);
  Await("the new count", [&] { return Player().ItemCount(kLock) == 10; });
  Pass(1);
  tap_lock();
  AwaitScreen(enum_ui_type::InputBoxUI);
  // With ten held, the first tap gives 10 and the second leaves it there, so 10 and not 20 is
  // sent.
  Tap("InputBoxUI/btnAdd");
  Tap("InputBoxUI/btnAdd");  // no further than what is held
  Tap("InputBoxUI/btnSure");
  Await("the donation", [&] { return Server().Received<CLPFGuildBagStoreItemReq>().size() == 1; });
  EXPECT_EQ(Server().Received<CLPFGuildBagStoreItemReq>()[0].item.item_count, 10);
  EXPECT_TRUE(Server().Received<CLPFGuildBagStoreItemReq>().size() == 1);
}

TEST_F(Warehouse, AMemberSeesNoCountsHandsNothingOutReadsOnlyTheirOwnLinesAndMayLeave) {
  GuildsFeature::Guild& guild = JoinSeeded();
  // Donated in the player's own name, so that the journal has a line they may read.
  Store().Donate(guild.info.id, Server().Player(), kWarhead, 3);
  const size_t all_lines = Store().StoreOf(guild.info.id).journal.size();
  ASSERT_GT(all_lines, 1u);
  OpenWarehouse();
  // The loop below checks nothing on an empty grid and would pass without proving anything.
  ASSERT_GT(Rows(kStoreCells), 0);
  for (const Ref<Node>& cell : Find(kStoreCells).Children()) {
    if (cell->ActiveSelf()) {
      EXPECT_FALSE(cell->Child("txtNumber").ActiveSelf());
    }
  }
  Screenshot("GuildWarehouseUI_member");
  // The first cell will do: the refusal depends on who taps, not on the item.
  Tap(Find(kStoreCells).ChildAt(0).Child("imgItemIcon"));
  EXPECT_EQ(Toast(), GuildWarehouseUI::kChairmanOnly);
  EXPECT_FALSE(IsOpen(enum_ui_type::InputBoxUI));

  // A shorter store on the refresh hides the cells it no longer needs.
  const int cells = Find(kStoreCells).ChildCount();
  auto& stocked = Store().StoreOf(guild.info.id).items;
  // Used-up entries go first, so that the one kept by resize(1) is an item with a count, which the
  // grid shows.
  std::erase_if(stocked, [](const auto& item) { return item.item_count <= 0; });
  stocked.resize(1);
  Tap("GuildWarehouseUI/btnRefresh");
  Await("the shorter store", [&] { return Rows(kStoreCells) == 1; });
  EXPECT_EQ(Find(kStoreCells).ChildCount(), cells);

  Tap("GuildWarehouseUI/btnLog");
  AwaitScreen(enum_ui_type::GuildWarehouseJournalUI);
  Pass(0.5);
  // Their welcome gift and their donation, of all the guild's lines.
  EXPECT_EQ(Rows(kJournal), 2);
  // The newest line comes first: the donation in row 0, the earlier welcome gift in row 1.
  EXPECT_NE(CellText(kJournal, 0, "txtDesc").find(Format("(UID:{0})为公会捐献了“黄金弹头”*3", Player().user_id)),
            std::string::npos);
  EXPECT_NE(CellText(kJournal, 1, "txtDesc").find(Format("(UID:{0})表现积极，获得公会奖励", Player().user_id)),
            std::string::npos);
  Screenshot("GuildWarehouseJournalUI_member");
  Tap("GuildWarehouseJournalUI/btnRelease");
  Pass(1);
  Tap("GuildWarehouseUI/btnRelease");
  Pass(1);

  OpenHall();
  Tap("GuildHallUI/ButtonExit");
  AwaitScreen(enum_ui_type::MessageBoxUI);
  Tap("MessageBoxUI/btnOK");
  AwaitScreen(enum_ui_type::MainUI);
  // Both must hold: the client's player belongs to no guild, and the guild's home has closed over
  // the lobby.
  Await("the lobby", [&] { return Player().guild_id == 0 && !IsOpen(enum_ui_type::GuildHomeUI); });
  // The server has let the member go as well, not just the client.
  EXPECT_EQ(Server().Player().State<GuildsFeature::Membership>().guild_id, 0);
}

TEST_F(Warehouse, ThePickerWithoutAnItemListsTheMembersAndHandsOutNothing) {
  FoundOwn();
  OpenHome();
  // Opened without arguments, where the warehouse passes on the item and number from its box.
  UI().OpenUI(enum_ui_type::GuildWarheadAllotUI);
  AwaitScreen(enum_ui_type::GuildWarheadAllotUI);
  Pass(0.5);
  EXPECT_EQ(Rows(kMembers), 1 + kExtraMembers);
  Tap(Cell(kMembers, 1).Child("btnChoose"));
  // Time is passed before looking, since a question or a request that came a moment later would
  // otherwise go unseen.
  Pass(1);
  EXPECT_FALSE(IsOpen(enum_ui_type::MessageBoxUI));
  EXPECT_TRUE(Server().Received<CLPFGuildBagFetchItemReq>().empty());
}

// The picker's rows show each member, follow the guild's members when they are asked for again, show one member that
// a query names, and a field emptied after a search searches no more.
TEST_F(Warehouse, ThePickerFollowsTheMembersAndItsField) {
  GuildsFeature::Guild& guild = FoundOwn();
  sandbox::Account& member = Member(guild, 1);
  // Values set on the server before the home is opened, to be found again in the picker's row.
  member.head = 4;
  member.vip_level = 3;
  OpenHome();
  UI().OpenUI(enum_ui_type::GuildWarheadAllotUI);
  AwaitScreen(enum_ui_type::GuildWarheadAllotUI);
  Pass(0.5);
  Type("GuildWarheadAllotUI/InputID", std::to_string(member.user_id));
  Tap("GuildWarheadAllotUI/Search");
  Pass(0.5);
  ASSERT_EQ(Rows(kMembers), 1);
  EXPECT_EQ(CellText(kMembers, 0, "txtUserId"), std::to_string(member.user_id));
  EXPECT_EQ(CellText(kMembers, 0, "txtUserVIP"), "VIP3");
  EXPECT_EQ(Cell(kMembers, 0).Child("imgHeadIcon").Require<ui::Image>().Picture(), HeadIconPath(4));

  // Emptied, the field brings everyone back, and the search button then narrows nothing.
  Find("GuildWarheadAllotUI/InputID").Require<ui::InputField>().SetText("");
  Pass(0.5);
  // With no id in the field, the search must leave the full list and not look for the id searched
  // before.
  Tap("GuildWarheadAllotUI/Search");
  Pass(0.5);
  EXPECT_EQ(Rows(kMembers), 1 + kExtraMembers);

  // A member gone is gone from the rows once the guild is asked for again.
  Member(guild, kExtraMembers).State<GuildsFeature::Membership>() = {};
  // The last entry is the member whose membership was just cleared, so the list and the accounts
  // agree. The count in the guild's info is kept in step too.
  guild.members.pop_back();
  guild.info.member_count = static_cast<int32_t>(guild.members.size());
  OwnGuildRequests().SendGuildQueryInfoReq(false);
  // The chairman and the extra members, less one, make exactly the number of extra members. The
  // open picker must redraw without being closed.
  Await("the member gone", [&] { return Rows(kMembers) == kExtraMembers; });

  // A member that a query names is shown alone.
  Bus().SendMessage(msg_type::CLIENT_GUILD_MEMBER_QUERY_ACK, {},
                    std::make_shared<const kxproto::CLPFGuildMember>(
                        kxproto::CLPFGuildMember{.user_id = member.user_id, .nickname = member.nickname}));
  // The answer is put on the client's bus by hand, with no query sent; the picker listens there
  // and narrows its rows to the member named.
  Pass(0.5);
  ASSERT_EQ(Rows(kMembers), 1);
  EXPECT_EQ(CellText(kMembers, 0, "txtUserId"), std::to_string(member.user_id));
}

TEST_F(Warehouse, TheJournalLoadsItsPagesOnceEachAsItReachesItsEnd) {
  GuildsFeature::Guild& guild = FoundOwn();
  // Two full pages of 100 and a short one of 50, so that both kinds of page end are met.
  constexpr int kLines = 250;
  Member(guild, 1).nickname = kWarehouseLongestNickname;
  // The remainder plus one runs over the extra members from 1 up, so the chairman at 0 donates
  // nothing.
  for (int i = 0; i < kLines; ++i) Store().Donate(guild.info.id, Member(guild, 1 + i % kExtraMembers), kLock, 10);
  // The newest line is turned into a hand-out, so the first two rows show both wordings.
  Store().StoreOf(guild.info.id).journal.front().type = GuildWarehouseFeature::kHandedOut;
  OpenWarehouse();
  Tap("GuildWarehouseUI/btnLog");
  AwaitScreen(enum_ui_type::GuildWarehouseJournalUI);
  Pass(0.5);
  EXPECT_EQ(GuildJournals().GetGuildBagLogsList().size(), 100u);
  EXPECT_NE(CellText(kJournal, 0, "txtDesc").find("表现积极，获得公会奖励“锁定”*10"), std::string::npos);
  EXPECT_NE(CellText(kJournal, 1, "txtDesc").find("为公会捐献了“锁定”*10，大家向他学习！"), std::string::npos);
  Screenshot("GuildWarehouseJournalUI_pages");
  // The height of the journal with one page, for comparison after the second.
  const float first_page = Find(kJournal).Size().y;
  // Drags until the condition holds, 40 times at most, so a journal that never loads cannot loop
  // for ever. The wait afterwards covers a page still on its way.
  const auto pull_until = [&](const char* what, const std::function<bool()>& done) {
    for (int pull = 0; pull < 40 && !done(); ++pull) Drag("GuildWarehouseJournalUI/rectJournalScrollView", {0, 900});
    Await(what, done);
  };

  // A drag short of the end asks nothing; a page refused counts for nothing and is asked for again.
  Drag("GuildWarehouseJournalUI/rectJournalScrollView", {0, 60});
  Pass(0.5);
  // The one request is that of the first page, made on opening.
  EXPECT_EQ(Server().Received<CLPFGuildBagQueryLogReq>().size(), 1u);
  Server().Refuse<CLPFGuildBagQueryLogReq>(2);
  pull_until("the second page after a refusal", [&] { return GuildJournals().GetGuildBagLogsList().size() == 200; });
  // The open journal is drawn again with the page's lines.
  Pass(0.5);
  // Nearly twice the height for twice the lines; the slack allows for lines that do not all take
  // the same room.
  EXPECT_GT(Find(kJournal).Size().y, first_page * 1.9f);

  // Two pulls before the page arrives ask once.
  Server().Hold<CLPFGuildBagQueryLogReq>();
  // Three by now: the first page, the refused second and its repeat. The checks below count from
  // here.
  const size_t asked = Server().Received<CLPFGuildBagQueryLogReq>().size();
  // A plain loop and not pull_until: while the answer is held, no page can arrive to end it.
  for (int pull = 0; pull < 40; ++pull) Drag("GuildWarehouseJournalUI/rectJournalScrollView", {0, 900});
  Pass(0.5);
  for (int pull = 0; pull < 5; ++pull) Drag("GuildWarehouseJournalUI/rectJournalScrollView", {0, 900});
  // The journal is still waiting after the further five drags, which is what keeps them from
  // asking again.
  EXPECT_TRUE(UI().FindUI<GuildWarehouseJournalUI>()->IsRefreshing());
  Server().Release<CLPFGuildBagQueryLogReq>();
  Await("the third page", [&] { return GuildJournals().GetGuildBagLogsList().size() == kLines; });
  auto pages = Server().Received<CLPFGuildBagQueryLogReq>();
  ASSERT_EQ(pages.size(), asked + 1);
  // Pages are numbered from 0. The refused request and its repeat both ask for page 1, so a
  // refusal does not move the number on; the held one asks for page 2.
  EXPECT_EQ(pages[1].page_index, 1);
  EXPECT_EQ(pages[asked - 1].page_index, 1);
  EXPECT_EQ(pages[asked].page_index, 2);

  // The short page was the last.
  Pass(0.5);
  // Stops at the first sight of the toast, so that it is still up when Toast() reads it.
  for (int pull = 0; pull < 40 && !Shown("popupTipsUI(Clone)/TipsFont"); ++pull) {
    Drag("GuildWarehouseJournalUI/rectJournalScrollView", {0, 900});
  }
  EXPECT_EQ(Toast(), "已查看所有日志");
  // Fifty lines where a page holds a hundred mark the end: further drags bring the toast and no
  // fourth page is asked for.
  EXPECT_EQ(Server().Received<CLPFGuildBagQueryLogReq>().size(), asked + 1);
}

}  // namespace
}  // namespace coral
