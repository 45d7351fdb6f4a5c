#!/usr/bin/env bash
# Installs the packages, builds the library and runs the whole test suite
# through ctest: once in a normal build, once under AddressSanitizer, and the
# thread-safe code once under ThreadSanitizer. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

run_suite() {
  local dir="$1"; shift
  echo "=== ${dir}: $*"
  cmake -S . -B "${dir}" -DVANTREL_BUILD_DEMO=ON -DVANTREL_BUILD_BENCH=ON "$@" >/dev/null
  cmake --build "${dir}" -j"${jobs}"
  (cd "${dir}" && ctest --output-on-failure -j"${jobs}")
}

run_suite build-tests -DCMAKE_BUILD_TYPE=RelWithDebInfo
# Benchmarks are not timed in CI; one quick pass shows they still run.
for b in build-tests/bench/bench_*; do
  if [ -f "$b" ] && [ -x "$b" ]; then
    echo "--- smoke run: $b"
    "$b" --benchmark_min_time=0.01 >/dev/null
  fi
done
run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DVANTREL_SANITIZE=address -DVANTREL_BUILD_BENCH=OFF -DVANTREL_BUILD_DEMO=OFF
run_suite build-tsan -DCMAKE_BUILD_TYPE=Debug -DVANTREL_SANITIZE=thread -DVANTREL_BUILD_BENCH=OFF -DVANTREL_BUILD_DEMO=OFF
