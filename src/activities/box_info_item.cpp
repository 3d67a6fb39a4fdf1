/*
 * Shows one cell as a closed or an open box by swapping two pictures, both loaded in SetUp from
 * the box number. The click bound in OnStart reads the number and callback at the tap, so SetUp
 * may run again later.
 */
#include "activities/box_info_item.h"

#include "base/format.h"

namespace coral {

void BoxInfoItem::SetUp(int box_id, std::function<void(int)> on_click) {
  m_box_id_ = box_id;
  callback_ = std::move(on_click);
  Image("imgClose").SetPicture(Format("UI/Icon/Box/Ico_Box{0}_00", box_id));
  Image("imgOpen").SetPicture(Format("UI/Icon/Box/Ico_Box{0}_01", box_id));
  Image("highLight").SetPicture(Format("UI/Icon/Box/Ico_Box{0}_02", box_id));
  // A box without a callback takes no taps.
  Button("").SetInteractable(callback_ != nullptr);
}

void BoxInfoItem::OnStart() {
  OnClick("", [this] {
    if (callback_) callback_(m_box_id_);
  });
}

void BoxInfoItem::SetClose(bool highlight, bool effect) {
  Hide("imgOpen");
  Show("imgClose");
  SetLights(highlight, effect);
}

void BoxInfoItem::SetOpen(bool highlight, bool effect) {
  Show("imgOpen");
  Hide("imgClose");
  SetLights(highlight, effect);
}

void BoxInfoItem::SetLights(bool highlight, bool effect) {
  Show("highLight", highlight);
  Show("effect", effect);
}

}  // namespace coral
