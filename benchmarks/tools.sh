# What the benchmark scripts share, read with `source` once `runs` is set: the packages they
# need (sqlite3 and GNU time, installed when run as root), a work directory removed at the end
# (`work`), the median of numbers, the medians of a command's runs and the ratio of two figures.

missing=()
command -v sqlite3 > /dev/null || missing+=(sqlite3)
[ -x /usr/bin/time ] || missing+=(time)
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then echo "faltam os pacotes ${missing[*]}: apt-get install ${missing[*]}" >&2; exit 1; fi
  apt-get install -y -qq "${missing[@]}" > /dev/null
fi

# Median of the numbers on standard input.
median() { sort -n | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}'; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs a command $runs times (its output discarded; a failed run stops the script) and gives
# "SECONDS MiB": the median of its wall time, or with --cpu of its CPU time (user and system), and
# the median of its peak memory.
measure_runs() {
  local figure='$1'
  if [ "$1" = --cpu ]; then figure='$2 + $3'; shift; fi
  for _ in $(seq "$runs"); do
    /usr/bin/time -f "%e %U %S %M" -o "$work/time" "$@" > /dev/null 2> "$work/err" ||
      { echo "falhou: $*" >&2; cat "$work/err" >&2; exit 1; }
    awk "{printf \"%.2f %s\\n\", $figure, \$4}" "$work/time"
  done > "$work/samples"
  echo "$(cut -d' ' -f1 "$work/samples" | median) $(cut -d' ' -f2 "$work/samples" | median | awk '{printf "%.0f", $1 / 1024}')"
}

# A over B with DECIMALS decimals (2 unless told), "-" when B is 0.
ratio() { awk -v a="$1" -v b="$2" -v d="${3:-2}" 'BEGIN {print (b > 0) ? sprintf("%." d "f", a / b) : "-"}'; }
