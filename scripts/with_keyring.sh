#!/usr/bin/env bash
# Runs a command inside a private D-Bus session with an unlocked login keyring,
# so the credential store is tested against a real Secret Service.
set -euo pipefail
exec dbus-run-session -- bash -c '
  export HOME="$(mktemp -d)"
  export XDG_DATA_HOME="$HOME/.local/share"
  printf "melodeck-test" | gnome-keyring-daemon --unlock --components=secrets >/dev/null
  exec "$@"' keyring "$@"
