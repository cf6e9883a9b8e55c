#!/usr/bin/env bash
# Peak resident memory of seeded random play over several simulated lengths, each in a fresh
# process: the soak test (tests/app/soak) under /usr/bin/time. Prints each peak and its ratio to
# the first. Needs the tests built (make test).
#
#   bench/soak-memory.sh [BUILD_DIR] [MINUTES...]     default: build 10 40
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shift || true
minutes=("$@")
[ ${#minutes[@]} -eq 0 ] && minutes=(10 40)

tests="$build/tests/app_tests"
if [ ! -x "$tests" ]; then
  echo "soak-memory: $tests not found; build the tests first (make test)" >&2
  exit 1
fi
if [ ! -x /usr/bin/time ]; then
  echo "soak-memory: /usr/bin/time not found (scripts/install-deps.sh installs it)" >&2
  exit 1
fi

first=""
for m in "${minutes[@]}"; do
  # The test's own output stays in a file of its own, kept when the run fails.
  log=$(mktemp --tmpdir soak-memory.XXXXXX.log)
  peak=$(mktemp --tmpdir soak-memory.XXXXXX.kib)
  if ! PELLAMOOR_SOAK_MINUTES=$m SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy \
       /usr/bin/time -f %M -o "$peak" "$tests" --gtest_filter='Soak.*' >"$log" 2>&1; then
    echo "soak-memory: the soak test failed at $m simulated minutes; its output: $log" >&2
    cat "$peak" >&2
    rm -f "$peak"
    exit 1
  fi
  kib=$(cat "$peak")
  rm -f "$log" "$peak"
  [ -z "$first" ] && first=$kib
  awk -v m="$m" -v k="$kib" -v f="$first" \
    'BEGIN { printf "%4s simulated minutes: peak %.1f MiB, %.2f x the first\n", m, k / 1024, k / f }'
done
