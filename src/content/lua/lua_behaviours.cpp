#include "content/lua/lua_behaviours.h"

#include "engine/trigger.h"

namespace coral::qel_extension {

void ColliderLuaBehaviour::Init() {
  luaOnTriggerEnter_ = self.GetFunction("OnTriggerEnter");
  luaOnTriggerStay_ = self.GetFunction("OnTriggerStay");
}

void ColliderLuaBehaviour::OnTriggerEnter(Trigger& other) {
  if (luaOnTriggerEnter_) luaOnTriggerEnter_(self, Ref<Trigger>(other));
}

void ColliderLuaBehaviour::OnTriggerStay(Trigger& other) {
  if (luaOnTriggerStay_) luaOnTriggerStay_(self, Ref<Trigger>(other));
}

void UpdateLuaBehaviour::Init() {
  luaUpdate_ = self.GetFunction("Update");
  luaFixedUpdate_ = self.GetFunction("FixedUpdate");
}

void UpdateLuaBehaviour::Update() {
  if (luaUpdate_) luaUpdate_(self);
}

void UpdateLuaBehaviour::FixedUpdate() {
  if (luaFixedUpdate_) luaFixedUpdate_(self);
}

}  // namespace coral::qel_extension
