// What the desktop around the game does for it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace coral {

// Both need the engine's Qt application, and do nothing without it.
void SetClipboardText(std::string_view text);

// An http or https address with a host, and without blanks or control characters.
bool IsWebAddress(std::string_view text);

// Starts the program and leaves it to itself. No shell reads the arguments. False when it cannot be started.
bool StartProgram(std::string_view program, const std::vector<std::string>& arguments = {});

}  // namespace coral
