// The server of the tap game that comes with the app: it records each tap a player reports and answers the count.
#pragma once

#include "sandbox/feature.h"

namespace coral::sandbox {

class TapGameFeature final : public Feature {
 public:
  explicit TapGameFeature(Sandbox& sandbox);
};

}  // namespace coral::sandbox
