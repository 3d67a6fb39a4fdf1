#pragma once

namespace coral {

// The hall's screens, and the components that its templates attach.
void RegisterHall();

}  // namespace coral
