// The list of features. Hooks run in this order.
#include "sandbox/features/login.h"

namespace coral::sandbox {

void AddAllFeatures(Sandbox& sandbox) {
  sandbox.Add<LoginFeature>();
  // One feature a line.
}

}  // namespace coral::sandbox
