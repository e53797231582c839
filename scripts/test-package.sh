#!/usr/bin/env bash
# test-package.sh: builds the packages with scripts/package.sh, then checks
#   - that a second build of the same commit, in other folders, gives the
#     same bytes;
#   - what `cmake --install` puts in place;
#   - the Debian package: lintian --pedantic finds no error and no warning;
#     its files, Depends, licence and changelog; installed with apt-get, tavo
#     runs from the PATH (--version and one request, exact output), its man
#     page renders without warnings and its bash completion completes
#     options and race names; apt-get remove takes it all away again;
#   - the Windows zip: its exact listing, its README's and LICENSE's CRLF
#     line ends.
# As root, on a machine where the tavo package is not installed already.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
scripts/ensure-packages.sh @installing >&2

fail() {
  echo "test-package: $*" >&2
  exit 1
}
if dpkg-query -W -f='${Status}' tavo 2>/dev/null | grep -q "install ok installed"; then
  fail "the tavo package is installed already; remove it first (apt-get remove tavo)"
fi

work=$(mktemp -d)
installed=""
cleanup() {
  status=$?
  if [ -n "$installed" ]; then
    DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq tavo >/dev/null 2>&1 || true
  fi
  rm -rf "$work"
  exit $status
}
trap cleanup EXIT INT TERM

