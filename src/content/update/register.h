// Lets templates and the screen table attach the content update's classes by name.
#pragma once

namespace coral {

void RegisterContentUpdate();

}  // namespace coral
