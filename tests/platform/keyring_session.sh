#!/bin/sh
# Runs the real-keyring tests of a test program inside a session bus of their own, with gnome-keyring unlocked, in a
# home folder of their own so that the user's keyring is never touched: keyring_session.sh TEST_PROGRAM, or the words
# that start it (an emulator's, then the program)
set -eu
filter='--gtest_filter=RealKeyring.*'

for tool in dbus-run-session gnome-keyring-daemon; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    CORAL_KEYRING_ABSENT="$tool is not installed" exec "$@" "$filter"
  fi
done

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/.local/share" "$home/.config" "$home/.cache"
export HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache"
unset DBUS_SESSION_BUS_ADDRESS

# The daemon unlocks (and makes) the login keyring with the password on its standard input, and ends with the bus.
# The test waits until the daemon owns the secrets' name: asked earlier, the bus would start a second, locked one.
dbus-run-session -- sh -c '
  printf pw | gnome-keyring-daemon --unlock --components=secrets --daemonize >/dev/null
  tries=0
  until dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
      string:org.freedesktop.secrets 2>/dev/null | grep -q "boolean true"; do
    tries=$((tries + 1))
    [ "$tries" -le 100 ] || { echo "gnome-keyring-daemon did not start" >&2; exit 1; }
    sleep 0.05
  done
  CORAL_KEYRING_SESSION=1 "$@"
' sh "$@" "$filter"