echo "== packages"
TAVO_PACKAGE_DIR=$work/out scripts/package.sh
debs=("$work"/out/tavo_*.deb)
zips=("$work"/out/tavo-calculator-*-win32.zip)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no single .deb in ${debs[*]}"
[ ${#zips[@]} -eq 1 ] && [ -f "${zips[0]}" ] || fail "no single zip in ${zips[*]}"
deb=${debs[0]}
zip=${zips[0]}
version=$(dpkg-deb -f "$deb" Version)

echo "== a second build, in other folders, is the same bytes"
TAVO_PACKAGE_DIR=$work/again TAVO_LINUX_BUILD_DIR=$work/build-linux TAVO_WINDOWS_BUILD_DIR=$work/build-windows \
  scripts/package.sh
for package in "$deb" "$zip"; do
  again=$work/again/$(basename "$package")
  cmp "$package" "$again" || fail "$(basename "$package") differs between two builds of one commit"
  echo "$(basename "$package"): $(stat -c %s "$package") bytes both times, sha256 $(sha256sum <"$package" | cut -c1-64)"
done
rm -rf "$work/build-linux" "$work/build-windows"

echo "== lintian"
# Root is how this script runs; lintian says so on every run.
status=0
lintian --pedantic --display-info --allow-root --fail-on error,warning "$deb" >"$work/lintian" 2>&1 || status=$?
cat "$work/lintian"
[ "$status" -eq 0 ] && ! grep -qE '^[EW]: ' "$work/lintian" ||
  fail "lintian finds errors or warnings in the package (or could not run)"

echo "== cmake --install"
cmake --install build-package --prefix "$work/prefix" >/dev/null
(cd "$work/prefix" && find . -type f | sort) >"$work/installed-files"
diff -u - "$work/installed-files" <<'EOF' || fail "cmake --install installed other files"
./bin/tavo
./share/bash-completion/completions/tavo
./share/doc/tavo/README.md.gz
./share/doc/tavo/changelog.gz
./share/doc/tavo/copyright
./share/man/man1/tavo.1.gz
EOF

echo "== the Debian package's contents"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort >"$work/deb-files"
diff -u - "$work/deb-files" <<'EOF' || fail "the package holds other files"
./usr/bin/tavo
./usr/share/bash-completion/completions/tavo
./usr/share/doc/tavo/README.md.gz
./usr/share/doc/tavo/changelog.gz
./usr/share/doc/tavo/copyright
./usr/share/man/man1/tavo.1.gz
EOF
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libc6 libstdc++6 libgcc-s1; do
  [[ ", $depends" == *", $library "* ]] || fail "Depends lacks $library: $depends"
done

echo "== apt-get install"
installed=yes
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >"$work/apt-install.log" 2>&1 ||
  { cat "$work/apt-install.log"; fail "apt-get install failed"; }
# A fresh login's PATH, from another folder than the project's.
cd /
export PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
[ "$(command -v tavo)" = /usr/bin/tavo ] || fail "tavo on the PATH is $(command -v tavo), not /usr/bin/tavo"
[ "$(tavo --version)" = "tavo $version" ] || fail "tavo --version says \"$(tavo --version)\", not \"tavo $version\""

doc=/usr/share/doc/tavo
changelog_version=$(zcat "$doc/changelog.gz" | dpkg-parsechangelog -l- -S Version)
[ "$changelog_version" = "$version" ] || fail "the changelog's version is $changelog_version, not $version"
grep -qx "License: Expat" "$doc/copyright" || fail "the copyright file names no Expat (MIT) licence"
grep -qx "Copyright: 2026 The TAVO Calculator developers" "$doc/copyright" || fail "the copyright file names no holder"
# Whole, then searched: grep -q would stop reading at its match, and
# zcat's write into the closed pipe would then fail the pipeline.
zcat "$doc/README.md.gz" >"$work/README.md"
grep -q "^## Licence" "$work/README.md" || fail "the README has no Licence section"

tavo 5km 20:00 --target 10km >"$work/answer" 2>"$work/answer-errors" || fail "the request failed"
[ ! -s "$work/answer-errors" ] || { cat "$work/answer-errors"; fail "the request wrote to standard error"; }
cat >"$work/expected-tables" <<'EOF'
Read as: 5 km in 20:00, target 10 km.

TAVO = 49.8   Your race: 6:26.2 per mile, 4:00.0 per km.
TAVO is your fitness index from this race, an estimate of your aerobic
capacity: the higher, the fitter. Every prediction and training pace below
follows from it.

Predicted races
  Race              Time  per mile  per km
  Target, 10 km    41:28    6:40.4  4:08.8
  1500 m          5:24.9    5:48.6  3:36.6
  Mile            5:51.0    5:51.0  3:38.1
  5 km             20:00    6:26.2  4:00.0
EOF
head -n 13 "$work/answer" | diff -u "$work/expected-tables" - || fail "the request's tables differ"
tavo 5km 20:00 --target 10km --dialog-texts >"$work/answer" 2>"$work/answer-errors" || fail "the request failed"
[ ! -s "$work/answer-errors" ] || { cat "$work/answer-errors"; fail "the request wrote to standard error"; }
diff -u - "$work/answer" <<'EOF' || fail "the request's answer differs"
TAVO = 49.8
 6:26.2 per mile
  4:00.0 per km
Target time: 41:28

Training Paces
Easy/Long:  8:15 per mile
 or                5:08 per km

Threshold:    6:53 per mile
 or                 4:17 per km

Intervals:   94.2 secs per 400 m
Reps:        88.2 secs per 400 m

Common Equivalents
 1500              5:24.9
  1 mi               5:51.0
  5 km           20:00
  8 km           32:47
10 km           41:28
15 km       1:03:46
 H Mar      1:31:50
 Mar          3:11:17
EOF

echo "== man page"
MANWIDTH=80 man --warnings tavo >"$work/man-page" 2>"$work/man-warnings" || fail "man tavo failed"
[ ! -s "$work/man-warnings" ] || { cat "$work/man-warnings"; fail "the man page renders with warnings"; }
for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" EXAMPLES; do
  grep -q "^$section\$" "$work/man-page" || fail "the man page has no $section section"
done

echo "== bash completion"
completion=/usr/share/bash-completion/completions/tavo
# complete WORD...: what the completion offers for the last word.
complete_words() {
  bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMP_LINE="$*"
    COMP_POINT=${#COMP_LINE}; _tavo tavo "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    echo "${COMPREPLY[*]}"' _ "$completion" "$@"
}
check_completion() {
  local expected=$1
  shift
  local offered
  offered=$(complete_words "$@")
  [ "$offered" = "$expected" ] || fail "completing \"$*\" offers \"$offered\", not \"$expected\""
}
# One run of the installed completion; packaging/completion_and_man_page_test.sh
# (ctest) checks it in full.
check_completion "--target --target-miles --target-km" tavo --ta
check_completion "marathon" tavo ma

echo "== apt-get remove"
DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq tavo >"$work/apt-remove.log" 2>&1 ||
  { cat "$work/apt-remove.log"; fail "apt-get remove failed"; }
installed=""
hash -r
! command -v tavo >/dev/null || fail "tavo is still on the PATH after apt-get remove"
for file in /usr/bin/tavo "$completion" /usr/share/man/man1/tavo.1.gz /usr/share/doc/tavo; do
  [ ! -e "$file" ] || fail "$file is still there after apt-get remove"
done

echo "== the Windows zip"
cd "$root"
name=$(basename "$zip" .zip)
python3 - "$zip" "$name" <<'EOF' || fail "the zip's listing differs"
import sys, zipfile
path, name = sys.argv[1], sys.argv[2]
with zipfile.ZipFile(path) as archive:
    files = sorted(info.filename for info in archive.infolist() if not info.is_dir())
    expected = [f"{name}/LICENSE.txt", f"{name}/README.txt", f"{name}/tavo_calculator.exe"]
    if files != expected:
        sys.exit(f"zip holds {files}, not {expected}")
    for text in ("README.txt", "LICENSE.txt"):
        content = archive.read(f"{name}/{text}")
        if b"\r\n" not in content or b"\n" in content.replace(b"\r\n", b""):
            sys.exit(f"{text} does not end every line with CRLF")
    if b"MIT License" not in archive.read(f"{name}/LICENSE.txt"):
        sys.exit("LICENSE.txt is not the MIT licence")
    exe = archive.read(f"{name}/tavo_calculator.exe")
    if not exe.startswith(b"MZ"):
        sys.exit("tavo_calculator.exe is not a Windows program")
    for info in archive.infolist():
        print(f"{info.file_size:>9}  {info.filename}")
EOF

echo "== package sizes"
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes, installed $(dpkg-deb -f "$deb" Installed-Size) KiB"
echo "$(basename "$zip"): $(stat -c %s "$zip") bytes"
echo "== the packages passed"
