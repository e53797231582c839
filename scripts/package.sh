#!/usr/bin/env bash
# package.sh: builds the packages into out/ (TAVO_PACKAGE_DIR overrides):
#   - tavo_VERSION_ARCH.deb, the Debian package of the command-line program
#     (tavo, its man page, its bash completion and the README), made by CPack
#     from a release build in build-package;
#   - tavo-calculator-VERSION-win32.zip, the Windows dialog program with a
#     README.txt on how to run it, from the MinGW-w64 cross build in
#     build-windows (TAVO_WINDOWS_BUILD_DIR overrides).
# Installs what is missing first (as root, Debian). Prints each package's
# path and size.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=${TAVO_PACKAGE_DIR:-out}
linux_build=build-package
windows_build=${TAVO_WINDOWS_BUILD_DIR:-build-windows}

# dpkg-shlibdeps (dpkg-dev) and file work out the package's Depends.
scripts/ensure-packages.sh cmake ninja-build g++ nlohmann-json3-dev libcli11-dev dpkg-dev file gzip \
  g++-mingw-w64-i686 binutils-mingw-w64-i686 googletest python3 >&2
mkdir -p "$out"
out=$(cd "$out" && pwd)

echo "== Debian package" >&2
cmake -S . -B "$linux_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DTAVO_BUILD_TESTS=OFF -DTAVO_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$linux_build" >/dev/null
rm -f "$linux_build"/packages/*.deb
(cd "$linux_build" && cpack -G DEB >/dev/null)
debs=("$linux_build"/packages/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "cpack made no single .deb: ${debs[*]}" >&2; exit 1; }
deb=$out/$(basename "${debs[0]}")
cp "${debs[0]}" "$deb"

echo "== Windows zip" >&2
cmake -S . -B "$windows_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-i686-w64-mingw32.cmake" >/dev/null
cmake --build "$windows_build" --target tavo_calculator_gui >/dev/null
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$windows_build/CMakeCache.txt")
name=tavo-calculator-$version-win32
stage=$windows_build/package
rm -rf "$stage"
cmake --install "$windows_build" --prefix "$stage/$name" >/dev/null
zip=$out/$name.zip
rm -f "$zip"
(cd "$stage" && cmake -E tar cf "$zip" --format=zip "$name")

for package in "$deb" "$zip"; do
  echo "$package: $(stat -c %s "$package") bytes"
done
