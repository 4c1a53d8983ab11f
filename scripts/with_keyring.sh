#!/usr/bin/env bash
# Runs a command inside a private D-Bus session with an unlocked login keyring,
# so the credential store is tested against a real Secret Service.
set -euo pipefail
exec dbus-run-session -- bash -c '
  export HOME="$(mktemp -d)"
  export XDG_DATA_HOME="$HOME/.local/share"
  # Sessions that run side by side share no runtime folder (keyring control socket).
  export XDG_RUNTIME_DIR="$HOME/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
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
