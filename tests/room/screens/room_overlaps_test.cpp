// What the room screen shows at once stays readable: the fire toggles' captions, the amounts that land together at a
// seat, and the bubbles of fish that talk together, under the item buttons or under a seat's name.
#include "room/model/room_events.h"
#include "room/screens/fish_talk_item.h"
#include "room/screens/text_coin_eff.h"
#include "tests/room/screens/room_screen_flow.h"

namespace coral::test {
namespace {

// Every pair of the rectangles overlaps not at all; the message names the pair that does.
void ExpectApart(const std::vector<std::pair<std::string, Rect>>& rects) {
  for (size_t i = 0; i < rects.size(); ++i) {
    for (size_t j = i + 1; j < rects.size(); ++j) {
      EXPECT_FALSE(rects[i].second.Overlaps(rects[j].second)) << rects[i].first << " and " << rects[j].first;
    }
  }
}

TEST_F(RoomScreen, CaptionsAmountsAndBubblesStandClearOfOneAnother) {
  EnterRoom(1);
  // Both fire toggles on: their buttons and the captions under them.
  Tap("togAuto");
  Tap("togPenetrate");
  Pass(0.5);
  ASSERT_TRUE(IsOn("togAuto"));
  ASSERT_TRUE(IsOn("togPenetrate"));
  // Each caption hangs into the foot of its own button; it must clear the other button and the other caption.
  const Rect auto_button = WorldRect(Find("togAuto"));
  const Rect auto_caption = WorldRect(Find("togAuto/txtAuto"));
  const Rect pierce_button = WorldRect(Find("togPenetrate"));
  const Rect pierce_caption = WorldRect(Find("togPenetrate/txtPenetrate"));
  EXPECT_FALSE(auto_caption.Overlaps(pierce_button));
  EXPECT_FALSE(auto_caption.Overlaps(pierce_caption));
  EXPECT_FALSE(pierce_caption.Overlaps(auto_button));
  Tap("togAuto");
  Tap("togPenetrate");

  // Four catches land at the own seat within a few frames, where the seat shows what it won.
  Node& down = Find("FishingCommonUI/amounts");
  const Vec2 label = down.WorldToLocal(Vec2(Find(OwnArea() + "/txtGold").Position()));
  for (const int64_t amount : {500, 12'000, 80, 3'500}) {
    Screen().CreateTextGold(Room().Playerself(), EnumFishType::None, Vec3(label + Vec2(10, 65), 0), amount);
    StepFrames(2);
  }
  Pass(0.3);
  std::vector<std::pair<std::string, Rect>> amounts;
  for (const Ref<Node>& amount : down.Children()) {
    if (amount->ActiveSelf() && amount->Get<TextCoinEff>()) {
      amounts.emplace_back(amount->Require<ui::Label>().Text(), WorldRect(*amount));
    }
  }
  EXPECT_EQ(amounts.size(), 4u);
  ExpectApart(amounts);
  Screenshot("FishingCommonUI_amounts");

  // Four fish talk at once: two side by side in the open sea, one swimming under the item buttons and one under the
  // own seat's name.
  Node& sea = FishSpawn::Instance()->GetNode();
  const Vec3 under_buttons = Find("btnItem_1_2").Position();
  const Vec3 under_name = Find(OwnArea() + "/Name").Position() - Vec3(0, 1, 0);
  std::vector<Ref<Node>> fish;
  for (const Vec3 at : {Vec3(0, 1, 0), Vec3(0.4f, 1.1f, 0), under_buttons, under_name}) {
    Node& talker = Node::Create("talker", &sea);
    talker.SetPosition(at);
    fish.push_back(&talker);
    Bus().SendMessage(MsgType::ROOM_FISH_TALK, {}, {},
                      {{"Fish", Value(&talker)}, {"Talk", "今天的海水真暖和呀"}, {"Time", 5}});
  }
  Pass(0.3);
  std::vector<std::pair<std::string, Rect>> shown;
  for (const Ref<FishTalkItem>& bubble : Find("FishingCommonUI").GetInChildren<FishTalkItem>()) {
    if (bubble->GetNode().ActiveInHierarchy()) {
      shown.emplace_back("bubble " + std::to_string(shown.size()), WorldRect(bubble->GetNode().Child("Img")));
    }
  }
  ASSERT_GE(shown.size(), 4u);
  std::vector<std::pair<std::string, Rect>> with_controls = shown;
  with_controls.emplace_back("the seat's name", WorldRect(Find(OwnArea() + "/Name")));
  for (const Ref<Node>& control : Find("FishingCommonUI").FindTagged("fishingBtn")) {
    // The warheads' buttons stand folded away in their closed panel.
    if (control->Name().starts_with("btnItem_") && !control->IsWithin(Find("btnBomb"))) {
      with_controls.emplace_back(control->Name(), WorldRect(*control));
    }
  }
  for (const auto& bubble : shown) {
    for (const auto& other : with_controls) {
      if (other.first == bubble.first) continue;
      EXPECT_FALSE(bubble.second.Overlaps(other.second)) << bubble.first << " and " << other.first;
    }
  }
  Screenshot("FishingCommonUI_talk");
  for (const Ref<Node>& talker : fish) talker->Destroy();
}

}  // namespace
}  // namespace coral::test
