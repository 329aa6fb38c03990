#!/usr/bin/env bash
# scripts/setup.sh and scripts/demo.sh as a user on another machine runs them, with the
# commands they call replaced by stubs on a PATH of their own: no root and no sudo, no dpkg,
# no apt-get. Usage: SetupScriptTest.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# A copy of the scripts, so that their root is the work directory.
mkdir -p "$work/root/scripts"
cp "$source_dir/scripts/setup.sh" "$source_dir/scripts/demo.sh" "$work/root/scripts/"

# bin: the real tools the scripts need, and stubs that log their calls to $work/calls.
new_bin() {
  rm -rf "$work/bin" "$work/calls"
  mkdir "$work/bin"
  for tool in bash env dirname grep cat; do ln -s "$(command -v $tool)" "$work/bin/$tool"; done
  stub id 'echo 1000'
}
stub() {  # name body
  printf '#!%s\necho "%s $*" >>"%s/calls"\n%s\n' "$(command -v bash)" "$1" "$work" "$2" >"$work/bin/$1"
  chmod +x "$work/bin/$1"
}
run_setup() { PATH="$work/bin" "$work/root/scripts/setup.sh" "$@"; }

# Without root, sudo or the packages: one line naming them and the command, nothing run.
new_bin
stub dpkg-query 'exit 1'
stub apt-get 'exit 0'
stub cmake 'exit 0'
if run_setup 2>"$work/err"; then fail "setup went on without its packages"; fi
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "more than one line: $(cat "$work/err")"
grep -q "^missing packages: g++ cmake ninja-build .*; install them as root with: apt-get install g++ cmake" "$work/err" ||
  fail "unexpected message: $(cat "$work/err")"
grep -q -e '^apt-get' -e '^cmake' "$work/calls" && fail "ran: $(cat "$work/calls")"

# Without dpkg or apt-get, and everything present: it builds the targets asked for.
new_bin
for tool in cmake ninja pkg-config; do stub $tool 'exit 0'; done
stub c++ 'cat >/dev/null; exit 0'
run_setup --target vlum_plugins "$work/build" 2>"$work/err" || fail "setup stopped: $(cat "$work/err")"
grep -qx "cmake -S $work/root -B $work/build -G Ninja" "$work/calls" || fail "not configured: $(cat "$work/calls")"
grep -qx "cmake --build $work/build --target vlum_plugins" "$work/calls" || fail "not built: $(cat "$work/calls")"

# Without dpkg or apt-get and a header missing: its package is named.
for missing in gmock/gmock.h:libgmock-dev utf8proc.h:libutf8proc-dev; do
  new_bin
  for tool in cmake ninja pkg-config; do stub $tool 'exit 0'; done
  stub c++ "grep -qF '${missing%%:*}' && exit 1; exit 0"
  if run_setup 2>"$work/err"; then fail "setup went on without ${missing%%:*}"; fi
  grep -qx "missing packages (Debian names): ${missing#*:}; install them with your package manager and run .*" "$work/err" ||
    fail "unexpected message: $(cat "$work/err")"
done

# The demo builds only what it needs, then prints the default report.
new_bin
stub dpkg-query 'echo "install ok installed"'
stub cmake "$(command -v mkdir) -p '$work/root/build/bin'; printf '#!%s\necho vlum \"\$*\"\n' '$(command -v bash)' >'$work/root/build/bin/vlum'; $(command -v chmod) +x '$work/root/build/bin/vlum'"
PATH="$work/bin" "$work/root/scripts/demo.sh" >"$work/out" 2>"$work/err" || fail "demo failed: $(cat "$work/err")"
grep -qx "cmake --build $work/root/build --target vlum_plugins" "$work/calls" || fail "demo built: $(cat "$work/calls")"
grep -qx "vlum print vLumORDepartamentoCustoEscritFixo --db $work/root/build/demo.db -p pData=01/03/2025" "$work/out" ||
  fail "demo printed: $(cat "$work/out")"

exit $((failures > 0))
