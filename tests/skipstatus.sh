#!/usr/bin/env bash
# Makes a skip visible to CTest: a skipped test exits 77 (SKIP_RETURN_CODE),
# and under CI (CI=true) a skip fails, since there everything must run.
#   skipstatus.sh <test program> [args]   QtTest program: a "SKIP" line skips
#   skipstatus.sh --skip <reason>         a test that cannot run here at all
set -uo pipefail

skipped() {
  if [ "${CI:-}" = true ]; then
    echo "FAIL: skipped under CI ($1)"
    exit 1
  fi
  echo "SKIPPED: $1"
  exit 77
}

if [ "${1:-}" = --skip ]; then
  skipped "$2"
fi

log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$@" 2>&1 | tee "$log"
rc=${PIPESTATUS[0]}
[ "$rc" -ne 0 ] && exit "$rc"
reasons=$(grep -E '^SKIP +: ' "$log")
[ -n "$reasons" ] && skipped "$(printf '%s' "$reasons" | tr '\n' ' ')"
exit 0
