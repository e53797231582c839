#!/usr/bin/env bash
# fuzz.sh [--seconds N] [--runs N] [FUZZER...]: builds the libFuzzer targets (clang, the
# whole build under AddressSanitizer and UndefinedBehaviorSanitizer) and runs
# each from its committed seed corpus for a bounded time: 15 seconds each by
# default, about two minutes for the seven. --seconds (or TAVO_FUZZ_SECONDS)
# gives each more time, --runs (or TAVO_FUZZ_RUNS) a number of executions.
# Naming fuzzers (text_to_number_fuzzer, result_text_fuzzer,
# calculation_fuzzer, batch_fuzzer, roster_fuzzer, gpx_course_fuzzer,
# correctly_rounded_fuzzer) runs only those.
#
# Fails on any crash, sanitizer report, leak, wrong result, timeout or
# memory excess. The input that did it is kept in build-fuzz/findings/; new
# inputs the fuzzers find go to build-fuzz/corpus/, never to fuzz/corpus/.
# Installs what is missing (as root).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${TAVO_FUZZ_SECONDS:-15}"
runs="${TAVO_FUZZ_RUNS:--1}"
fuzzers=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --runs) runs="$2"; seconds=0; shift 2 ;;
    -*) echo "usage: $0 [--seconds N] [--runs N] [FUZZER...]" >&2; exit 2 ;;
    *) fuzzers+=("$1"); shift ;;
  esac
done
[ ${#fuzzers[@]} -gt 0 ] || fuzzers=(text_to_number_fuzzer result_text_fuzzer calculation_fuzzer batch_fuzzer roster_fuzzer
  gpx_course_fuzzer correctly_rounded_fuzzer)

scripts/ensure-packages.sh @build @tests @clang

build=build-fuzz
# A build folder configured with another compiler would be reconfigured
# from scratch by cmake, dropping the options below: start it afresh.
if [ -f "$build/CMakeCache.txt" ] && ! grep -q "^CMAKE_CXX_COMPILER:.*=.*clang++-14$" "$build/CMakeCache.txt"; then
  rm -rf "$build"
fi
cmake -S . -B "$build" -G Ninja \
  -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTAVO_FUZZ=ON \
  -DTAVO_BUILD_TESTS=OFF \
  -DTAVO_BUILD_BENCHMARKS=OFF
cmake --build "$build"

export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
mkdir -p "$build/findings"
failed=()
for fuzzer in "${fuzzers[@]}"; do
  options=(-max_total_time="$seconds" -runs="$runs" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=512
           -print_final_stats=1 -artifact_prefix="$build/findings/$fuzzer-")
  case "$fuzzer" in
    text_to_number_fuzzer) options+=(-dict=fuzz/text_to_number.dict) ;;
    batch_fuzzer | roster_fuzzer | gpx_course_fuzzer) options+=(-max_len=16384) ;;
  esac
  scratch="$build/corpus/$fuzzer"
  mkdir -p "$scratch"
  echo "== $fuzzer"
  log="$build/$fuzzer.log"
  if "$build/fuzz/$fuzzer" "${options[@]}" "$scratch" "fuzz/corpus/$fuzzer" >"$log" 2>&1; then
    grep -h "stat::number_of_executed_units" "$log" | sed "s/^/$fuzzer: /"
  else
    tail -n 40 "$log"
    failed+=("$fuzzer")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing failed: ${failed[*]} (inputs in $build/findings/)" >&2
  exit 1
fi
echo "== every fuzzer ran clean"
