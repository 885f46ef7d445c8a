#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, every library they test instrumented
# too, and runs each one for a while from its seed corpus, several at a time.
# Prints each target's executions and coverage at the end.
#   scripts/fuzz.sh [SECONDS]   (default 20 seconds per target)
# FUZZ_JOBS sets how many run at once (default: the number of cores, at most 4).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
cores=$(nproc)
parallel=${FUZZ_JOBS:-$((cores < 4 ? cores : 4))}
# The leaks of system libraries that are not ours (see the file).
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0

bash scripts/install-deps.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVEX_FUZZ=ON -DVEX_TESTS=OFF -DVEX_BENCH=OFF >/dev/null
targets=$(cd fuzz && ls *_fuzz.cpp | sed 's/\.cpp$//')
cmake --build build-fuzz --target $targets

logs=build-fuzz/fuzz-logs
mkdir -p "$logs"
run_target() {
  local target=$1 corpus=build-fuzz/corpus/$1 seeds=build-fuzz/fuzz-seeds/$1
  mkdir -p "$corpus" "$seeds"
  build-fuzz/bin/$target -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$logs/$target-" "$corpus" "$seeds" \
    >"$logs/$target.log" 2>&1
}

echo "fuzzing each target for ${seconds}s, $parallel at a time"
pids=()
names=()
for target in $targets; do
  while (($(jobs -rp | wc -l) >= parallel)); do wait -n || true; done
  run_target "$target" &
  pids+=($!)
  names+=("$target")
done

failed=0
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "${names[$i]} failed:"
    grep -E -A30 "^==[0-9]+==ERROR|runtime error|deadly signal|ALARM|Test unit written" "$logs/${names[$i]}.log" |
      head -n 60 || true
    failed=1
  fi
done

printf '%-22s %12s %8s %9s %7s\n' target executions edges features corpus
for target in $targets; do
  log=$logs/$target.log
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  last=$(grep -E '^#[0-9]+' "$log" | tail -n 1)
  edges=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
  features=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
  corpus=$(sed -n 's/.* corp: \([0-9]*\).*/\1/p' <<<"$last")
  printf '%-22s %12s %8s %9s %7s\n' "$target" "${executions:--}" "${edges:--}" "${features:--}" "${corpus:--}"
done
exit $failed
