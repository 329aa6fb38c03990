#!/usr/bin/env bash
# Installs what is missing, builds the host and the plug-ins (not the tests), creates the demo
# database if absent and prints a report from it: by default the office departments by fixed
# office costs for March 2025.
# Usage: scripts/demo.sh [PLUGIN [vlum print options...]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

"$root/scripts/setup.sh" --target vlum_plugins "$root/build"
vlum="$root/build/bin/vlum"
database="$root/build/demo.db"
[ -f "$database" ] || "$vlum" demo-db "$database"

if [ $# -eq 0 ]; then
  set -- vLumORDepartamentoCustoEscritFixo -p pData=01/03/2025
fi
plugin=$1
shift
exec "$vlum" print "$plugin" --db "$database" "$@"
