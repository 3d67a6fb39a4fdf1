// The launch, as the player sees it from a first start.
#include "tests/harness/flow/flow_test.h"

namespace coral {
namespace {

class Launching : public test::FlowTest {};

TEST_F(Launching, TheFirstStartUpdatesTheHallAndOpensTheLoginScreen) {
  Launch();
  AwaitScreen(EnumUIType::HotUpdateUI);
  AwaitScreen(EnumUIType::LoginUI);
}

}  // namespace
}  // namespace coral
