#pragma once

namespace coral {

// The activity screens, and the components that their templates attach.
void RegisterActivities();

}  // namespace coral
