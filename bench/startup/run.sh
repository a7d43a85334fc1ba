#!/bin/sh
# Median time from process start to the first window mapped, under Xvfb, for
# a minimal Qt window and for the program (built in build/ by `make build`).
#   bench/startup/run.sh [runs]
set -e
cd "$(dirname "$0")/../.."
RUNS=${1:-20}
cmake -S bench/startup -B build-startup -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-startup -j >/dev/null
[ -x build/src/app/numerion ] || { echo "build the program first (make build)"; exit 1; }
xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
  median() { sort -n | awk "{ v[NR] = \$1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }"; }
  for prog in build-startup/minimal_window build/src/app/numerion; do
    build-startup/measure_mapped "$prog" >/dev/null  # warm the caches once
    i=0; : > /tmp/startup-$$.txt
    while [ $i -lt '"$RUNS"' ]; do build-startup/measure_mapped "$prog" >> /tmp/startup-$$.txt; i=$((i + 1)); done
    printf "%-32s median %s ms over %s runs\n" "$prog" "$(median < /tmp/startup-$$.txt)" "$(wc -l < /tmp/startup-$$.txt)"
  done
  rm -f /tmp/startup-$$.txt'
