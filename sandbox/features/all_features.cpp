// The list of features. Hooks run in this order.
#include "sandbox/features/login.h"
#include "sandbox/features/shop.h"

namespace coral::sandbox {

void AddAllFeatures(Sandbox& sandbox) {
  sandbox.Add<LoginFeature>();
  sandbox.Add<ShopFeature>();
  // One feature a line.
}

}  // namespace coral::sandbox
