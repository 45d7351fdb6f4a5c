#!/usr/bin/env bash
# Installs the packages, builds the library and starts the gallery demo.
# Without a display it runs under Xvfb; "--screenshot FILE" saves a picture
# of the window and quits. It builds in a directory of its own, so a
# developer's build/ keeps its options.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
dir=build-demo
cmake -S . -B "${dir}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_BUILD_TESTS=OFF >/dev/null
cmake --build "${dir}" --target vantrel-demo -j"$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != "offscreen" ]; then
  exec xvfb-run -a -s "-screen 0 1600x1000x24" "${dir}/demo/vantrel-demo" "$@"
fi
exec "${dir}/demo/vantrel-demo" "$@"
