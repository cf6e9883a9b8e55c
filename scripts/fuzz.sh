#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a short while from its seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
cmake --preset fuzz >/dev/null
targets=(plist armature particle product_list script options)
cmake --build --preset fuzz --target "${targets[@]/%/_fuzz}"
for name in "${targets[@]}"; do
  work=$(mktemp -d)
  cp fuzz/corpus/$name/* "$work"/
  echo "fuzzing $name for ${seconds}s"
  ./build-fuzz/fuzz/${name}_fuzz -max_total_time="$seconds" -max_len=4096 -print_final_stats=0 "$work" 2>&1 | tail -n 2
  rm -rf "$work"
done
