#!/usr/bin/env bash
# Peak resident memory of seeded random play over several simulated lengths, each in a fresh
# process: the soak test (tests/app/soak) under /usr/bin/time -v. Prints each peak and its
# ratio to the first. Needs the tests built (make test).
#
#   bench/soak-memory.sh [BUILD_DIR] [MINUTES...]     default: build 10 40
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shift || true
minutes=("$@")
[ ${#minutes[@]} -eq 0 ] && minutes=(10 40)

first=""
for m in "${minutes[@]}"; do
  kib=$(PELLAMOOR_SOAK_MINUTES=$m SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy \
        /usr/bin/time -v "$build/tests/app_tests" --gtest_filter='Soak.*' 2>&1 >/dev/null |
        awk '/Maximum resident set size/ {print $6}')
  [ -z "$first" ] && first=$kib
  awk -v m="$m" -v k="$kib" -v f="$first" \
    'BEGIN { printf "%4s simulated minutes: peak %.1f MiB, %.2f x the first\n", m, k / 1024, k / f }'
done
