#!/usr/bin/env bash
# Sets up, builds and starts Melodeck.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${MELODECK_BUILD_DIR:-$root/build}"
"$root/scripts/setup.sh"

config="${MELODECK_CONFIG:-$root/config/melodeck.env}"
if [ ! -s "$config" ]; then
  cp "$root/config/melodeck.env.example" "$config"
  echo "Created $config from the example; edit API_BASE_URL to point at your service."
fi

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  cat >&2 <<MSG
No display found (neither DISPLAY nor WAYLAND_DISPLAY is set).
Start Melodeck under a virtual display instead:
  MELODECK_CONFIG=$config $root/scripts/with_keyring.sh xvfb-run -a -s "-screen 0 1600x1000x24" $build/host/melodeck
MSG
  exit 2
fi
export MELODECK_CONFIG="$config"
exec "$build/host/melodeck" "$@"
