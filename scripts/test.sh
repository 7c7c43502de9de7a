#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the unit and window tests,
# the same tests in a Release build (the optimiser at -O3 finds other warnings), the packages
# (built, checked and tried unpacked), the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, and short fuzz runs. Our own builds treat warnings as errors
# (MX_WERROR); a user's build does not.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

export QT_QPA_PLATFORM=offscreen
XDG_RUNTIME_DIR="$(mktemp -d)"
chmod 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR
jobs="$(nproc)"
fuzz_seconds="${MX_FUZZ_SECONDS:-20}"
# A compiler cache, when the machine has one, makes the four builds below share their work.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi

echo "== build and test"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMX_WERROR=ON "${launcher[@]}" >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== release build and test"
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DMX_WERROR=ON "${launcher[@]}" -DMX_BENCH=OFF >/dev/null
cmake --build build-release -j"$jobs"
ctest --test-dir build-release --output-on-failure -j"$jobs"

echo "== packages: build, check and try them"
bash scripts/package.sh build
bash tests/packaging/package_test.sh build

echo "== sanitizer build and test"
# intercept_strstr=0: libspeechd reads its list of thousands of voices with strstr over the rest of
# the reply, which the checked strstr makes quadratic (minutes per test); our code does not use it.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DMX_SANITIZE=ON -DMX_BENCH=OFF -DMX_WERROR=ON "${launcher[@]}" \
  >/dev/null
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:intercept_strstr=0" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp" \
  ctest --test-dir build-asan --output-on-failure -j"$jobs"

echo "== fuzz runs (${fuzz_seconds} s each)"
CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMX_FUZZ=ON -DMX_WERROR=ON "${launcher[@]}" \
  >/dev/null
cmake --build build-fuzz -j"$jobs"
for target in build-fuzz/bin/fuzz_*; do
  name="$(basename "$target")"
  corpus="$(mktemp -d)"
  seeds="fuzz/seeds/${name#fuzz_}"
  [ -d "$seeds" ] && cp -r "$seeds"/. "$corpus"/
  echo "-- $name"
  "$target" -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    "$corpus" 2>&1 | tail -n 12
done
echo "== all tests passed"
