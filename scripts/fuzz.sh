#!/usr/bin/env bash
# Builds the fuzz programs with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz, replays the kept inputs of
# tests/fuzz/regressions/, then fuzzes each program for the given seconds
# (default 60) over a copy of its seed corpus (tests/fuzz/corpus/<target>/).
# Prints executions, executions per second and coverage per program; exits
# non-zero when any input crashed, leaked, hung or broke a model check. The
# inputs that did are left in build-fuzz/runs/<target>/: keep each one in
# tests/fuzz/regressions/<target>/ once its cause is mended.
#   scripts/fuzz.sh [seconds per target]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
targets=(host_state preset global_settings user_wave pattern_file parameter_writes)
tree=build-fuzz

scripts/install-deps.sh fuzz
CC=clang CXX=clang++ cmake -S . -B "$tree" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGATEVOX_BUILD_FUZZ=ON \
      -DGATEVOX_BUILD_PLUGIN=OFF -DGATEVOX_BUILD_TESTS=OFF -DGATEVOX_BUILD_BENCH=OFF >/dev/null
cmake --build "$tree" -j "$(nproc)" --target $(printf 'gatevox_fuzz_%s ' "${targets[@]}")

failed=()
for target in "${targets[@]}"; do
    program="$tree/gatevox_fuzz_$target"
    run="$tree/runs/$target"
    rm -rf "$run"
    mkdir -p "$run/corpus"
    cp tests/fuzz/corpus/"$target"/* "$run/corpus/"

    regressions=(tests/fuzz/regressions/"$target"/*)
    if [ -e "${regressions[0]}" ] && ! "$program" "${regressions[@]}" >"$run/regressions.log" 2>&1; then
        echo "$target: a kept input fails again (see $run/regressions.log)"
        failed+=("$target")
        continue
    fi

    dictionary=()
    [ "$target" = parameter_writes ] || dictionary=(-dict=tests/fuzz/gatevox.dict)
    status=0
    "$program" "$run/corpus" "${dictionary[@]}" -max_total_time="$seconds" -print_final_stats=1 \
        -rss_limit_mb=2048 -timeout=10 -artifact_prefix="$run/" >"$run/fuzz.log" 2>&1 || status=$?

    executions="$(sed -n 's/^stat::number_of_executed_units: *//p' "$run/fuzz.log")"
    speed="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$run/fuzz.log")"
    coverage="$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$run/fuzz.log" | tail -1)"
    echo "$target: ${executions:-?} executions, ${speed:-?}/s, ${coverage:-no coverage reported}"
    if [ "$status" -ne 0 ]; then
        grep -hE 'broken invariant|ERROR: |runtime error|SUMMARY' "$run/fuzz.log" | head -5 | sed 's/^/    /'
        for artifact in "$run"/crash-* "$run"/leak-* "$run"/timeout-* "$run"/oom-*; do
            [ -e "$artifact" ] && echo "    input: $artifact"
        done
        failed+=("$target")
    fi
done

if [ ${#failed[@]} -gt 0 ]; then
    echo "Fuzzing found problems in: ${failed[*]}" >&2
    exit 1
fi
