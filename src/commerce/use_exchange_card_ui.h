// The exchange cards held: an ordinary player uses a number of them, a businessman sends a number to another player's
// id. The held count follows the hub, and each successful use or send clears the entry.
#pragma once

#include <cstdint>

#include "framework/ui/base_ui.h"

namespace coral {

class UseExchangeCardUI final : public BaseUI {
 public:
  int64_t UseCount() const { return use_count_; }

 private:
  void OnStart() override;
  void InitInfo();
  void Refresh();
  void OnCountChange(Node& button);
  void OnCountEdited(const std::string& text);
  void OnIdEdited(const std::string& text);
  void OnConfirm();

  int64_t card_count_ = 0;
  int64_t use_count_ = 0;
  bool is_businessman_ = false;
};

// A component for a button that opens the big-win records.
class OnClickGameRecord final : public Panel {
 public:
  void OnClick();

 private:
  void OnStart() override;
};

}  // namespace coral
