#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a short while from its seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
targets=(plist armature particle product_list picture store atlas layout script options)
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "${targets[@]/%/_fuzz}" picture_seeds
for name in "${targets[@]}"; do
  work=$(mktemp -d)
  if [ -d fuzz/corpus/$name ]; then cp fuzz/corpus/$name/* "$work"/; fi
  if [ $name = picture ]; then
    # Generated seeds, and the game's own small pictures when a build has made them.
    game=()
    if [ -d build/res ]; then
      mapfile -t game < <(find build/res -name '*.png' -size -4k | sort | head -n 3)
    fi
    ./build-fuzz/fuzz/picture_seeds "$work" "${game[@]}"
  fi
  echo "fuzzing $name for ${seconds}s"
  ./build-fuzz/fuzz/${name}_fuzz -max_total_time="$seconds" -max_len=4096 -print_final_stats=0 "$work" 2>&1 | tail -n 2
  rm -rf "$work"
done
