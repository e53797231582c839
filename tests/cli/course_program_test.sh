#!/usr/bin/env bash
# tavo --course as a runner uses it: a course file read and banded in every
# output, and every bad course refused with the file's name and the reason,
# exit status 2 and nothing on standard output.
# Usage: course_program_test.sh PATH_TO_TAVO
set -u
tavo=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# gpx NAME POINTS...: a GPX 1.1 track of "lat lon ele" points ("-" for no
# elevation).
gpx() {
  local name=$1
  shift
  {
    echo '<?xml version="1.0" encoding="UTF-8"?>'
    echo '<gpx version="1.1" creator="test" xmlns="http://www.topografix.com/GPX/1/1"><trk><trkseg>'
    for point in "$@"; do
      read -r lat lon ele <<<"$point"
      if [ "$ele" = - ]; then
        echo "<trkpt lat=\"$lat\" lon=\"$lon\"/>"
      else
        echo "<trkpt lat=\"$lat\" lon=\"$lon\"><ele>$ele</ele></trkpt>"
      fi
    done
    echo '</trkseg></trk></gpx>'
  } >"$work/$name"
}
# A 10.05 km course along the equator, up 40 m and down again: a point
# every 50 m. With "back", it runs there and back.
course() {
  python3 - "$@" <<'PY'
import sys
points = [(0, 10 + i * 50.25 / 111319.49, 100 + 40 * min(i, 200 - i) / 100) for i in range(201)]
if sys.argv[1:] == ["back"]:
    points += points[::-1]
for lat, lon, ele in points:
    print(f"{lat} {lon:.7f} {ele:.1f}")
PY
}
mapfile -t hills < <(course)
mapfile -t there_and_back < <(course back)
gpx hills.gpx "${hills[@]}"
gpx there-and-back.gpx "${there_and_back[@]}"

# The band in each output.
human=$("$tavo" 5km 20:00 --target 10km --course "$work/hills.gpx") || fail "a course read: exit $?"
grep -qx 'Course: file 10.05 km, read as 10 km' <<<"$human" || fail "the scale is said: $human"
grep -qx 'Pace band, every 1 km, over the course' <<<"$human" || fail "the course's band heading"
grep -q '^Finish     41:28 ' <<<"$human" || fail "the finish is the target's prediction"
grep -q '^Flat 41:28, on this course about ' <<<"$human" || fail "what the course costs"
json=$("$tavo" 5km 20:00 --target 10km --course "$work/hills.gpx" --json) || fail "--json: exit $?"
grep -q '"band": \["Pace band, every 1 km, over the course", ' <<<"$json" || fail "--json band"
grep -q '"course": \["Course: file 10.05 km, read as 10 km", ' <<<"$json" || fail "--json course"
printf 'distance,time,target\n5km,20:00,10km\n5km,20:00,5km\n' >"$work/roster.csv"
csv=$("$tavo" --csv "$work/roster.csv" --course "$work/hills.gpx")
status=$?
[ "$status" = 1 ] || fail "a roster with a row the course does not fit: exit $status"
head -n 1 <<<"$csv" | grep -q ',band,course,' || fail "the roster's course column: $(head -n 1 <<<"$csv")"
sed -n 2p <<<"$csv" | grep -q 'Course: file 10.05 km, read as 10 km; Climb' || fail "the roster's course cells"
sed -n 3p <<<"$csv" | grep -q 'course: the course file is 10.05 km long, more than 10% longer than the race' ||
  fail "the row the course does not fit says why"

# A batch line carries the course's GPX text or its points, never a file's
# name; either gives the answer --json gives for the file.
request='"distance": "5", "distance_unit": "km", "minutes": "20", "target": "10", "target_unit": "km"'
gpx_text=$(python3 -c 'import json, sys; print(json.dumps(open(sys.argv[1]).read()))' "$work/hills.gpx")
points_text=$(printf '%s\n' "${hills[@]}" | awk '{printf "%s,%s,%s\\n", $1, $2, $3}')
batch=$(printf '%s\n' "{$request, \"course_gpx\": $gpx_text}" "{$request, \"course_points\": \"$points_text\"}" \
  "{$request, \"course\": \"$work/hills.gpx\"}" \
  "{$request, \"course_points\": \"1,2,3\", \"course_gpx\": \"<gpx/>\"}" \
  "{\"distance\": \"5\", \"distance_unit\": \"km\", \"minutes\": \"20\", \"course_points\": \"$points_text\"}" |
  "$tavo" --batch)
[ $? = 1 ] || fail "a batch with bad lines: exit status"
[ "$(sed -n 1p <<<"$batch")" = "$json" ] || fail "course_gpx answers as --json does"
[ "$(sed -n 2p <<<"$batch")" = "$json" ] || fail "course_points answers as --json does"
[ "$(sed -n 3p <<<"$batch")" = '{"error": "line 3: unknown key \"course\""}' ] || fail "a file name: $(sed -n 3p <<<"$batch")"
[ "$(sed -n 4p <<<"$batch")" = '{"error": "line 4: \"course_gpx\" and \"course_points\" both give a course; give one"}' ] ||
  fail "two courses: $(sed -n 4p <<<"$batch")"
