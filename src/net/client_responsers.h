// The dispatchers of the gate and the fishing hall. Each has one notice, which it puts on the bus.
#pragma once

#include "net/module_responser.h"

namespace coral {

class ClientGTResponser final : public ClientGTResponserBase {
 public:
  ClientGTResponser();
};

class ClientFishingMainResponser final : public ClientFishingMainResponserBase {
 public:
  ClientFishingMainResponser();
};

}  // namespace coral
