#!/usr/bin/env bash
# ./dev install on machines it must not change: id, dpkg-query, apt-cache, apt-get and sudo
# are stand-ins on a PATH of their own, which record what they were asked.
# Usage: install_test.sh PATH/TO/dev
set -uo pipefail
DEV=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
failures=0

# A bin folder with the few real tools the script uses, then the stand-ins of a case.
# FAKE_UID, FAKE_INSTALLED (names), FAKE_KNOWN (names apt knows before an update),
# FAKE_INSTALL_FAILS=1, SUDO=none|nopassword|password.
make_bin() {
    local bin=$WORK/bin
    rm -rf "$bin"
    mkdir -p "$bin"
    local tool
    for tool in bash env dirname grep cat nproc; do ln -s "$(command -v "$tool")" "$bin/$tool"; done
    cat >"$bin/id" <<'S'
#!/bin/bash
[ "$1" = -u ] && echo "$FAKE_UID"
S
    cat >"$bin/dpkg-query" <<'S'
#!/bin/bash
for p in $FAKE_INSTALLED; do [ "$p" = "${!#}" ] && { printf 'install ok installed'; exit 0; }; done
exit 1
S
    cat >"$bin/apt-cache" <<'S'
#!/bin/bash
[ -e "$FAKE_LOG.updated" ] && exit 0
for p in $FAKE_KNOWN; do [ "$p" = "$2" ] && exit 0; done
exit 100
S
    cat >"$bin/apt-get" <<'S'
#!/bin/bash
echo "apt-get $*" >>"$FAKE_LOG"
case "$1" in
    update) : >"$FAKE_LOG.updated"; echo "Reading package lists..." ;;
    install)
        [ "$FAKE_UID" -eq 0 ] || [ -n "${FAKE_AS_ROOT:-}" ] || { echo "E: not root" >&2; exit 100; }
        [ -n "${FAKE_INSTALL_FAILS:-}" ] && { echo "E: Unable to fetch some archives" >&2; exit 100; }
        for p in "$@"; do case "$p" in -*|install) ;; *) echo "Setting up $p ..." ;; esac; done ;;
esac
S
    if [ "$SUDO" != none ]; then
        cat >"$bin/sudo" <<'S'
