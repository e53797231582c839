#!/usr/bin/env bash
# bench-instructions.sh [BUILD [NAME...]]: the benchmark's work counted in instructions
# under callgrind, which a busy machine does not disturb as it does the
# timings: each benchmark of BUILD/bench/tavo_bench (default build/) runs
# exactly N and then 2N times, counting only inside its own function, and
# the difference over N is one iteration's instructions, free of its set-up.
# Prints each count and, when all ran, the benchmark's ratios in
# instructions. NAMEs run only those benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-packages.sh @instructions
bench="${1:-build}/bench/tavo_bench"
shift || true
names=("$@")
all_names=(model_work model_work_c_library whole_request request_with_splits result_text snprintf_text batch_line
  csv_row marathon_request marathon_request_with_band)
[ ${#names[@]} -gt 0 ] || names=("${all_names[@]}")
iterations=2000
lines_per_run=100  # the --batch and --csv benchmarks answer 100 lines an iteration

count() {  # count NAME ITERATIONS: the instructions inside NAME's function
  local out
  out=$(mktemp)
  TAVO_BENCH_ITERATIONS="$2" valgrind --tool=callgrind --callgrind-out-file="$out" \
    --toggle-collect="*::$1(benchmark::State&)*" "$bench" --benchmark_filter="^$1(/|\$)" >/dev/null 2>&1
  grep -m1 "^summary:" "$out" | awk '{print $2}'
  rm -f "$out"
}

declare -A per_iteration
for name in "${names[@]}"; do
  n=$iterations
  case "$name" in batch_line | csv_row) n=$((iterations / 20)) ;; esac
  once=$(count "$name" "$n")
  twice=$(count "$name" $((2 * n)))
  per_iteration[$name]=$(((twice - once) / n))
  case "$name" in batch_line | csv_row) per_iteration[$name]=$((per_iteration[$name] / lines_per_run)) ;; esac
  printf "%-22s %9d instructions\n" "$name" "${per_iteration[$name]}"
done

[ ${#names[@]} -eq ${#all_names[@]} ] || exit 0
ratio() {  # ratio WHAT NAME AGAINST GOAL
  awk -v a="${per_iteration[$2]}" -v b="${per_iteration[$3]}" -v what="$1" -v goal="$4" \
    'BEGIN { r = a / b; printf "  %-36s %5.2f  (at most %.2f)%s\n", what, r, goal, r <= goal ? "" : "  MISSED" }'
}
echo
echo "Ratios of instructions (goal in brackets):"
ratio "a result text / snprintf" result_text snprintf_text 0.15
ratio "a whole request / its model work" whole_request model_work 1.5
ratio "the model work / with the C library's exp, pow" model_work model_work_c_library 1.1
ratio "a request with splits / without" request_with_splits whole_request 1.6
ratio "a --batch line / the request alone" batch_line whole_request 1.5
ratio "a --csv row / the request alone" csv_row whole_request 1.5
ratio "a marathon band of 1 km marks / without" marathon_request_with_band marathon_request 3
