#!/usr/bin/env bash
# tavo --help and the messages of bad use, as a terminal shows them: every
# help line fits 80 columns, the footer lists the same exit statuses as the
# man page, the usage line names the program tavo however it was started,
# and every message of bad use begins with "tavo: ".
# Usage: help_test.sh PATH_TO_TAVO MAN_PAGE VERSION
set -u
tavo=$1
man_page=$2
version=$3
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

help=$("$tavo" --help) || fail "--help exits with $?"
while IFS= read -r line; do
  [ ${#line} -le 80 ] || fail "a help line is ${#line} columns wide: $line"
done <<<"$help"

# The footer's statuses: "  N  what it means" under "Exit status:".
help_statuses=$(sed -n '/^Exit status:$/,$ s/^  \([0-9]\)  .*/\1/p' <<<"$help" | tr '\n' ' ')
man_statuses=$(sed -n '/^\.SH "EXIT STATUS"/,/^\.SH / { /^\.TP/ { n; s/^\.B \([0-9]\)$/\1/p } }' "$man_page" |
  tr '\n' ' ')
[ "$help_statuses" = "0 1 2 3 " ] || fail "the help's exit statuses are \"$help_statuses\", not 0 to 3"
[ "$help_statuses" = "$man_statuses" ] ||
  fail "the help's exit statuses \"$help_statuses\" differ from the man page's \"$man_statuses\""

# Started by another path and name, it still calls itself tavo.
elsewhere=$(mktemp -d)
trap 'rm -rf "$elsewhere"' EXIT
ln -s "$(cd "$(dirname "$tavo")" && pwd)/$(basename "$tavo")" "$elsewhere/another-name"
usage=$("$elsewhere/another-name" --help | grep '^Usage:')
[ "$usage" = "Usage: tavo [OPTIONS] [DISTANCE TIME]" ] || fail "the usage line is \"$usage\""
message=$("$elsewhere/another-name" --bogus 2>&1 >/dev/null)
[ "$message" = "tavo: The following argument was not expected: --bogus
Run tavo --help for more information." ] || fail "an unknown option says \"$message\""

# Each bad use: exit status 2 and a message whose every line begins
# "tavo: " but the hint to --help.
for bad in "--bogus" "--minutes" "--batch --json" "--csv a.csv --batch" "--miles --km --distance 5" \
  "5km" "5km 20" "--distances 60km 5km 20:00" "--csv /nonexistent/roster.csv"; do
  message=$("$tavo" $bad 2>&1 >/dev/null </dev/null)
  status=$?
  [ "$status" -eq 2 ] || fail "\"$bad\" exits with $status, not 2"
  [ -n "$message" ] || fail "\"$bad\" says nothing"
  while IFS= read -r line; do
    [[ $line == "tavo: "* || $line == "Run tavo --help for more information." ]] ||
      fail "\"$bad\" says \"$line\" without the tavo: prefix"
  done <<<"$message"
done

[ "$("$tavo" --version)" = "tavo $version" ] || fail "--version says \"$("$tavo" --version)\", not \"tavo $version\""

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "the help and the messages of bad use are as a terminal needs them"