grep -q '^{"error": "line 5: the course does not fit the race: the course file is 10.05 km long, more than 10% longer than the race.s 5 km' <<<"$(sed -n 5p <<<"$batch")" ||
  fail "a course that does not fit: $(sed -n 5p <<<"$batch")"

# Real races' files (docs/real-courses.md), banded as a runner would: the
# marathon and the halves to a goal, each finishing on it. They are other
# people's data, kept out of the repository: these checks run where
# TAVO_REAL_COURSES names a folder that holds them, each file checked
# against its published bytes first.
if [ -n "${TAVO_REAL_COURSES:-}" ]; then
  courses=$TAVO_REAL_COURSES
  sums=$(cd "$(dirname "$0")/../data" && pwd)/real-courses.sha256
  (cd "$courses" && sha256sum --quiet -c "$sums") || fail "$courses: not the published files"
  out=$("$tavo" 10km 45:00 --target marathon --goal 3:30:00 --course "$courses/manchester-marathon-2026.gpx") ||
    fail "Manchester: exit $?"
  grep -qx 'Course: file 42.33 km, read as 42.195 km' <<<"$out" || fail "Manchester: the scale"
  grep -qx 'Climb 112 m, descent 99 m, smoothed over 200 m' <<<"$out" || fail "Manchester: the climb"
  grep -q '^Finish   3:30:00 ' <<<"$out" || fail "Manchester: the finish"
  [ "$(sed -n '/^Pace band/,$p' <<<"$out" | grep -c '^ *[0-9]* km ')" = 42 ] || fail "Manchester: 42 marks"
  out=$("$tavo" 10km 45:00 --target half --goal 1:45:00 --course "$courses/inverness-half-marathon.gpx") ||
    fail "Inverness: exit $?"
  grep -qx 'Course: file 21.12 km, read as 21.0975 km' <<<"$out" || fail "Inverness: the scale"
  grep -q '^Finish   1:45:00 ' <<<"$out" || fail "Inverness: the finish"
  out=$("$tavo" 10km 45:00 --target half --goal 1:45:00 --course "$courses/disneyland-halloween-half-2025.gpx") ||
    fail "Disneyland: exit $?"
  grep -qx 'Course: file 21.74 km, read as 21.0975 km' <<<"$out" || fail "Disneyland: the scale"
  grep -qx 'Climb 35 m, descent 35 m, smoothed over 200 m' <<<"$out" || fail "Disneyland: the climb"
  grep -qx 'Flat 1:39:44, on this course about 1:40:11 (+0.4%), an estimate' <<<"$out" || fail "Disneyland: the cost"
  grep -q '^Finish   1:45:00 ' <<<"$out" || fail "Disneyland: the finish"
else
  echo "course_program: the real races' courses are skipped (TAVO_REAL_COURSES names no folder; see docs/real-courses.md)"
fi

# Bad courses: each named, with its reason, exit 2, nothing printed.
: >"$work/empty.gpx"
echo 'Berlin Marathon, 42.195 km' >"$work/words.gpx"
echo '<gpx><trk><trkseg><trkpt lat="52.5" lon="13.4"></trkseg>' >"$work/broken.gpx"
echo '<gpx><wpt lat="52.5" lon="13.4"/></gpx>' >"$work/no-track.gpx"
gpx one-point.gpx "52.5 13.4 34"
gpx no-elevation.gpx "52.5 13.4 -" "52.6 13.4 -"
gpx latitude.gpx "52.5 13.4 34" "95.5 13.4 34"
truncate -s 200M "$work/huge.gpx"
mkdir "$work/folder.gpx"
while IFS='|' read -r file message; do
  out=$("$tavo" 5km 20:00 --target 10km --course "$work/$file" 2>"$work/stderr")
  status=$?
  [ "$status" = 2 ] || fail "$file: exit $status, expected 2"
  [ -z "$out" ] || fail "$file: printed $out"
  [ "$(cat "$work/stderr")" = "tavo: $work/$file: $message" ] || fail "$file: said $(cat "$work/stderr")"
done <<'CASES'
empty.gpx|is empty
words.gpx|is not XML: it holds no element
broken.gpx|is not well-formed XML: Start-end tags mismatch at byte 49
no-track.gpx|holds no track or route points
one-point.gpx|the track has only one point; a course needs two or more
no-elevation.gpx|the track has no elevations (no point has an <ele>); the band needs the course's hills
latitude.gpx|point 2 has a latitude outside -90 to 90 degrees
there-and-back.gpx|the course file is 20.10 km long, more than 10% longer than the race's 10 km: is it another race's course, one lap, or the course there and back?
huge.gpx|is 200 MB, more than the 50 MB a course file may be
folder.gpx|is a folder, not a course file
missing.gpx|cannot open it: No such file or directory
CASES
# Also with --json: nothing half-printed.
out=$("$tavo" 5km 20:00 --course "$work/hills.gpx" --json 2>/dev/null)
status=$?
[ "$status" = 2 ] && [ -z "$out" ] || fail "--json with a course that does not fit: exit $status, printed $out"
# A batch line never names a file: --course is not a batch option.
out=$(echo '{}' | "$tavo" --batch --course "$work/hills.gpx" 2>&1)
[ $? = 2 ] || fail "--batch with --course: $out"

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "course program: all passed"
