/*
 * Fills one gun cell and reports its clicks. SetItemView stores the id, callback and lock before
 * SetState derives the button's text, colour and state from them, and a click hands the id and
 * that state to the callback. The cell itself sends no request.
 */
#include "room/screens/change_gun_item_ctrl.h"

#include "content/assets/res_manager.h"
#include "content/tables/room_tables.h"
#include "framework/ui/screen_kit.h"
#include "room/model/fishing_room_module.h"
#include "room/scene/room_links.h"

namespace coral {

void ChangeGunItemCtrl::SetItemView(int32_t gun_id, ClickCallback callback, bool is_lock) {
  index_ = gun_id;
  on_click_callback_ = std::move(callback);
  is_lock_ = is_lock;
  const auto gun = TFishGunHelper::LastWhere([gun_id](const TFishGun& row) { return row.Id == gun_id; });
  SetState();
  if (gun) SetView(*gun);
}

void ChangeGunItemCtrl::OnStart() { OnClick("btnChange", &ChangeGunItemCtrl::OnBtnItem); }

void ChangeGunItemCtrl::SetState() {
  Show("imgLock", is_lock_);
  const FishingRoomModule* module = RoomModuleOrNull();
  const bool in_use = module && module->Playerself() && module->Playerself()->canno_id == index_;
  ui::Label& label = Label("btnChange/txtChange");
  // The lock is tested first, so a locked gun shows as locked even if it is the one in use.
  if (is_lock_) {
    label.SetText("获取");
    label.SetColor(equip_color_);
    Hide("btnChange/GetBg");
    state_ = Locked;
  } else if (in_use) {
    label.SetText("已装备");
    label.SetColor(equipped_color_);
    Show("btnChange/GetBg");
    state_ = Equipped;
  } else {
    label.SetText("装备");
    label.SetColor(equip_color_);
    Hide("btnChange/GetBg");
    state_ = CanEquip;
  }
}

void ChangeGunItemCtrl::SetView(const TFishGun& gun) {
  SetText("txtGun", gun.Name);
  Node& root = Child("canno");
  if (shown_gun_) shown_gun_->Destroy();
  // Picture names count from zero: gun 1 loads CannoShow_00.
  shown_gun_ = Resources().LoadInstance(Format("CannoShow/CannoShow_0{0}", gun.Id - 1), &root);
  if (shown_gun_) {
    shown_gun_->SetLocalRotation(kNoRotation);
    shown_gun_->SetLocalPosition(Vec3(0));
  }
  Image("canno/imgCanno").SetNativeSize();
  // The stars' holder is the first star.
  Node& stars = Child("imgStars");
  std::vector<Ref<ui::Image>> images = stars.GetInChildren<ui::Image>();
  // With Star 2, images 0, 1 and 2 are active; Star 0 still leaves the first.
  for (int i = 0; i < static_cast<int>(images.size()); ++i) images[i]->GetNode().SetActive(i <= gun.Star);
}

void ChangeGunItemCtrl::OnBtnItem() {
  if (on_click_callback_) on_click_callback_({index_, state_});
}

}  // namespace coral
