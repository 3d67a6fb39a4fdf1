// The life states of modules and screens.
#pragma once

#include "base/signal.h"

namespace coral {

enum class EnumObjectState { None, Initial, Loading, Ready, Disabled, Closing };

// With the sender, the new state and the old one.
using StateChangeEvent = Signal<Object&, EnumObjectState, EnumObjectState>;

}  // namespace coral
