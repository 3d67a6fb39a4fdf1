// Lets templates and the content root attach the script host and the script behaviours by name.
#pragma once

namespace coral {

void RegisterContentLua();

}  // namespace coral
