// Runs a command through the shell, for the tests that drive outside programs (the X server's tools, a QR reader).
#pragma once

#include <string>

namespace coral::test {

// What the command printed, less its trailing line breaks and spaces; empty when it could not be run.
std::string Shell(const std::string& command);

}  // namespace coral::test
