#!/usr/bin/env bash
# Installs what is missing, builds the release build into build/release and
# starts the recipe editor. Arguments are passed on (the editor reads none).
set -euo pipefail
cd "$(dirname "$0")"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: no graphical display found (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "Run it from a desktop session, or set QT_QPA_PLATFORM (for example QT_QPA_PLATFORM=offscreen)." >&2
  exit 2
fi

scripts/install-deps.sh
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
cmake -S . -B build/release "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DNEXILO_SANITIZE=OFF -DNEXILO_TESTS=OFF
cmake --build build/release --target NexiloEditor -j"${NEXILO_JOBS:-$(nproc)}"
exec build/release/bin/NexiloEditor "$@"
