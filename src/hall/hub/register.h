#pragma once

namespace coral {

// Connects the hall module's notice handler to the connection. The hub itself is loaded from the launch's module list.
void RegisterHallHub();

// Creates and loads the hub unless it is loaded already: the launch's module list holds it, so that what loads the hub
// needs none of its features' headers. Defined beside the hub.
void LoadHallHub();

}  // namespace coral
