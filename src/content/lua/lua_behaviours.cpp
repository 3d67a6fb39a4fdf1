#include "content/lua/lua_behaviours.h"

#include "engine/trigger.h"

namespace coral::QelExtension {

void ColliderLuaBehaviour::Init() {
  luaOnTriggerEnter = self.GetFunction("OnTriggerEnter");
  luaOnTriggerStay = self.GetFunction("OnTriggerStay");
}

void ColliderLuaBehaviour::OnTriggerEnter(Trigger& other) {
  if (luaOnTriggerEnter) luaOnTriggerEnter(self, Ref<Trigger>(other));
}

void ColliderLuaBehaviour::OnTriggerStay(Trigger& other) {
  if (luaOnTriggerStay) luaOnTriggerStay(self, Ref<Trigger>(other));
}

void UpdateLuaBehaviour::Init() {
  luaUpdate = self.GetFunction("Update");
  luaFixedUpdate = self.GetFunction("FixedUpdate");
}

void UpdateLuaBehaviour::Update() {
  if (luaUpdate) luaUpdate(self);
}

void UpdateLuaBehaviour::FixedUpdate() {
  if (luaFixedUpdate) luaFixedUpdate(self);
}

}  // namespace coral::QelExtension
