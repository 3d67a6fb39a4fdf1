// The script-facing surface: which of the client's types the scripts may use, each bound by its own short list.
#pragma once

namespace coral::lua {

// Fills the type registry once; every environment then installs it.
void BindAll();

// The lists, by area.
void BindEngineTypes();
void BindContentTypes();
void BindHallTypes();
void BindBehaviourTypes();
void BindSystemTypes();
void BindTweenTypes();

}  // namespace coral::lua
