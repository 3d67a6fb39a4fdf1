#include "activities/fish_book_item.h"

#include "activities/fish_book_rules.h"
#include "base/format.h"
#include "engine/widgets/label.h"

namespace coral {
namespace {

constexpr Color kTypeColours[] = {Color::Hex(0x0057B7), Color::Hex(0x903F01), Color::Hex(0x6700A6)};
constexpr int kTypes = static_cast<int>(std::size(kTypeColours));

}  // namespace

// Built once and kept paused, to be played again on each drawing.
void FishBookItem::OnAwake() {
  // The frames only show the kind: a tap is the picture's.
  for (int type = 0; type < kTypes; ++type) Child(Format("togFishPicType{0}", type)).SetPointerEnabled(false);
  BuildJolt();
}

// The jolt ends where the picture stood when it was built.
void FishBookItem::BuildJolt() {
  Node& self = GetNode();
  sequence_ = Tween::Sequence(*this)
                  .Append(Animate(self).PunchPosition(Vec2(80, 0), 0.4f, 4))
                  .Insert(0.1f, Animate(self).PunchRotation(Vec3(0, 0, -30), 0.3f, 4))
                  .Insert(0, Animate(self).PunchScale(Vec3(-0.2f, 0.2f, 0), 0.4f, 16))
                  .SetAutoKill(false)
                  .Pause();
}

void FishBookItem::PlaceAt(Vec2 place) {
  Node& self = GetNode();
  sequence_.Rewind();  // the pose at rest, which the jolt would come back to
  if (Vec2(self.LocalPosition()) == place) return;
  sequence_.Kill();
  self.SetLocalPosition(place);
  BuildJolt();
}

void FishBookItem::RefFishBookItem(const TFish* fish) {
  GetNode().SetActive(fish != nullptr);
  if (!fish) return;
  sequence_.Restart();
  const int type = static_cast<int>(fish->PicType) - 1;
  for (int other = 0; other < kTypes; ++other) {
    Toggle(Format("togFishPicType{0}", other)).SetIsOnSilently(other == type);
  }
  ui::Image& icon = Image("imgFishIcon");
  icon.SetPicture("UI/HandBook/" + fish->FishIcon);
  icon.SetNativeSize();
  if (type >= 0 && type < kTypes) {
    Label("txtFishName").SetColor(kTypeColours[type]);
    Label("txtMultiple").SetColor(kTypeColours[type]);
  }
  SetText("txtFishName", fish->Name);
  const std::string multiple = fish_book_rules::MultipleText(*fish);
  if (!multiple.empty()) SetText("txtMultiple", multiple);
}

}  // namespace coral
