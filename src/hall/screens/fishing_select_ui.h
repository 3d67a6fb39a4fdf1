// The choice of fishing site: four room types with their names, gun values and how many play in each. A room type
// enters a room the server picks; its seat button opens the list of that type's rooms.
#pragma once

#include <vector>

#include "framework/ui/base_ui.h"
#include "hall/screens/room_choice_rules.h"

namespace coral {

class FishingSelectUI final : public BaseUI {
 public:
  // The room table's ids of the four types, in the order of the template's buttons.
  static constexpr auto kRoomIds = room_choice_rules::kRoomIds;

 private:
  void OnStart() override;
  void OnUpdate(float seconds) override;
  void OnBtnRelease() override;

  void InitBtnGame();
  void OnRoomUserCountAck();
  void OnBtnGame(Node& button);
  void OnBtnSelect(int index);

  std::vector<Ref<Node>> btn_list_;
  std::vector<Ref<Node>> txt_number_list_;
  float refresh_count_ = 0;
};

}  // namespace coral
