#include "room/scene/sync_telvane.h"

namespace coral {

void SyncTelvane::Configure(const Value& fields) {
  if (fields.Has("syncTarget")) syncTarget = fields["syncTarget"].AsRef<Node>();
}

void SyncTelvane::Update() {
  if (syncTarget) GetNode().SetPosition(Vec2(syncTarget->Position()));
}

}  // namespace coral
