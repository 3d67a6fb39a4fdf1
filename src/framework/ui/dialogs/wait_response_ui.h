// Covers the screen while the client waits for the server. The common module's wait count opens and closes it.
#pragma once

#include "framework/ui/base_ui.h"

namespace coral {

class WaitResponseUI final : public BaseUI {};

}  // namespace coral
