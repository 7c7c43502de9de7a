#!/usr/bin/env bash
# Installs what is missing, builds the programs and starts the tutor (or, with the argument
# "moratally", the score processor).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
# "scripts/run.sh moratally [COLLECTION.mxo]" starts the teacher's score processor instead.
if [ "${1:-}" = moratally ]; then
  shift
  exec build/bin/moratally "$@"
fi
if [ -x build/bin/moralix ]; then
  exec build/bin/moralix "$@"
fi
# Until the tutor's window is built, the terminal tutor runs the first built-in set.
exec build/bin/mxtool play "${1:-ES00}"
