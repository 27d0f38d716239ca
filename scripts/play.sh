#!/usr/bin/env bash
# Installs what is missing, builds the development build and starts the game.
# Extra arguments go to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev --target rampart
exec ./build/dev/game/rampart "$@"
