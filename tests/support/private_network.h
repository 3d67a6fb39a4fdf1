// The loopback link of a network namespace of the test's own, which private_network.sh starts the test in. With the
// link down, every connection stays open and carries nothing, as a path that has died without a reset does.
#pragma once

#include <optional>
#include <string>

namespace coral::test {

// Why the test was not started in a namespace of its own, or nothing when it was.
std::optional<std::string> NoPrivateNetwork();
// Brings the namespace's loopback link up or down. Throws, touching nothing, outside a namespace of the test's own.
void SetPrivateLoopback(bool up);

}  // namespace coral::test
