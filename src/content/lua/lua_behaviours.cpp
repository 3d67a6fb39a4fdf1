#include "content/lua/lua_behaviours.h"

#include "engine/trigger.h"

namespace coral::qel_extension {

void ColliderLuaBehaviour::Init() {
  lua_on_trigger_enter_ = self.GetFunction("OnTriggerEnter");
  lua_on_trigger_stay_ = self.GetFunction("OnTriggerStay");
}

void ColliderLuaBehaviour::OnTriggerEnter(Trigger& other) {
  if (lua_on_trigger_enter_) lua_on_trigger_enter_(self, Ref<Trigger>(other));
}

void ColliderLuaBehaviour::OnTriggerStay(Trigger& other) {
  if (lua_on_trigger_stay_) lua_on_trigger_stay_(self, Ref<Trigger>(other));
}

void UpdateLuaBehaviour::Init() {
  lua_update_ = self.GetFunction("Update");
  lua_fixed_update_ = self.GetFunction("FixedUpdate");
}

void UpdateLuaBehaviour::Update() {
  if (lua_update_) lua_update_(self);
}

void UpdateLuaBehaviour::FixedUpdate() {
  if (lua_fixed_update_) lua_fixed_update_(self);
}

}  // namespace coral::qel_extension
