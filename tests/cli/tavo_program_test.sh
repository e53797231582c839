#!/usr/bin/env bash
# The tavo program as a user runs it: both forms give the same answer, exit
# statuses tell what happened, and bad use gets a message, not a crash.
# Usage: tavo_program_test.sh PATH_TO_TAVO
set -u
tavo=$1
here=$(cd "$(dirname "$0")" && pwd)
failures=0
check() {  # check DESCRIPTION EXPECTED_STATUS ACTUAL_STATUS
  if [ "$2" != "$3" ]; then
    echo "FAIL: $1 (exit status $3, expected $2)"
    failures=$((failures + 1))
  fi
}
same() {  # same DESCRIPTION TEXT_A TEXT_B
  if [ "$2" != "$3" ]; then
    echo "FAIL: $1"; diff <(echo "$2") <(echo "$3")
    failures=$((failures + 1))
  fi
}

short=$("$tavo" 5km 20:00 --target 10km); check "short form" 0 $?
long=$("$tavo" --distance 5 --km --minutes 20 --seconds 00 --target 10 --target-km); check "long form" 0 $?
same "short and long forms agree" "$short" "$long"
same "the answer starts with how the request was read" "$(head -n 1 <<<"$short")" \
  "Read as: 5 km in 20:00, target 10 km."
# How each request was read: the short form's words as the page says them,
# the long form's texts as the calculator reads them.
while IFS='|' read -r read_as words; do
  same "read as: $words" "$(eval "\"\$tavo\" $words" 2>/dev/null | head -n 1)" "Read as: $read_as."
done <<'EOF'
1500 m in 4:05.5|1500m 4:05.5
5 km in 20:00, target 3000 m|5km 20:00 --target 3000m
the half-marathon in 1:39:44, target the marathon|HALF 1h39m44s --target Marathon
10 km in 45:00, target 10 miles|10k '45 min' --target 10
10 miles in 45:00|--distance 10k --minutes 45
the marathon in 3:00:00|--distance mile --hours 3
5 km in 20:00 (typed 20 min 0.5 s)|--distance 5 --km --minutes 20 --seconds 0.5
1 mile in 8:17.9 (typed 8:17.86)|mile 8:17.86
EOF
short=$("$tavo" 5km 20:00 --target 10km --dialog-texts); check "--dialog-texts" 0 $?
long=$("$tavo" --distance 5 --km --minutes 20 --seconds 00 --target 10 --target-km --dialog-texts)
same "short and long forms agree in the dialog's texts" "$short" "$long"
same "the dialog's texts start with the index line" "$(head -n 1 <<<"$short")" "TAVO = 49.8"
wide=$("$tavo" 5km 20:00 --target half --splits --distances 3000m,25km --goal 1:30:00 | LC_ALL=C grep -n '.\{80\}')
same "every line within 80 columns" "$wide" ""
TERM=xterm "$tavo" 5km 20:00 --target half | LC_ALL=C grep -q $'\x1b' && { echo "FAIL: colour codes in a pipe"; failures=$((failures + 1)); }

same "marathon short form" "$("$tavo" marathon 3:10:00)" "$("$tavo" --distance marathon --hours 3 --minutes 10 --seconds 00)"
same "miles short form" "$("$tavo" 3.1mi 18:30 --target 10km)" \
  "$("$tavo" --distance 3.1 --miles --minutes 18 --seconds 30 --target 10 --target-km)"
same "a time with its units" "$("$tavo" half 1h39m44s)" "$("$tavo" --distance half --hours 1 --minutes 39 --seconds 44)"
same "minutes as a word" "$("$tavo" 10k '45 min')" "$("$tavo" --distance 10 --km --minutes 45)"

json=$("$tavo" --json --distance 5 --km --minutes 20); check "--json" 0 $?
same "--json answers as the batch mode does" "$json" \
  "$(echo '{"distance": "5", "distance_unit": "km", "minutes": "20"}' | "$tavo" --batch)"

warning=$("$tavo" --distance 5 --km 2>&1 >/dev/null); check "stopped request" 1 $?
same "warnings go to standard error" "$warning" "tavo: warning: Time cannot be zero."
"$tavo" --json --distance 5 --km >/dev/null 2>&1; check "stopped request with --json" 1 $?

"$tavo" --distance 5 --km --minutes=-5 >/dev/null 2>&1; check "negative minutes are a field text, not an option (then stopped)" 1 $?

for bad in "--bogus" "5km" "5 20:00" "5km 20" "5km 20:00 extra" "--miles --km --distance 5" "--batch --distance 5" \
           "--batch --json" "5km 20:00 --distance 5" "5km 20:00 --dialog-texts --json" "--batch --dialog-texts" \
           "--csv --dialog-texts"; do
  message=$("$tavo" $bad 2>&1 >/dev/null </dev/null); status=$?
  check "bad use: $bad" 2 $status
  [ -n "$message" ] || { echo "FAIL: no message for: $bad"; failures=$((failures + 1)); }
