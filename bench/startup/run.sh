#!/bin/sh
# Median time from process start to the first window mapped, under Xvfb, for
# a minimal Qt window and for the program (built in build/ by `make build`).
# The two alternate run by run, so a busy machine weighs on both alike.
#   bench/startup/run.sh [runs]
set -e
cd "$(dirname "$0")/../.."
RUNS=${1:-20}
cmake -S bench/startup -B build-startup -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-startup -j >/dev/null
[ -x build/src/app/numerion ] || { echo "build the program first (make build)"; exit 1; }
export RUNS
xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
  median() { sort -n | awk "{ v[NR] = \$1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }"; }
  minimal=build-startup/minimal_window program=build/src/app/numerion
  build-startup/measure_mapped $minimal >/dev/null; build-startup/measure_mapped $program >/dev/null
  : > /tmp/startup-min-$$; : > /tmp/startup-prog-$$
  i=0
  while [ $i -lt $RUNS ]; do
    build-startup/measure_mapped $minimal >> /tmp/startup-min-$$
    build-startup/measure_mapped $program >> /tmp/startup-prog-$$
    i=$((i + 1))
  done
  echo "minimal Qt window: median $(median < /tmp/startup-min-$$) ms over $(wc -l < /tmp/startup-min-$$) runs"
  echo "numerion:          median $(median < /tmp/startup-prog-$$) ms over $(wc -l < /tmp/startup-prog-$$) runs"
  rm -f /tmp/startup-min-$$ /tmp/startup-prog-$$' 2>&1 | grep -v XDG_RUNTIME_DIR
