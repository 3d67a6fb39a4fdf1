// The screen table and the module list: every feature folder registers its own screens and components, and the
// launch loads the modules in this order.
#pragma once

namespace coral {

void RegisterAll();

}  // namespace coral
