# What the benchmark scripts share, read with `source`: the packages they need (sqlite3 and
# GNU time, installed when run as root) and the median of numbers.

missing=()
command -v sqlite3 > /dev/null || missing+=(sqlite3)
[ -x /usr/bin/time ] || missing+=(time)
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then echo "faltam os pacotes ${missing[*]}: apt-get install ${missing[*]}" >&2; exit 1; fi
  apt-get install -y -qq "${missing[@]}" > /dev/null
fi

# Median of the numbers on standard input.
median() { sort -n | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}'; }
