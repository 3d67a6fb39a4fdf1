// The mailbox: a newcomer's few letters, and a long mailbox of more than one batch.
#include "net/protocol/platform/mail.h"

#include "base/signal.h"
#include "engine/screen.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "framework/core/ui_types/award_ui.h"
#include "framework/core/ui_types/mail_ui.h"
#include "sandbox/features/mail.h"
#include "tests/social/social_flow.h"

namespace coral {
namespace {

using kxproto::CLPFMailBatchQueryContentReq;
using kxproto::CLPFMailFetchItemReq;
using kxproto::CLPFMailRemoveReq;
using sandbox::MailFeature;

constexpr const char* kMailList = "MailUI/Scroll View/Content";

class Mailbox : public test::SocialFlow {
 protected:
  MailFeature::Mailbox& Box() { return Server().Get<MailFeature>().BoxOf(Server().Player()); }

  // A mailbox of more than one batch, as a player who has played a while has.
  static constexpr int kLongMailbox = 130;

  void OpenMailbox(int letters = 0) {
    if (letters > 0) Server().Get<MailFeature>().FillWith(Server().Player(), letters);
    SignIn();
    Open("btnMail", enum_ui_type::MailUI);
    Pass(0.5);
  }

  // Pulls the list up to its end.
  void ScrollToEnd() {
    for (int pull = 0; pull < 40; ++pull) Drag("MailUI/Scroll View", {0, 900});
    Pass(0.2);
  }