done

"$tavo" --help | grep -q "Short form" ; check "--help" 0 $?
same "--version" "$("$tavo" --version)" "tavo 1.0.0"

printf 'nonsense\n{"distance": "5", "distance_unit": "km", "minutes": "20"}\n' | "$tavo" --batch >/dev/null
check "a batch with a bad line" 1 $?

roster=$(mktemp); trap 'rm -f "$roster" "$roster.out"' EXIT
printf 'name,distance,time\nAnn,5km,20:00\n' >"$roster"
from_file=$("$tavo" --csv "$roster"); check "--csv FILE" 0 $?
same "--csv reads a file or standard input alike" "$from_file" "$("$tavo" --csv <"$roster")"
same "--csv - is standard input" "$from_file" "$("$tavo" --csv - <"$roster")"
same "a roster row" "$(tail -n 1 <<<"$from_file" | cut -d, -f1-6)" "Ann,5km,20:00,49.8,0:06:26.2,0:04:00.0"
message=$("$tavo" --csv /nonexistent/roster.csv 2>&1 >/dev/null); check "--csv with a missing file" 2 $?
same "a missing roster says so" "$message" "tavo: cannot open /nonexistent/roster.csv: No such file or directory"
"$tavo" --csv "$(dirname "$roster")" >/dev/null 2>&1; check "--csv with a folder" 2 $?
printf 'name,distance\nAnn,5km\n' | "$tavo" --csv >/dev/null 2>&1; check "--csv without a time column" 2 $?
printf 'distance,time\n5km,\n' | "$tavo" --csv >/dev/null; check "--csv with a row without its time" 1 $?
for bad in "--csv --json" "--csv --batch" "--csv --distance 5" "--csv x.csv 5km 20:00"; do
  "$tavo" $bad </dev/null >/dev/null 2>&1; check "bad use: $bad" 2 $?
done
"$tavo" --csv "$roster" 2>&1 >/dev/null | grep -q . && { echo "FAIL: progress shown off a terminal"; failures=$((failures + 1)); }
# Last week's results sheet with this week's times typed in is answered as
# the same roster without results would be.
printf 'name,distance,time,target\nAnn,5km,20:00,10km\nBob,10k,45:00,\n' >"$roster"
"$tavo" --csv "$roster" --splits --distances 3000m >"$roster.out"
sed -i 's/,20:00,/,19:30,/; s/,45:00,/,44:10,/' "$roster.out"
again=$("$tavo" --csv "$roster.out" 2>/dev/null); check "a roster answered again" 0 $?
sed -i 's/,20:00,/,19:30,/; s/,45:00,/,44:10,/' "$roster"
same "a roster answered again has its results anew" "$again" "$("$tavo" --csv "$roster")"
rm -f "$roster.out"

message=$("$tavo" 5km 20:00 --distances 3000m,60km 2>&1 >/dev/null); check "--distances out of range" 2 $?
same "an out-of-range distance says so" "$message" "tavo: --distances: 60km is not between 1.5 and 50 km"
"$tavo" --batch --splits </dev/null >/dev/null 2>&1; check "--splits is not a batch option" 2 $?
with_splits=$("$tavo" 5km 20:00 --splits --distances 3000m); check "--splits --distances" 0 $?
same "the extras follow the usual results, each after an empty line" "$(printf '%s\n' "$with_splits" | tail -3)" \
  "$(printf '\nOther Distances\n3000m      11:35')"
same "the usual results are unchanged by the extras" \
  "$("$tavo" 5km 20:00 --splits --distances 3000m --dialog-texts | head -23)" "$("$tavo" 5km 20:00 --dialog-texts)"
same "the tables are unchanged by the extras" "$(printf "%s\n" "$with_splits" | head -30)" "$("$tavo" 5km 20:00)"
with_band=$("$tavo" 10km 40:00 --goal 39:00 --band-every 5km --band-split=-1); check "a band" 0 $?
same "the band follows the usual results" "$(printf '%s\n' "$with_band" | tail -4)" \
  "$(printf '\nPace band, every 5 km, 1.0%% negative split\nHalfway    19:42   3:56.3/km\nFinish     39:00   3:51.7/km')"
same "a negative split's sign is read after a space too" \
  "$("$tavo" 10km 40:00 --band-split -1 --band-every 5km | tail -3)" \
  "$("$tavo" 10km 40:00 --band-split=-1% --band-every 5km | tail -3)"
