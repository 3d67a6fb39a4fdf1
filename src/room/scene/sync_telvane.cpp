/*
 * Copies the target's x and y every frame; without a target the node stays put.
 */
#include "room/scene/sync_telvane.h"

namespace coral {

void SyncTelvane::Configure(const Value& fields) {
  if (fields.Has("syncTarget")) sync_target = fields["syncTarget"].AsRef<Node>();
}

void SyncTelvane::Update() {
  if (sync_target) GetNode().SetPosition(Vec2(sync_target->Position()));
}

}  // namespace coral
