/*
 * Times each showing of a pooled effect and returns its node.
 */
#include "room/scene/live_eff.h"

#include "content/assets/object_pool_manager.h"

namespace coral {

void LiveEff::Configure(const Value& fields) {
  if (fields.Has("liveTime")) live_time_ = fields["liveTime"].AsFloat();
}

void LiveEff::OnEnable() {
  // A timer left from an earlier showing would end this one early.
  CancelInvokes();
  Invoke(live_time_, [this] { UnspawnEff(); });
}

void LiveEff::UnspawnEff() {
  if (GetNode().ActiveSelf()) Pools().Unspawn(&GetNode());
}

}  // namespace coral
