// The hub's row 1 of the global table and the guild badges it lists, read once for the life of the process. A screen
// that reads the badges includes this header and calls `Globals()`. A screen that reads only the row includes
// `hall/hub/global_row.h`, which hands out the same row.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "hall/hub/hub_feature.h"

namespace coral {

struct TGlobal;

class GlobalHub : public HubFeature {
 public:
  const TGlobal& Global();
  const std::vector<int32_t>& Badge();

 protected:
  GlobalHub() = default;
  ~GlobalHub() = default;

 private:
  std::shared_ptr<const TGlobal> global_;
  std::optional<std::vector<int32_t>> badge_;
};

// The hub, as the screens that read only the global row see it.
GlobalHub& Globals();

}  // namespace coral
