#!/usr/bin/env bash
# Measures the text output against the transcript where the text costs most: the monthly cost
# follow-up over every date on the demo database, the department costs for 2025 on the demo
# database of scale 20, a stored text of 20 million characters and one of 10 million "é" in a
# field (CONTATOHISTORICO.DETALHCONTATO), and memos that a measure scanning back or composing
# marks out of order would take minutes over ('a ' and 1.6 million 'x'; 'A' with 15,000 U+0301
# then 15,000 U+0323) with a typed title of 60,000 marks. Writes the table to standard output
# (Markdown): wall time median and peak memory of each format, and the text/transcript ratio of
# each. With a second build directory, that build's text is measured too, for a comparison.
# Runs on demand, not in the test command.
# Usage: benchmarks/text-output.sh [BUILD_DIR] [RUNS] [OTHER_BUILD_DIR]
set -euo pipefail
shopt -s inherit_errexit
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
runs=${2:-3}
other=${3:-}

source "$root/benchmarks/tools.sh"

vlum=$build/bin/vlum
"$vlum" demo-db "$work/demo.db"
"$vlum" demo-db "$work/demo20.db" --scale 20
# A copy of the demo database with one stored value set by an SQL expression.
with_value() {  # name table column expression
  cp "$work/demo.db" "$work/$1.db"
  sqlite3 "$work/$1.db" "update $2 set $3 = $4 where rowid = (select min(rowid) from $2)"
}
with_value longo CONTATOHISTORICO DETALHCONTATO "replace(hex(zeroblob(10000000)), '00', 'ab')"
with_value acentos CONTATOHISTORICO DETALHCONTATO "replace(hex(zeroblob(5000000)), '00', 'éé')"
with_value palavra ATASOCIO DETALHEATASOCIO "'a ' || replace(hex(zeroblob(800000)), '00', 'xx')"
with_value marcas ATASOCIO DETALHEATASOCIO \
  "'A' || replace(hex(zeroblob(15000)), '00', char(769)) || replace(hex(zeroblob(15000)), '00', char(803))"
titulo=$(python3 -c 'print("\u0301" * 60000)')

all_dates=(-p pDataInicial=01/01/1900 -p pDataFinal=31/12/2099)
declare -a cases=(
  "vLumORCustoAcompMensal|demo|${all_dates[*]}"
  "vLumORDptoEmpresaCustoEscrit|demo20|-p pDataIni=01/01/2025 -p pDataFim=31/12/2025"
  "vLumORContatoHistorico|longo|"
  "vLumORContatoHistorico|acentos|"
  "vLumORAtaSocio|palavra|${all_dates[*]}"
  "vLumORAtaSocio|marcas|${all_dates[*]}"
  "vLumORAtaSocio|demo|${all_dates[*]} -p pTituloRel=TITULO"
)


header="| Report | Database | Text (s) | Text (MiB) | Transcript (s) | Transcript (MiB) | Text/transcript |"
[ -n "$other" ] && header+=" Other text (s) | Other text (MiB) | Other text/transcript |"
echo "$header"
echo "$header" | sed -e 's/[^|]\+/---/g'
for entry in "${cases[@]}"; do
  IFS='|' read -r report database parameters <<< "$entry"
  read -ra params <<< "${parameters//TITULO/$titulo}"
  arguments=(print "$report" --db "$work/$database.db" "${params[@]}" --format)
  read -r text text_mib <<< "$(measure_runs "$vlum" "${arguments[@]}" text)"
  read -r transcript transcript_mib <<< "$(measure_runs "$vlum" "${arguments[@]}" transcript)"
  ratio=$(ratio "$text" "$transcript")
  name=$database
  [[ "$parameters" == *TITULO* ]] && name="$database, pTituloRel de 60000 marcas"
  line="| $report | $name | $text | $text_mib | $transcript | $transcript_mib | $ratio |"
  if [ -n "$other" ]; then
    read -r before before_mib <<< "$(measure_runs "$other/bin/vlum" "${arguments[@]}" text)"
    line+=" $before | $before_mib | $(ratio "$before" "$transcript") |"
  fi
  echo "$line"
done
