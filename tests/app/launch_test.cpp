// The launch, as the player sees it from a first start.
#include "framework/core/ui_types/hot_update_ui.h"
#include "framework/core/ui_types/login_ui.h"
#include "tests/harness/flow/flow_test.h"

namespace coral {
namespace {

class Launching : public test::FlowTest {};

TEST_F(Launching, TheFirstStartUpdatesTheHallAndOpensTheLoginScreen) {
  Launch();
  AwaitScreen(enum_ui_type::HotUpdateUI);
  AwaitScreen(enum_ui_type::LoginUI);
}

}  // namespace
}  // namespace coral
