// One gun of the gun-change screen: its name, picture and stars, and one button that equips it, marks it as the gun
// in use, or leads to what unlocks it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/graphic.h"
#include "framework/ui/panel.h"

namespace coral {

struct TFishGun;

class ChangeGunItemCtrl final : public Panel {
 public:
  static constexpr std::string_view kTemplate = "UIControl/changeGunItem";

  enum State { CanEquip = 0, Equipped = 1, Locked = 2 };

  // The click offers [gun id, state].
  using ClickCallback = std::function<void(const std::vector<int32_t>&)>;

  void SetItemView(int32_t index, ClickCallback callback, bool is_lock);
  int32_t Index() const { return index_; }
  int32_t GetState() const { return state_; }

 private:
  void OnStart() override;
  void SetState();
  void SetView(const TFishGun& gun);
  void OnBtnItem();

  int32_t index_ = 0;
  int32_t state_ = CanEquip;
  ClickCallback on_click_callback_;
  bool is_lock_ = false;
  // The gun picture made for the gun shown now; a cell is drawn once, but a second draw must not stack pictures.
  Ref<Node> shown_gun_;
  const Color equip_color_{0.73f, 0.18f, 0, 1};
  const Color equipped_color_{0.67f, 0.9f, 1, 1};
};

}  // namespace coral
