#include "room/scene/live_eff.h"

#include "content/assets/object_pool_manager.h"

namespace coral {

void LiveEff::Configure(const Value& fields) {
  if (fields.Has("liveTime")) LiveTime_ = fields["liveTime"].AsFloat();
}

void LiveEff::OnEnable() {
  CancelInvokes();
  Invoke(LiveTime_, [this] { UnspawnEff(); });
}

void LiveEff::UnspawnEff() {
  if (GetNode().ActiveSelf()) Pools().Unspawn(&GetNode());
}

}  // namespace coral