for bad in "--goal 0:00" "--band-every 1.5km" "--band-split 60" "--batch --band" "--batch --goal 3:00"; do
  "$tavo" 10km 40:00 $bad </dev/null >/dev/null 2>&1; check "bad band use: $bad" 2 $?
done
message=$("$tavo" 10km 40:00 --goal 3h 2>&1 >/dev/null)
same "an unreadable goal says so" "$message" \
  "tavo: --goal: cannot read the time \"3h\": give it as [h:]m:s, for example 20:00 or 3:10:00"
printf 'distance,time\n10km,40:00\n' | "$tavo" --csv --band-every 5km --goal 39:00 | grep -q ',band,warnings' ||
  { echo "FAIL: a roster's band column"; failures=$((failures + 1)); }

# Race-day heat: the usual results and the plain band stay as they are; the
# band is laid out for the slower goal; a race it is not carried to, or a
# text it cannot read, is refused.
plain=$("$tavo" 10km 40:00 --target marathon --goal 3:10:00 --band-every 5km); check "a marathon band" 0 $?
hot=$("$tavo" 10km 40:00 --target marathon --goal 3:10:00 --band-every 5km --temperature 64F --dew-point 50F)
check "a marathon band in the heat" 0 $?
same "the heat changes none of the usual results" "$(head -n 23 <<<"$hot")" "$(head -n 23 <<<"$plain")"
same "the heat's lines, then the band for the slower goal" "$(tail -n 18 <<<"$hot" | head -n 8)" \
  "$(printf '%s\n' '' 'Race day heat' '  Read as: air 64 F (17.8 C), dew point 50 F (10.0 C)' \
    '  WBGT about 18.8 C, estimated for sun and a light wind' '  About 1.9% slower: 3:13:38 instead of 3:10:00' \
    '  Estimated from top marathoners (Ely et al. 2007); slower runners lose more' '' \
    'Pace band, every 5 km, even, goal 3:13:38 for the heat')"
same "the heated band finishes on the slower goal" "$(tail -n 1 <<<"$hot")" "Finish   3:13:38   4:35.3/km"
same "Celsius and Fahrenheit give the same heat" \
  "$("$tavo" marathon 3:10:00 --temperature 18C --humidity 60 | tail -n 3)" \
  "$("$tavo" marathon 3:10:00 --temperature 64.4F --humidity 60% | tail -n 3)"
message=$("$tavo" 10km 40:00 --temperature 18C --dew-point 10C 2>&1 >/dev/null); check "no heat estimate for 10 km" 1 $?
same "no heat estimate for 10 km says why" "$message" \
  "tavo: warning: No heat estimate for 10.0 km: it holds from the half-marathon to 50 km"
"$tavo" 10km 40:00 --json --temperature 18C --dew-point 10C >/dev/null 2>&1; check "no heat estimate, in JSON" 1 $?
for bad in "--temperature 64" "--temperature 18C" "--dew-point 10C" "--temperature 18C --dew-point 20C" \
  "--temperature 35C --dew-point 24C" "--temperature 18C --humidity 60 --dew-point 10C" \
  "--batch --temperature 18C --dew-point 10C" "--csv --temperature 18C --dew-point 10C"; do
  "$tavo" marathon 3:10:00 $bad </dev/null >/dev/null 2>&1; check "bad heat use: $bad" 2 $?
done
same "the batch's heat keys" \
  "$(echo '{"distance": "marathon", "hours": "3", "minutes": "10", "temperature": "18C", "dew_point": "10C"}' |
    "$tavo" --batch | grep -o '"heat": \[[^]]*\]')" \
  "$("$tavo" marathon 3:10:00 --json --temperature 18C --dew-point 10C | grep -o '"heat": \[[^]]*\]')"
same "a batch line's unreadable heat" \
  "$(echo '{"distance": "marathon", "hours": "3", "temperature": "18"}' | "$tavo" --batch)" \
  '{"error": "line 1: \"temperature\": \"18\" has no unit: give it as 18C or 64F"}'

"$tavo" 5km 20:00 >/dev/full 2>/dev/null; check "answers that cannot be written" 3 $?

