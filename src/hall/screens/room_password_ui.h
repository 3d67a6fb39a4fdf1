// The six-digit keypad of a private room: it sets the password of the room the player is alone in, or takes the
// password of a room to enter. It knows no rooms: it hands the number to its opener's callback.
// Parameter: a map of "Type" (1 sets, anything else enters) and "Callback", a std::function<void(int32_t)>.
#pragma once

#include <functional>
#include <string>

#include "framework/ui/base_ui.h"
#include "hall/screens/room_choice_rules.h"

namespace coral {

class RoomPasswordUI final : public BaseUI {
 public:
  using Callback = std::function<void(int32_t)>;
  static constexpr int kSetPassword = 1;
  static constexpr size_t kDigits = room_choice_rules::kPasswordDigits;

 private:
  void SetUI(const Value& params) override;
  void OnStart() override;

  void OnBtnNumberInput(int digit);
  void ResetTextNumber();
  void OnBtnReset();
  void OnBtnDelete();

  int cur_type_ = 0;
  Callback confirm_callback_;
  std::string cur_input_number_;
};

}  // namespace coral