  // Closes the reward popups one by one; answers how many there were.
  int CloseRewards() {
    int popups = 0;
    for (; IsOpen(enum_ui_type::AwardUI) && popups < 200; ++popups) {
      Tap("AwardUI/btnRelease");
      Pass(0.6);
    }
    return popups;
  }
};

TEST_F(Mailbox, AnEmptyMailboxSaysSo) {
  Box().mails.clear();
  OpenMailbox();
  Screenshot("MailUI_empty");
  EXPECT_TRUE(Shown("MailUI/NoMail"));
  EXPECT_TRUE(Server().Received<CLPFMailBatchQueryContentReq>().empty());
}

// Behind a slow server the mailbox of a few letters calls itself neither empty nor without a record.
TEST_F(Mailbox, SaysNothingOfItsLettersUntilTheServerHasAnswered) {
  Server().Hold<kxproto::CLPFMailQueryAllIdsReq>();
  OpenMailbox();
  Pass(5);
  EXPECT_FALSE(Shown("MailUI/NoMail"));
  EXPECT_EQ(Find("MailUI/Scroll View").Require<ui::ScrollView>().ShownNote(), "");
  Screenshot("MailUI_asked");
  Server().Release<kxproto::CLPFMailQueryAllIdsReq>();
  Await("the letters", [this] { return Find(kMailList).ChildCount() == MailFeature::kNewcomerMails; });
  EXPECT_FALSE(Shown("MailUI/NoMail"));
}

// A new account finds a few letters of welcome, not pages of them: claiming all opens one reward box for each of
// its letters with attachments.
TEST_F(Mailbox, ANewcomerFindsAFewLettersAndClaimingAllOpensABoxForEach) {
  OpenMailbox();
  Screenshot("MailUI_newcomer");
  const auto& mails = Box().mails;
  ASSERT_EQ(mails.size(), static_cast<size_t>(MailFeature::kNewcomerMails));
  const auto with_items = std::ranges::count_if(mails, [](const auto& mail) { return !mail.items.empty(); });
  EXPECT_EQ(with_items, 3);
  for (const auto& mail : mails) EXPECT_EQ(mail.state, MailFeature::kUnread);
  EXPECT_EQ(Find(kMailList).ChildCount(), MailFeature::kNewcomerMails);

  Tap("MailUI/BtnAllGet");
  AwaitScreen(enum_ui_type::AwardUI);
  EXPECT_EQ(CloseRewards(), with_items);
  EXPECT_EQ(Server().Received<CLPFMailFetchItemReq>().size(), static_cast<size_t>(with_items));
}

TEST_F(Mailbox, LoadsItsMailInBatchesOfAHundredAsTheListReachesItsEnd) {
  OpenMailbox(kLongMailbox);
  auto batches = Server().Received<CLPFMailBatchQueryContentReq>();
  ASSERT_EQ(batches.size(), 1u);
  EXPECT_EQ(batches[0].array.size(), 100u);
  EXPECT_EQ(batches[0].language, "CN");
  EXPECT_EQ(batches[0].array.front(), Box().mails.front().id);
  Screenshot("MailUI_list");

  ScrollToEnd();
  batches = Server().Received<CLPFMailBatchQueryContentReq>();
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_EQ(batches[1].array.size(), static_cast<size_t>(kLongMailbox - 100));

  // Everything is loaded: reaching the end again only redraws.
  Pass(1.5);
  ScrollToEnd();
  EXPECT_EQ(Server().Received<CLPFMailBatchQueryContentReq>().size(), 2u);
  Screenshot("MailUI_end");
}

// Held at its end, the list asks for at most a batch a second; a list short of its end asks for none.
TEST_F(Mailbox, HeldAtItsEndTheListAsksForABatchASecondAndShortOfItNone) {
  OpenMailbox(3 * 100 + 30);
  Pass(1.5);
  const Signal<Vec2>& moved = Find("MailUI/Scroll View").Require<ui::ScrollView>().moved;
  const auto batches = [&] { return Server().Received<CLPFMailBatchQueryContentReq>().size(); };
  ASSERT_EQ(batches(), 1u);
  moved.Raise(Vec2(0, 0.5f));
  Pass(0.2);
  EXPECT_EQ(batches(), 1u);
  moved.Raise(Vec2(0, 0));
  Await("the second batch", [&] { return batches() == 2; });
  for (int frame = 0; frame < 50; ++frame) {
    moved.Raise(Vec2(0, 0));
    Step();
  }
  EXPECT_EQ(batches(), 2u) << "a second batch within the second";
  Pass(0.3);
  moved.Raise(Vec2(0, 0));
  Await(
      "the third batch", [&] { return batches() == 3; }, 1);
}

TEST_F(Mailbox, ListsUnfinishedMailFirstAndNewMailOnTop) {
  OpenMailbox();
  const auto& first = Box().mails.front();
  EXPECT_EQ(CellText(kMailList, 0, "objState0/txtTitle"), first.title);
  EXPECT_TRUE(Shown("MailUI/objState0"));

  Server().Get<MailFeature>().Send(Server().Player(), "新邮件", "刚刚送达的邮件。");
  Pass(0.5);
  EXPECT_EQ(CellText(kMailList, 0, "objState0/txtTitle"), "新邮件");
  EXPECT_FALSE(Cell(kMailList, 0).Child("objItem").ActiveSelf());
}

TEST_F(Mailbox, OpeningAMailReadsItAndItsButtonClaimsTheAttachments) {
  OpenMailbox(kLongMailbox);
  const auto mail = Box().mails.front();
  ASSERT_FALSE(mail.items.empty());
  const int64_t gold = Server().Player().gold;

  Tap(Cell(kMailList, 0));
  Pass(0.5);
  ASSERT_TRUE(Shown("MailUI/MailPopup"));
  Screenshot("MailUI_popup");
  EXPECT_EQ(Text("MailPopup/Title"), mail.title);
  EXPECT_EQ(Text("MailPopup/txtButton"), "领取");
  EXPECT_EQ(Box().mails.front().state, MailFeature::kReadWithItems);

  Tap("MailPopup/BtnDelete");
  AwaitScreen(enum_ui_type::AwardUI);
  EXPECT_EQ(Server().Player().gold, gold + mail.items.front().item_count);
  EXPECT_EQ(Box().mails.front().state, MailFeature::kDone);
  CloseRewards();

  // A finished mail shows no attachments and only closes.
  EXPECT_EQ(CellText(kMailList, 0, "objState0/txtTitle"), Box().mails[1].title);
  Pass(0.6);
  ScrollToEnd();
  Pass(1.2);
}

TEST_F(Mailbox, ThePopupLeavesOutAnAttachmentThatTheTablesDoNotKnow) {
  OpenMailbox();
  Server().Get<MailFeature>().Send(Server().Player(), "新版本的礼物", "附件里有一件新道具。",
                                   {ItemInfo::Of(kGoldItem, 100), ItemInfo::Of(ItemKey{9, 9}, 5)});
  Pass(0.5);
  Tap(Cell(kMailList, 0));
  Pass(0.5);
  ASSERT_TRUE(Shown("MailUI/MailPopup"));
  int cells = 0;
  for (const Ref<Node>& cell : Find("MailPopup/ScrollView").ChildAt(0).Children()) cells += cell->ActiveSelf() ? 1 : 0;
  EXPECT_EQ(cells, 1);
}

// A title as long as the wire allows shrinks to the room above the letter, whole and clear of it, as a short one is.
TEST_F(Mailbox, ThePopupShowsALongTitleWholeAboveTheLetter) {
  std::string longest;
  while (longest.size() + 3 <= 256) longest += "很";
  OpenMailbox();
  for (const std::string& title : {longest, std::string("每日登录奖励")}) {
    SCOPED_TRACE(title.size());
    Server().Get<MailFeature>().Send(Server().Player(), title, "附件里有一件新道具。", {ItemInfo::Of(kGoldItem, 100)});
    Pass(0.5);
    Tap(Cell(kMailList, 0));
    Pass(0.5);
    ASSERT_TRUE(Shown("MailUI/MailPopup"));
    Screenshot(title.size() > 100 ? "MailUI_popup_longTitle" : "MailUI_popup_shortTitle");
    const auto& label = Find("MailPopup/Title").Require<ui::Label>();
    EXPECT_EQ(label.Text(), title);
    EXPECT_FALSE(label.Overflows());
    const Rect heading = WorldRect(Find("MailPopup/Title"));
    const Rect letter = WorldRect(Find("MailPopup/Content"));
    EXPECT_GT(heading.y, letter.y + letter.height) << "the title runs into the letter";
    Tap("MailPopup/btnRelease");
    Pass(0.5);
  }
}

// On a tablet with rounded corners and on a phone with a notch, a mail's popup and the reward box of its ten
// attachments stand in the middle of the safe area, wholly inside it, as the mailbox does.
TEST_F(Mailbox, ThePopupAndItsRewardsStandInTheMiddleOfTheSafeArea) {
  sandbox::Items items;
  for (int i = 0; i < 10; ++i) items.push_back(ItemInfo::Of(i % 2 == 0 ? kGoldItem : kDiamondItem, 1000 + i));
  OpenMailbox();
  // The safe area in world units, from the middle, y up.
  const auto safe_area = [] {
    const Vec2 half = screen::Size() / 2.0f;
    const Rect safe = screen::SafeArea();
    return Rect{(safe.x - half.x) / kCanvasUnitsPerWorldUnit, (safe.y - half.y) / kCanvasUnitsPerWorldUnit,
                safe.width / kCanvasUnitsPerWorldUnit, safe.height / kCanvasUnitsPerWorldUnit};
  };
  const auto expect_in_the_middle = [&](const Rect& panel, const char* what) {
    const Rect safe = safe_area();
    EXPECT_NEAR(panel.x + panel.width / 2, safe.x + safe.width / 2, 0.01f) << what << " beside the middle";
    EXPECT_TRUE(panel.x >= safe.x && panel.y >= safe.y && panel.x + panel.width <= safe.x + safe.width &&
                panel.y + panel.height <= safe.y + safe.height)
        << what << " reaches out of the safe area";
  };
  struct Shape {
    int width;
    int height;
    screen::Insets insets;
  };
  for (const Shape& shape :
       {Shape{1024, 768, {.left = kCorner, .top = kCorner, .right = kCorner, .bottom = kCorner}},
        Shape{2400, 1080, {.left = kNotch, .top = kCorner, .right = kCorner, .bottom = kCorner}}}) {
    const std::string name = Format("{0}x{1}_insets", shape.width, shape.height);
    SCOPED_TRACE(name);
    screen::SetSafeArea(shape.insets);
    ResizeWindow(shape.width, shape.height);
    Server().Get<MailFeature>().Send(Server().Player(), "十件附件", "请查收。", items);
    Pass(0.5);
    Tap(Cell(kMailList, 0));
    Pass(0.5);
    ASSERT_TRUE(Shown("MailUI/MailPopup"));
    Screenshot("MailUI_popup_" + name);
    expect_in_the_middle(WorldRect(Find("MailPopup/BtnDelete")), "the popup's button");
    EXPECT_TRUE(CanTap(Find("MailPopup/btnRelease")));
    Tap("MailPopup/BtnDelete");
    AwaitScreen(enum_ui_type::AwardUI);
    Pass(0.5);
    Screenshot("AwardUI_" + name);
    expect_in_the_middle(WorldRect(Find("AwardUI/Panel")), "the reward box");
    EXPECT_TRUE(CanTap(Find("AwardUI/btnRelease")));
    CloseRewards();
  }
  screen::SetSafeArea({});
  ResizeWindow(1920, 1080);
}

TEST_F(Mailbox, ClaimingAllFetchesEveryLoadedAttachmentAndDeleteRemovesFinishedMail) {
  OpenMailbox(kLongMailbox);
  size_t claimable = 0;
  int64_t gold = Server().Player().gold;
  for (size_t index = 0; index < 100; ++index) {
    const auto& mail = Box().mails[index];
    if (mail.state == MailFeature::kDone || mail.items.empty()) continue;
    ++claimable;
    for (const auto& item : mail.items) {
      if (item.item_id == kGoldItem.id && item.item_sub_id == kGoldItem.sub_id) gold += item.item_count;
    }
  }

  Tap("MailUI/BtnAllGet");
  Pass(1);
  EXPECT_EQ(Server().Received<CLPFMailFetchItemReq>().size(), claimable);
  EXPECT_EQ(Server().Player().gold, gold);
  CloseRewards();

  const size_t before = Box().mails.size();
  Tap("MailUI/BtnDelete");
  Pass(0.5);
  const auto removes = Server().Received<CLPFMailRemoveReq>();
  ASSERT_EQ(removes.size(), 1u);
  EXPECT_EQ(removes[0].remove_type, 2);
  EXPECT_TRUE(removes[0].remove_ids.empty());
  EXPECT_LT(Box().mails.size(), before);
  EXPECT_EQ(Text("popupTipsUI(Clone)/TipsFont"), "操作成功");
  Screenshot("MailUI_deleted");
  for (const auto& mail : Box().mails) EXPECT_NE(mail.state, MailFeature::kDone);
  EXPECT_EQ(CellText(kMailList, 0, "objState0/txtTitle"), Box().mails.front().title);
}

}  // namespace
}  // namespace coral
