#!/usr/bin/env bash
# Installs the build tree into a temporary prefix and prints a report with the installed vlum,
# which must find its platform library, plug-ins and definitions relative to itself.
# Usage: print-from-prefix.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" > /dev/null
for path in bin/vlum lib/libvlumplatform.so lib/vlum/plugins/vLumORDepartamentoCustoEscritFixo.so \
            share/vlum/definitions/vLumORDepartamentoCustoEscritFixo.json; do
  [ -e "$prefix/$path" ] || { echo "not installed: $path" >&2; exit 1; }
done

cd "$prefix"
env -u LD_LIBRARY_PATH bin/vlum demo-db demo.db
output=$(env -u LD_LIBRARY_PATH bin/vlum print vLumORDepartamentoCustoEscritFixo --db demo.db -p pData=01/03/2025)
grep -q "03/2025" <<< "$output" || { echo "unexpected report:" >&2; echo "$output" >&2; exit 1; }
env -u LD_LIBRARY_PATH bin/vlum list | grep -q vLumORTabelaCustos
echo "installed vlum printed from $prefix"