# Nothing misread: each command, its exit status and what it says on
# standard error (the start of the message is enough for the long ones).
dir=$(dirname "$roster")
request='{"distance": "5", "distance_unit": "km", "minutes": "20"}'
unreadable=": give a number with its unit (5km, 10k, 3.1mi, 3000m, or 10 km with one space) or marathon, half or mile"
cases=(
  # A target word the short form cannot read is refused, not read as miles.
  "2|tavo: cannot read the target \"10kms\"$unreadable|\"$tavo\" 5km 20:00 --target 10kms"
  "2|tavo: cannot read the target \"10.5.km\"$unreadable|\"$tavo\" 5km 20:00 --target 10.5.km"
  "2|tavo: cannot read the target \"1/2marathon\"$unreadable|\"$tavo\" 5km 20:00 --target 1/2marathon"
  "2|tavo: the target \"10km\" has its unit, which --target-miles contradicts|\"$tavo\" 5km 20:00 --target 10km --target-miles"
  "0||\"$tavo\" 5km 20:00 --target 3000m"
  "0||\"$tavo\" 5km 20:00 --target '10 km'"
  "0||\"$tavo\" 5km 20:00 --target 10 --target-km"
  "0|tavo: note: --target 10 is read as 10 miles; write 10mi or 10km to say which|\"$tavo\" 5km 20:00 --target 10"
  # Read errors name the input and the reason.
  "2|tavo: cannot read standard input: Bad file descriptor|\"$tavo\" --batch <&-"
  "2|tavo: cannot read standard input: Bad file descriptor|\"$tavo\" --csv <&-"
  "2|tavo: cannot read standard input: Is a directory|\"$tavo\" --batch <\"$dir\""
  "2|tavo: cannot read standard input: Is a directory|\"$tavo\" --csv <\"$dir\""
  "2|tavo: cannot read $dir: Is a directory|\"$tavo\" --csv \"$dir\""
  "2|tavo: cannot read standard input: Connection reset by peer|python3 \"$here/failing_input.py\" '$request' \"$tavo\" --batch"
  "2|tavo: cannot read standard input: Connection reset by peer|python3 \"$here/failing_input.py\" 'distance,time' \"$tavo\" --csv"
  # An empty field written with = is a field.
  "1||\"$tavo\" --distance 5 --km --minutes= --json"
  "0||\"$tavo\" --distance 5 --km --minutes= --hours=1"
  # The long form says what part of a text it ignored.
  "0|tavo: note: --distance \"10k\" is read as 10 miles; \"k\" is ignored: write --distance 10 --km, or the short form 10k|\"$tavo\" --distance 10k --minutes 45"
  "0|tavo: note: --distance \"mile\" is read as the marathon (a distance text beginning with m); write --distance 1 for a mile|\"$tavo\" --distance mile --hours 3"
  "0|tavo: note: --minutes \"20min\" is read as 20 minutes; \"min\" is ignored|\"$tavo\" --distance 5 --km --minutes 20min"
  "0||\"$tavo\" --distance 5 --km --minutes ' 20 '"
  # No option is ignored beside the short form.
  "2|tavo: give the time either in the short form or with --hours, --minutes and --seconds, not both|\"$tavo\" 5km 20:00 --hours 1"
  # Run bare, it says how it is used.
  "2|tavo: give a race, for example: tavo 5km 20:00|\"$tavo\""
  # A roster that cannot be read whole says where and why.
  "2|tavo: line 2, byte 6: text after the closing quote of a cell|printf 'name,distance,time\\n\"Ann\"Smith,5km,20:00\\nBob,5km,20:00\\n\"x\",5km,20:00\\n' \| \"$tavo\" --csv"
  "2|tavo: line 3: the row has 4 cells, the header 3 columns|printf 'name,distance,time\\nAnn,5km,20:00\\nSmith, Ann,5km,20:00\\n' \| \"$tavo\" --csv"
  "2|tavo: the row starting on line 2 has a quote that is never closed (in its cell 1)|printf 'name,distance,time\\n\"Ann,5km,20:00\\n' \| \"$tavo\" --csv"
  "2|tavo: the CSV header has a column named \"tavo\"|printf 'tavo,distance,time\\n' \| \"$tavo\" --csv"
  "2|tavo: --distances: the roster's results have a column named 10km already|printf 'distance,time\\n' \| \"$tavo\" --csv --distances 10km,10km"
)
for case in "${cases[@]}"; do
  IFS='|' read -r expected_status expected_message command <<<"$case"
  command=${command//\\|/|}
  message=$(eval "$command" 2>&1 >/dev/null); status=$?
  check "$command" "$expected_status" "$status"
  if [[ $message != "$expected_message"* ]] || { [ -z "$expected_message" ] && [ -n "$message" ]; }; then
    echo "FAIL: $command"; echo "  said:     $message"; echo "  expected: $expected_message"
    failures=$((failures + 1))
  fi
done
same "--minutes= is an empty field, not the next option's" "$("$tavo" --distance 5 --km --minutes= --json | head -c 12)" \
  '{"stopped": '
long_word=$(head -c 100000 /dev/zero | tr '\0' a)
message=$("$tavo" "$long_word" 20:00 2>&1); check "a long unreadable word" 2 $?
same "a long word is named by its start" "$message" \
  "tavo: cannot read the distance \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa...\" (100000 bytes)$unreadable"

if [ $failures -ne 0 ]; then echo "$failures failed"; exit 1; fi
echo "all tavo program checks passed"
