#!/usr/bin/env bash
# Measures how the transcript grows with the lines one record prints: the contact history
# (vLumORContatoHistorico) over a copy of the demo database whose first contact record holds an
# RTF detail of 25,000, 50,000 and 100,000 paragraphs, one printed line each, all with the same
# row. Writes the table to standard output (Markdown): the detail's size, then the CPU time
# (user and system, median of the runs, 7 unless told: a run of 25,000 paragraphs takes a few
# hundredths of a second) and peak memory of the transcript and the text of each,
# and the transcript's CPU at 100,000 paragraphs over that at 25,000. With a second build
# directory, that build's transcript is measured too, for a comparison.
# Runs on demand, not in the test command.
# Usage: benchmarks/transcript-lines.sh [BUILD_DIR] [RUNS] [OTHER_BUILD_DIR]
set -euo pipefail
shopt -s inherit_errexit
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
runs=${2:-7}
other=${3:-}

source "$root/benchmarks/tools.sh"

vlum=$build/bin/vlum
"$vlum" demo-db "$work/demo.db"

header="| Paragraphs | Detail (MB) | Transcript CPU (s) | Transcript (MiB) | Text CPU (s) | Text (MiB) |"
[ -n "$other" ] && header+=" Other transcript CPU (s) | Other transcript (MiB) |"
echo "$header"
echo "$header" | sed -e 's/[^|]\+/---/g'
declare -A transcript_cpu other_cpu
for paragraphs in 25000 50000 100000; do
  database=$work/paragrafos$paragraphs.db
  cp "$work/demo.db" "$database"
  sqlite3 "$database" "update CONTATOHISTORICO
    set DETALHCONTATO = '{\\rtf1 ' || replace(hex(zeroblob($paragraphs)), '00', '\\par contato') || '}'
    where rowid = (select min(rowid) from CONTATOHISTORICO)"
  bytes=$(sqlite3 "$database" "select max(length(DETALHCONTATO)) from CONTATOHISTORICO")
  arguments=(print vLumORContatoHistorico --db "$database" --format)
  read -r transcript transcript_mib <<< "$(measure_runs --cpu "$vlum" "${arguments[@]}" transcript)"
  read -r text text_mib <<< "$(measure_runs --cpu "$vlum" "${arguments[@]}" text)"
  transcript_cpu[$paragraphs]=$transcript
  line="| $paragraphs | $(awk -v b="$bytes" 'BEGIN {printf "%.1f", b / 1e6}') | $transcript | $transcript_mib | $text | $text_mib |"
  if [ -n "$other" ]; then
    read -r before before_mib <<< "$(measure_runs --cpu "$other/bin/vlum" "${arguments[@]}" transcript)"
    other_cpu[$paragraphs]=$before
    line+=" $before | $before_mib |"
  fi
  echo "$line"
done
echo
echo "Transcript CPU, 100000 over 25000 paragraphs: $(ratio "${transcript_cpu[100000]}" "${transcript_cpu[25000]}" 1)"
[ -n "$other" ] && echo "Other build: $(ratio "${other_cpu[100000]}" "${other_cpu[25000]}" 1)"
exit 0
