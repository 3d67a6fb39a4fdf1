#!/bin/sh
# Runs the tests of a test program that take the loopback link down, in a network namespace of their own, so that the
# machine's own loopback is never touched: private_network.sh FILTER TEST_PROGRAM, or the words that start it (an
# emulator's, then the program). Where no namespace can be made, the tests are told why and skip.
set -eu
filter="--gtest_filter=$1"
shift

CORAL_HOST_NETWORK=$(stat -L -c %i /proc/self/ns/net)
export CORAL_HOST_NETWORK
if ! unshare --net --map-root-user true 2>/dev/null; then
  CORAL_PRIVATE_NETWORK_ABSENT="no network namespace can be made here (unshare --net --map-root-user fails)" \
    exec "$@" "$filter"
fi
exec unshare --net --map-root-user "$@" "$filter"
