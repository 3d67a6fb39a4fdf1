// The social screens' flows start signed in as a guest, in the hall.
#pragma once

#include "account/game_player.h"
#include "base/format.h"
#include "engine/widgets/label.h"
#include "framework/ui/game_controller.h"
#include "framework/ui/lists/dynamic_infinity_item.h"
#include "framework/ui/ui_manager.h"
#include "sandbox/sandbox.h"
#include "tests/harness/flow/flow_test.h"

namespace coral::test {

class SocialFlow : public FlowTest {
 protected:
  // Signs in as a guest and waits for the hall.
  void SignIn() { EnterLobby(); }

  // The shown cell of a recycling list (the path of its content) that holds that row, from 0.
  Node& Cell(std::string_view list, int row) const {
    for (const Ref<Node>& child : Find(list).Children()) {
      const Ref<DynamicInfinityItem> cell = child->ActiveSelf() ? child->Get<DynamicInfinityItem>() : nullptr;
      if (cell && cell->Index() == row) return *child;
    }
    throw Stuck(Format("{0} shows no row {1}", list, row));
  }
  std::string CellText(std::string_view list, int row, std::string_view label) const {
    return Cell(list, row).Child(label).Require<ui::Label>().Text();
  }

  // Taps the lobby's button of the screen.
  void Open(std::string_view button, UIType type) {
    Tap(button);
    AwaitScreen(type);
  }
};

}  // namespace coral::test
