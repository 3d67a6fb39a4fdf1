// The content root (AppRoot, in content/update), as the layers below it see it.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/core/service.h"

namespace coral {

struct THotUpdate;

class IContentRoot {
 public:
  virtual ~IContentRoot() = default;

  // Builds both asset contexts anew.
  virtual void Init() = 0;

  virtual bool IsInnerGameRunning() const = 0;
  // 0 in the hall.
  virtual int32_t CurGameId() const = 0;
  virtual void HallToGame(int32_t game_id) = 0;
  // Joins the row's game group and enters its game. A reconnection that finds no game to resume quits the group again.
  virtual void GoToGame(std::shared_ptr<const THotUpdate> table, bool is_reconnect) = 0;
  virtual void GameToHall() = 0;
  // From a leave until its answer, which may never come when the connection ends first.
  virtual bool IsLeavingGame() const = 0;
};

inline IContentRoot& ContentRoot() { return Service<IContentRoot>::Get(); }

// False, too, while there is no root.
inline bool IsInnerGameRunning() {
  const IContentRoot* root = Service<IContentRoot>::Find();
  return root && root->IsInnerGameRunning();
}

}  // namespace coral
