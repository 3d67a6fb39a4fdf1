// The box of a launch step that failed: the player retries it, or leaves the game, for the launch cannot go on
// without it.
#pragma once

#include <string>

#include "framework/ui/message_box_request.h"

namespace coral {

// OK retries. Any other way out of the box (its cancel, the back key) asks whether to quit the game, as leaving the
// game always does; that question cancelled brings the box back.
void AskToRetryOrQuit(std::string content, MethodAction retry, MethodAction quit);

}  // namespace coral
