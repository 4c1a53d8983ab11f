#!/usr/bin/env bash
# Sets up, builds and starts Melodeck. With the example's service address and nothing
# listening there, it starts the local stand-in of the service for the session.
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
  MELODECK_CONFIG=$config MELODECK_KEYRING_HOME=$build/virtual-display-home $root/scripts/with_keyring.sh xvfb-run -a -s "-screen 0 1600x1000x24" $root/scripts/run.sh
MSG
  exit 2
fi
export MELODECK_CONFIG="$config"

# Links of the melodeckapp scheme open in Melodeck (a running window takes them over).
applications="${XDG_DATA_HOME:-$HOME/.local/share}/applications"
mkdir -p "$applications"
cat > "$applications/melodeck.desktop" <<DESKTOP
[Desktop Entry]
Type=Application
Name=Melodeck
Exec=env MELODECK_CONFIG=$config $build/host/melodeck %u
MimeType=x-scheme-handler/melodeckapp;
NoDisplay=true
DESKTOP
if command -v xdg-mime >/dev/null 2>&1; then
  xdg-mime default melodeck.desktop x-scheme-handler/melodeckapp || true
fi

api_of() { sed -n 's/^API_BASE_URL=//p' "$1" | tail -n 1 | tr -d '[:space:]'; }
api="$(api_of "$config")"
example_api="$(api_of "$root/config/melodeck.env.example")"
port="${api##*:}"
answers() { (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; }

if [ "$api" != "$example_api" ] || answers; then
  exec "$build/host/melodeck" "$@"
fi

code="$(printf '%06d' $(((RANDOM * 32768 + RANDOM) % 1000000)))"
"$build/tools/standin/melodeck-standin" --port "$port" --data "$build/standin" \
  --fixed-code "$code" >"$build/standin.log" 2>&1 &
standin=$!
trap 'kill "$standin" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  answers && break
  kill -0 "$standin" 2>/dev/null || { cat "$build/standin.log" >&2; exit 1; }
  sleep 0.1
done
echo "Started the local stand-in of the service on $api (log: $build/standin.log); sign in with mara@melodeck.test or any e-mail and the code $code."
status=0
"$build/host/melodeck" "$@" || status=$?
exit "$status"
