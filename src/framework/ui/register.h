#pragma once

namespace coral {

// Makes the framework's screens and components known by their names.
void RegisterFramework();

}  // namespace coral
