#!/usr/bin/env bash
# ./dev's configure step against a stand-in cmake that records how it was called: a build
# folder is configured again only when the options asked for change, and the sanitizer
# build follows the build-folder setting.
# Usage: configure_test.sh PATH/TO/dev
set -uo pipefail
DEV=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
failures=0

bin=$WORK/bin
mkdir -p "$bin"
for tool in bash env dirname grep cat nproc mkdir; do ln -s "$(command -v "$tool")" "$bin/$tool"; done
# Every package counts as installed, so nothing is asked of apt.
printf '#!/bin/bash\nprintf "install ok installed"\n' > "$bin/dpkg-query"
cat > "$bin/cmake" <<'S'
#!/bin/bash
if [ "$1" = --build ]; then echo "build $2" >> "$FAKE_LOG"; exit 0; fi
while [ $# -gt 0 ]; do [ "$1" = -B ] && dir=$2; shift; done
mkdir -p "$dir" && : > "$dir/CMakeCache.txt"
echo "configure $dir" >> "$FAKE_LOG"
S
printf '#!/bin/bash\necho "ctest in $PWD" >> "$FAKE_LOG"\n' > "$bin/ctest"
chmod +x "$bin"/*
export FAKE_LOG=$WORK/log

# Runs ./dev with ARGS; sets CALLS to how often each folder was configured by this run.
dev() {
    : > "$FAKE_LOG"
    PATH=$bin "$bin/bash" "$DEV" "$@" > /dev/null 2> "$WORK/err" < /dev/null
    RC=$?
    CALLS=$(cat "$FAKE_LOG")
}
check() {  # NAME CONDITION...
    local name=$1; shift
    if ! "$@"; then
        echo "FAIL: $CASE: $name"; echo "  rc=$RC calls: ${CALLS//$'\n'/; }"; cat "$WORK/err"
        failures=$((failures + 1))
    fi
}
configured() { grep -qx "configure $1" <<< "$CALLS"; }
not_configured() { ! grep -q "^configure" <<< "$CALLS"; }

export SB_BUILD_DIR=$WORK/out
CASE="the first build"
dev build
check "succeeds" test $RC -eq 0
check "configures the build folder" configured "$WORK/out"

CASE="a second build with the same options"
dev build
check "does not configure again" not_configured

CASE="the sanitizer build"
dev sanitize
check "succeeds" test $RC -eq 0
check "configures beside the build folder" configured "$WORK/out-asan"
check "runs the tests there" grep -qx "ctest in $WORK/out-asan" <<< "$CALLS"

CASE="the sanitizer build told to share the build folder"
SB_SANITIZE_BUILD_DIR=$WORK/out dev sanitize
check "configures it again for its options" configured "$WORK/out"

CASE="the plain build after it"
dev build
check "configures again with its own options" configured "$WORK/out"

if [ $failures -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "dev configure: all cases behaved"
