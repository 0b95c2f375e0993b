#!/usr/bin/env bash
# Runs every fuzz target (or the ones named) for SECONDS each, on its seed corpus in
# fuzz/corpus/<target>. New inputs libFuzzer finds go to build-fuzz/corpus/<target>, never into
# the repository; a crash leaves its input in build-fuzz/crashes/ and fails the run.
#
#   fuzz/run.sh 30                       # what ./test.sh does
#   nice -n 10 fuzz/run.sh 600           # the long run, ten minutes each
#   fuzz/run.sh 600 fuzz_elfsection      # one target
#
# Builds with the `fuzz` preset first (clang's libFuzzer, AddressSanitizer, UBSan).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(fuzz_versionblock fuzz_elfsection fuzz_checkreply fuzz_unscramble fuzz_formbody)

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake --preset fuzz "${launcher[@]}" >/dev/null
mkdir -p build-fuzz
if ! cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]}" >build-fuzz/build.log 2>&1; then
  cat build-fuzz/build.log
  exit 1
fi

mkdir -p build-fuzz/crashes
for target in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$target"
  echo "== $target, ${seconds}s"
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "build-fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/crashes/$target-" \
    "build-fuzz/corpus/$target" "fuzz/corpus/$target" 2>&1 |
    grep -E '^(#[0-9]+[[:space:]]+(INITED|DONE)|stat::number_of_executed_units|stat::peak_rss|==[0-9]+==|SUMMARY|artifact_prefix|Test unit written)' || true
  test "${PIPESTATUS[0]}" -eq 0
done
