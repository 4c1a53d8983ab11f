#!/usr/bin/env bash
# Runs a command inside a private D-Bus session with an unlocked login keyring,
# so the credential store is tested against a real Secret Service. The home folder
# is a fresh temporary one, or MELODECK_KEYRING_HOME when set, so that a program run
# this way keeps its session and preferences from one start to the next.
set -euo pipefail
exec dbus-run-session -- bash -c '
  export HOME="${MELODECK_KEYRING_HOME:-$(mktemp -d)}"
  mkdir -p "$HOME"
  export XDG_DATA_HOME="$HOME/.local/share"
  # Sessions that run side by side share no runtime folder (keyring control socket).
  export XDG_RUNTIME_DIR="$(mktemp -d)"
  # A daemon that the bus starts on demand gets these folders, not the real home.
  dbus-update-activation-environment HOME XDG_DATA_HOME XDG_RUNTIME_DIR
  printf "melodeck-test" | gnome-keyring-daemon --unlock --components=secrets >/dev/null
  # The daemon returns before it owns the Secret Service name; a client asking sooner
  # would have the bus start a second, locked daemon.
  for _ in $(seq 200); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null |
      grep -q "boolean true" && break
    sleep 0.05
  done
  exec "$@"' keyring "$@"
