#!/usr/bin/env bash
# Measures every report against its own SQL: each report definition is printed over the year 2025
# (or its one competence, March 2025) on the demo databases of scale 10 and 50, in text and as a
# transcript; its statements, traced with VLUM_SQL_TRACE, are replayed alone with sqlite3. Writes
# the table to standard output (Markdown): wall time median, peak memory, SQL-only median, ratio,
# and the scale-50/scale-10 ratio. Runs on demand, not in the test command.
# Usage: benchmarks/reports.sh [BUILD_DIR] [RUNS] [PATTERN]
#   BUILD_DIR holds bin/vlum; RUNS defaults to 3; PATTERN picks the definitions whose name has it.
set -euo pipefail
shopt -s inherit_errexit
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
runs=${2:-3}
pattern=${3:-}
vlum=$build/bin/vlum

source "$root/benchmarks/tools.sh"

for scale in 10 50; do "$vlum" demo-db "$work/demo$scale.db" --scale "$scale"; done

# The dates of a definition's parameters: a year, or the competence March 2025. Two definitions
# refuse that alone: the month statement moves a first-of-month end to its month's last day and
# takes at most twelve months, and the statement of chosen tasks takes at most six tasks.
declare -A refused_otherwise=(
  [vLumORDemonstrativoEmpresaPorTrf]="-p pDataFim=01/12/2025"
  [vLumORDemonstrativoTrfDiversa]="-p pCodigoTarefa=3;4;5;6;8;9"
)
parameters_of() {
  python3 - "$1" <<'PY'
import json, sys
for p in json.load(open(sys.argv[1])).get("parameters", []):
    if p.get("kind") != "date":
        continue
    name = p["name"]
    if name.endswith(("Ini", "Inicial")):
        print(f"-p {name}=01/01/2025")
    elif name.endswith(("Fim", "Final")):
        print(f"-p {name}=31/12/2025")
    else:
        print(f"-p {name}=01/03/2025")
PY
}

# "seconds kilobytes" of one run of the command; nothing, and its status, when it fails.
measure() { /usr/bin/time -f "%e %M" -o "$work/time" "$@" > /dev/null 2> "$work/err" && cat "$work/time"; }

echo "| Report | Format | Scale | Wall (s) | Peak (MiB) | SQL only (s) | Ratio | Scale 50/10 |"
echo "|---|---|---|---|---|---|---|---|"
for definition in "$build"/bin/definitions/*.json; do
  name=$(basename "$definition" .json)
  [[ "$name" == *"$pattern"* ]] || continue
  plugin=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["plugin"])' "$definition")
  mapfile -t params < <({ parameters_of "$definition"; echo "${refused_otherwise[$name]:-}"; } | tr ' ' '\n' | sed '/^$/d')
  declare -A wall=()
  for scale in 10 50; do
    database=$work/demo$scale.db
    rm -f "$work/trace.sql"
    VLUM_SQL_TRACE=$work/trace.sql "$vlum" print "$plugin" --definition "$name" --db "$database" "${params[@]}" > /dev/null 2>&1 || true
    for format in text transcript; do
      # The report and its SQL alone run in turn, so that each pair meets the same moment of a
      # shared machine; the ratio is the median of the pairs' ratios.
      samples=$(for _ in $(seq "$runs"); do
        # A report that fails has no figures: the measurement stops with its message.
        report=$(measure "$vlum" print "$plugin" --definition "$name" --db "$database" --format "$format" "${params[@]}") ||
          { echo "$name ($format, escala $scale) falhou:" >&2; cat "$work/err" >&2; exit 1; }
        # Statements that call the platform's own SQL functions do not replay: no SQL figure.
        query=0
        if [ -s "$work/trace.sql" ]; then
          query=$(measure sqlite3 -readonly "$database" ".read $work/trace.sql" | cut -d' ' -f1) || query=0
        fi
        echo "$report $query"
      done)
      seconds=$(cut -d' ' -f1 <<< "$samples" | median)
      peak=$(cut -d' ' -f2 <<< "$samples" | median)
      sql=$(cut -d' ' -f3 <<< "$samples" | median)
      ratio=-
      if awk -v b="$sql" 'BEGIN {exit !(b > 0)}'; then
        ratio=$(awk '$3 > 0 {print $1 / $3}' <<< "$samples" | median | awk '{printf "%.2f", $1}')
      fi
      wall[$format$scale]=$seconds
      growth=""
      [ "$scale" = 50 ] && growth=$(awk -v a="$seconds" -v b="${wall[${format}10]}" 'BEGIN {print (b > 0) ? sprintf("%.1f", a / b) : "-"}')
      printf "| %s | %s | %s | %s | %.0f | %s | %s | %s |\n" "$name" "$format" "$scale" "$seconds" \
        "$(awk -v k="$peak" 'BEGIN {print k / 1024}')" "$sql" "$ratio" "$growth"
    done
  done
  unset wall
done
