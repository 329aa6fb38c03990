#!/usr/bin/env bash
# The target that scripts/demo.sh builds holds the host, the platform and every plug-in, and
# nothing of the tests or benchmarks. Usage: DemoTargetTest.sh NINJA BUILD_DIR SOURCE_DIR
set -euo pipefail
ninja=$1 build=$2 source_dir=$3
inputs=$("$ninja" -C "$build" -t inputs vlum_plugins)
status=0
for needed in "^$source_dir/host/main.cpp$" "^$source_dir/platform/report/Kpxclass.cpp$" \
              "/vLumORTabelaCustos.dir/" "/vLumORDepartamentoCustoEscritFixo.dir/"; do
  grep -q "$needed" <<<"$inputs" || { echo "FAIL: the demo lacks $needed" >&2; status=1; }
done
if grep -e "^$source_dir/tests/" -e "^$source_dir/benchmarks/" -e "^tests/" -e "^benchmarks/" <<<"$inputs" >&2; then
  echo "FAIL: the demo builds the inputs above" >&2
  status=1
fi
exit $status
