#pragma once

namespace coral {

// Connects the hall module's notice handler to the connection. The hub itself is loaded from the launch's module list.
void RegisterHallHub();

}  // namespace coral
