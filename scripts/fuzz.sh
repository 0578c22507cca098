#!/usr/bin/env bash
# Builds the fuzz programs with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz, replays the kept inputs of
# tests/fuzz/regressions/, then fuzzes each program for the given seconds
# (default 60), as many programs at once as the machine has cores.
# Prints executions, executions per second and coverage per program; exits
# non-zero when any input crashed, leaked, hung or broke a model check. The
# inputs that did are left in the program's run folder: keep each one in
# tests/fuzz/regressions/<target>/ once its cause is mended.
#   scripts/fuzz.sh [--long] [seconds per target] [target...]
# A short run starts from the seeds (tests/fuzz/corpus/<target>/) in
# build-fuzz/runs/<target>/. With --long the corpus grows across runs in
# build-fuzz/long/<target>/, and every run adds a line to
# build-fuzz/long/ledger.txt, whose totals per program it prints.
set -euo pipefail
cd "$(dirname "$0")/.."

long=0
if [ "${1:-}" = --long ]; then
    long=1
    shift
fi
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(host_state preset global_settings user_wave pattern_file parameter_writes)
tree=build-fuzz
ledger="$tree/long/ledger.txt"

scripts/install-deps.sh fuzz
CC=clang CXX=clang++ cmake -S . -B "$tree" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGATEVOX_BUILD_FUZZ=ON \
      -DGATEVOX_BUILD_PLUGIN=OFF -DGATEVOX_BUILD_TESTS=OFF -DGATEVOX_BUILD_BENCH=OFF >/dev/null
cmake --build "$tree" -j "$(nproc)" --target $(printf 'gatevox_fuzz_%s ' "${targets[@]}")

# Fuzzes one program; its summary goes to <run>/summary, its exit status says
# whether it found a problem.
fuzz_one() {
    local target="$1" program="$tree/gatevox_fuzz_$1" run
    if [ "$long" = 1 ]; then run="$tree/long/$target"; else run="$tree/runs/$target"; rm -rf "$run"; fi
    mkdir -p "$run/corpus"

    local regressions=(tests/fuzz/regressions/"$target"/*)
    if [ -e "${regressions[0]}" ] && ! "$program" "${regressions[@]}" >"$run/regressions.log" 2>&1; then
        echo "$target: a kept input fails again (see $run/regressions.log)" >"$run/summary"
        return 1
    fi

    # New inputs go to the first folder; the seeds are read from the second.
    local dictionary=() status=0 started=$SECONDS
    [ "$target" = parameter_writes ] || dictionary=(-dict=tests/fuzz/gatevox.dict)
    "$program" "$run/corpus" tests/fuzz/corpus/"$target" "${dictionary[@]}" -max_total_time="$seconds" \
        -print_final_stats=1 -rss_limit_mb=2048 -timeout=10 -artifact_prefix="$run/" >"$run/fuzz.log" 2>&1 || status=$?

    local executions speed coverage
    executions="$(sed -n 's/^stat::number_of_executed_units: *//p' "$run/fuzz.log")"
    speed="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$run/fuzz.log")"
    coverage="$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$run/fuzz.log" | tail -1 || true)"
    echo "$target: ${executions:-?} executions, ${speed:-?}/s, ${coverage:-no coverage reported}" >"$run/summary"
    if [ "$long" = 1 ]; then
        echo "$(date -u +%FT%TZ) $target $((SECONDS - started)) ${executions:-0} ${coverage:-cov: 0 ft: 0} status $status" >>"$ledger"
    fi
    if [ "$status" -ne 0 ]; then
        grep -hE 'broken invariant|ERROR: |runtime error|SUMMARY' "$run/fuzz.log" | head -5 | sed 's/^/    /' >>"$run/summary"
        for artifact in "$run"/crash-* "$run"/leak-* "$run"/timeout-* "$run"/oom-*; do
            [ -e "$artifact" ] && echo "    input: $artifact" >>"$run/summary"
        done
        return 1
    fi
}

[ "$long" = 0 ] || mkdir -p "$tree/long"
pids=()
for target in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do wait -n || true; done
    fuzz_one "$target" &
    pids+=($!)
done

failed=()
for i in "${!targets[@]}"; do
    target="${targets[$i]}"
    wait "${pids[$i]}" || failed+=("$target")
    if [ "$long" = 1 ]; then cat "$tree/long/$target/summary"; else cat "$tree/runs/$target/summary"; fi
done

if [ "$long" = 1 ]; then
    echo "All long runs so far (executions, seconds):"
    awk '{ n[$2] += $4; s[$2] += $3 } END { for (t in n) printf "    %s: %d executions in %d s\n", t, n[t], s[t] }' "$ledger" | sort
fi

if [ ${#failed[@]} -gt 0 ]; then
    echo "Fuzzing found problems in: ${failed[*]}" >&2
    exit 1
fi
