#pragma once

namespace coral {

// Registers the sign-in screens, and connects the request facade to the client controller.
void RegisterAccount();

}  // namespace coral