#!/bin/bash
if [ "$1" = -n ]; then [ "$SUDO" = nopassword ]; exit; fi
echo "sudo $*" >>"$FAKE_LOG"
FAKE_AS_ROOT=1 exec "$@"
S
    fi
    chmod +x "$bin"/*
}

# Runs ./dev install for one case (UID SUDO INSTALLED KNOWN [FAILS] [no-apt]); sets OUT, ERR, RC and CALLS (what apt-get and sudo were asked).
run_case() {
    export FAKE_UID=$1 SUDO=$2 FAKE_INSTALLED=$3 FAKE_KNOWN=$4 FAKE_INSTALL_FAILS=${5:-}
    export FAKE_LOG=$WORK/log
    rm -f "$FAKE_LOG" "$FAKE_LOG.updated"
    make_bin
    [ "${6:-}" = no-apt ] && rm -f "$WORK/bin/apt-get"
    # No terminal on standard input: sudo could not ask for a password.
    PATH=$WORK/bin "$WORK/bin/bash" "$DEV" install ${INSTALL_SET:-} >"$WORK/out" 2>"$WORK/err" </dev/null
    RC=$?
    OUT=$(cat "$WORK/out")
    ERR=$(cat "$WORK/err")
    CALLS=$(cat "$FAKE_LOG" 2>/dev/null)
}

check() {  # NAME CONDITION...
    local name=$1; shift
    if ! "$@"; then
        echo "FAIL: $CASE: $name"
        echo "  rc=$RC"; echo "  stdout: ${OUT//$'\n'/$'\n'          }"; echo "  stderr: ${ERR//$'\n'/$'\n'          }"
        echo "  calls: ${CALLS//$'\n'/$'\n'         }"
        failures=$((failures + 1))
    fi
}
has() { [[ "$1" == *"$2"* ]]; }
lacks() { [[ "$1" != *"$2"* ]]; }
count() { grep -c -F -- "$2" <<<"$1"; }

# Every desktop package, from the script itself, so the cases name real ones.
ALL=$(sed -n '/^PACKAGES=(/,/)/p' "$DEV" | tr -d '()' | sed 's/PACKAGES=//' | tr -s ' \n' ' ')
ALL_BUT_TWO=$(echo "$ALL" | sed 's/\blibsdl2-dev\b//; s/\bxvfb\b//')
[ "$ALL" != "$ALL_BUT_TWO" ] || { echo "FAIL: the package list lost libsdl2-dev or xvfb"; exit 1; }

CASE="everything installed"
run_case 0 none "$ALL" "$ALL"
check "succeeds" test $RC -eq 0
check "says nothing" test -z "$OUT$ERR"
check "asks apt nothing" test -z "$CALLS"

CASE="root, two missing"
run_case 0 none "$ALL_BUT_TWO" "$ALL"
check "succeeds" test $RC -eq 0
check "names them" has "$OUT" "dev: installing libsdl2-dev xvfb"
check "shows apt's progress" has "$OUT" "Setting up libsdl2-dev ..."
check "installs just them, not quietly" has "$CALLS" "apt-get install -y -q -o Dpkg::Progress-Fancy=0 libsdl2-dev xvfb"
check "no update needed" lacks "$CALLS" "apt-get update"
check "says when done" has "$OUT" "dev: installed libsdl2-dev xvfb"

CASE="root, package lists that do not know them yet"
run_case 0 none "$ALL_BUT_TWO" ""
check "succeeds" test $RC -eq 0
check "updates first" has "$(head -n1 <<<"$CALLS")" "apt-get update"
check "then installs" has "$(sed -n 2p <<<"$CALLS")" "apt-get install"
check "says it updates" has "$OUT" "dev: updating the package lists"

CASE="not root, no sudo"
run_case 1000 none "$ALL_BUT_TWO" "$ALL"
check "fails" test $RC -eq 1
check "says what is missing" has "$ERR" "missing: libsdl2-dev xvfb"
check "gives the command, lists updated first" has "$ERR" "apt-get update && apt-get install -y libsdl2-dev xvfb"
check "or the way through sudo" has "$ERR" "sudo ./dev install"
check "says it once" test "$(count "$ERR" "libsdl2-dev")" -eq 2
check "never claims to install" lacks "$OUT$ERR" "dev: installing"
check "asks apt nothing" test -z "$CALLS"

CASE="not root, sudo that wants a password, no terminal"
run_case 1000 password "$ALL_BUT_TWO" "$ALL"
check "fails" test $RC -eq 1
check "gives the command" has "$ERR" "apt-get install -y libsdl2-dev xvfb"
check "never claims to install" lacks "$OUT$ERR" "dev: installing"
check "asks apt nothing" test -z "$CALLS"

CASE="not root, sudo without a password"
run_case 1000 nopassword "$ALL_BUT_TWO" "$ALL"
check "succeeds" test $RC -eq 0
check "says it uses sudo" has "$OUT" "dev: installing libsdl2-dev xvfb (through sudo)"
check "installs through sudo" has "$CALLS" "sudo env DEBIAN_FRONTEND=noninteractive apt-get install"
check "shows apt's progress" has "$OUT" "Setting up xvfb ..."

CASE="root, the install fails"
run_case 0 none "$ALL_BUT_TWO" "$ALL" 1
check "fails" test $RC -eq 1
check "apt's reason shows" has "$ERR" "E: Unable to fetch some archives"
check "says what failed and how to retry" has "$ERR" "could not install libsdl2-dev xvfb"
check "one retry command" test "$(count "$ERR" "apt-get install -y libsdl2-dev xvfb")" -eq 1
check "does not say it installed" lacks "$OUT" "dev: installed"

# The browser build and its test, on a machine with none of it, for a user who cannot make
# the user namespace Chromium's own sandbox needs (no unshare here at all).
CASE="not root, no sudo, the browser build and its test"
INSTALL_SET=web run_case 1000 none "" ""
check "fails" test $RC -eq 1
check "names them all in one message" test "$(count "$ERR" "missing")" -eq 1
check "the build's packages" has "$ERR" "emscripten node-acorn"
check "the test's browser" has "$ERR" "chromium chromium-driver"
check "the browser's sandbox" has "$ERR" "chromium-sandbox"
check "and the way through sudo" has "$ERR" "sudo ./dev install web"
check "asks apt nothing" test -z "$CALLS"

CASE="no apt-get at all"
run_case 0 none "$ALL_BUT_TWO" "$ALL" "" no-apt
check "fails" test $RC -eq 1
check "says what is missing" has "$ERR" "missing: libsdl2-dev xvfb"
check "says there is no apt-get" has "$ERR" "no apt-get"

if [ $failures -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "dev install: all cases behaved"
