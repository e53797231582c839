#!/usr/bin/env bash
# check-standalone-packages.sh [SCRIPT...]: whether each script asks for
# every Debian package its CMake configurations find, so that it runs alone
# on a fresh machine (default: scripts/test-web.sh and scripts/test-windows.sh).
#
# For each script it gathers the packages of the sets it names, and of the
# scripts it calls, with scripts/ensure-packages.sh; configures each CMake
# build the script configures, as it configures it, in a scratch folder;
# and finds the package of every file the configuration found (compilers,
# libraries, headers, package configurations, programs: CMakeCache.txt's
# paths, by dpkg -S). A package that is neither asked for nor a dependency
# of one asked for is listed as MISSING and the exit status is 1.
#
# It checks on this machine, where everything is installed: a file found
# here is a file a fresh machine lacks unless the script installs its
# package. It cannot see a package that a build would need only after
# configuring (a header included without CMake looking for it); the
# scripts' own runs on a fresh machine (CI) are the test of that.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
scripts=("$@")
[ ${#scripts[@]} -gt 0 ] || scripts=(scripts/test-web.sh scripts/test-windows.sh)

# The scripts a script runs, itself included, and the words it gives
# ensure-packages.sh (sets and package names).
called_scripts() {
  local script=$1
  echo "$script"
  grep -oE 'scripts/[a-z-]+\.sh' "$script" | sort -u | while read -r callee; do
    [ "$callee" = "$script" ] || [ "$callee" = scripts/ensure-packages.sh ] || called_scripts "$callee"
  done
}
asked_words() {
  called_scripts "$1" | sort -u | while read -r script; do
    grep -oE 'ensure-packages\.sh( +[@a-z0-9.+-]+)+' "$script" | sed 's/^ensure-packages\.sh//' | tr ' ' '\n'
  done | grep -v '^$' | sort -u
}
packages_of() {  # packages_of WORD...: the packages the sets and names stand for
  for word in "$@"; do
    if [[ $word == @* ]]; then
      grep -E "^${word#@}:" scripts/packages.list | cut -d: -f2 | tr ' ' '\n'
    else
      echo "$word"
    fi
  done | grep -v '^$' | sed 's/:.*//' | sort -u
}
# The packages installed with them: their dependencies, as installed here.
closure_of() {
  apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts --no-breaks \
    --no-replaces --no-enhances "$@" 2>/dev/null | grep -v '^ ' | grep -v '^<' | sed 's/:.*//' | sort -u
}

# The configurations each script makes, as it makes them on a fresh clone.
configure() {  # configure NAME
  local dir=$scratch/$1
  case "$1" in
    native) cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release ;;
    native-no-tests)
      cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVO_BUILD_TESTS=OFF \
        -DTAVO_BUILD_BENCHMARKS=OFF ;;
    web) NODE_PATH=/usr/share/nodejs emcmake cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel ;;
    windows)
      cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-i686-w64-mingw32.cmake" ;;
  esac >"$scratch/$1.log" 2>&1 || { echo "  $1: cannot configure (see below)"; tail -n 20 "$scratch/$1.log"; return 1; }
}
configurations_of() {
  case "$1" in
    scripts/test-web.sh) echo web native ;;
    scripts/test-windows.sh) echo windows native-no-tests ;;
    *) echo "check-standalone-packages: no configurations known for $1" >&2; return 1 ;;
  esac
}

# The package that installed a file: as named, its real path, or the same
# without /usr (a merged /usr lists /bin's files under /bin).
package_of_file() {
  local candidate
  for candidate in "$1" "$(readlink -f "$1")" "${1#/usr}" "$(readlink -f "$1" | sed 's|^/usr||')"; do
    [ -n "$candidate" ] || continue
    dpkg -S "$candidate" 2>/dev/null | grep -v '^diversion' | head -n 1 | cut -d: -f1 | grep . && return
  done
  echo "?"
}

# The cache entries of what the project's CMake files look for (find_package,
# find_program, find_library, find_path), and the compilers and tools CMake
# itself needs; not the tools CMake probes for on its own and does without.
looked_for_keys() {
  grep -rhoE 'find_(package|program|library|path)\([A-Za-z0-9_]+' --include=CMakeLists.txt --include='*.cmake' \
    "$root" | sort -u | while IFS='(' read -r how name; do
    case "$how" in
      find_package) [ "$name" = Python3 ] && echo _Python3_EXECUTABLE || echo "${name}_DIR" ;;
      *) echo "$name" ;;
    esac
  done
  printf '%s\n' CMAKE_CXX_COMPILER CMAKE_C_COMPILER CMAKE_MAKE_PROGRAM CMAKE_COMMAND
}

# The packages of the files a configuration found. A folder found by
# find_path stands for the file it was looked for by (`csv.h` in
# /usr/include), not the folder that many packages share.
found_packages() {  # found_packages NAME
  local keys
  keys=$(looked_for_keys)
  grep -E '^[A-Za-z0-9_]+(:[A-Z]+)?=/' "$scratch/$1/CMakeCache.txt" |
    while IFS='=' read -r key path; do
      key=${key%%:*}
      grep -qx "$key" <<<"$keys" || continue
      case "$path" in "$root"* | "$scratch"*) continue ;; esac
      [ -e "$path" ] || continue
      local looked_for
      looked_for=$(grep -rhoE "find_path\\($key [^ )]+" --include=CMakeLists.txt --include='*.cmake' "$root" \
        2>/dev/null | head -n 1 | awk '{print $2}') || true
      [ -z "$looked_for" ] || path=$path/$looked_for
      local package
      package=$(package_of_file "$path")
      # A program found outside the packages here (a pyenv shim, say) is
      # found in /usr/bin on a fresh machine: that one's package counts.
      if [ "$package" = "?" ] && [ -x "/usr/bin/$(basename "$path")" ]; then
        path=/usr/bin/$(basename "$path")
        package=$(package_of_file "$path")
      fi
      echo "$key $path $package"
    done
}

status=0
for script in "${scripts[@]}"; do
  mapfile -t words < <(asked_words "$script")
  mapfile -t asked < <(packages_of "${words[@]}")
  closure=$(closure_of "${asked[@]}")
  echo "== $script asks for: ${words[*]}"
  for configuration in $(configurations_of "$script"); do
    configure "$configuration" || { status=1; continue; }
    echo "  $configuration:"
    while read -r key path package; do
      if [ "$package" = "?" ]; then
        verdict="MISSING: no package holds it"
        status=1
      elif [ "$(dpkg-query -W -f='${Essential}' "$package" 2>/dev/null)" = yes ]; then
        verdict="essential (on every Debian system)"
      elif printf '%s\n' "${asked[@]}" | grep -qx "$package"; then
        verdict="asked"
      elif grep -qx "$package" <<<"$closure"; then
        verdict="a dependency of one asked"
      else
        verdict="MISSING"
        status=1
      fi
      printf '    %-26s %-26s %s\n' "$key" "$package" "$verdict"
    done < <(found_packages "$configuration" | sort -u -k3,3 -k1,1)
  done
done
exit $status
