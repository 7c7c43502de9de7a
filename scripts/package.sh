#!/usr/bin/env bash
# Builds the two packages and checks them:
#   BUILD/packages/moralix_VERSION_ARCH.deb   the programs under /usr, for apt (no update sites)
#   BUILD/packages/mxsetup                    the portable installer into a folder the user owns
# The checks: lintian (no errors or warnings), desktop-file-validate, appstreamcli validate.
#
#   bash scripts/package.sh [BUILD]
# BUILD defaults to build-package, configured with Debian's hardening flags; the tests pass
# their own build folder to package what they built.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-package}"
bash scripts/install-deps.sh

if [ ! -f "$build/CMakeCache.txt" ]; then
  launcher=()
  if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
  CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
    LDFLAGS="$(dpkg-buildflags --get LDFLAGS) -Wl,-z,now" \
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMX_TESTS=OFF -DMX_BENCH=OFF \
    -DMORALIX_PRIMARY_SITE= -DMORALIX_ALTERNATE_SITE= "${launcher[@]}" >/dev/null
fi
# An installed package is updated by apt, never by the program itself.
if grep -Eq '^MORALIX_(PRIMARY|ALTERNATE)_SITE:STRING=.+' "$build/CMakeCache.txt"; then
  echo "package.sh: $build is configured with update sites; packages are built without them" >&2
  exit 1
fi
cmake --build "$build" -j"$(nproc)"

rm -rf "$build/packages"
(cd "$build" && cpack -G DEB >/dev/null && cpack -G STGZ >/dev/null)
mv "$build/packages/mxsetup.sh" "$build/packages/mxsetup"
chmod 755 "$build/packages/mxsetup"
deb="$(ls "$build"/packages/moralix_*.deb)"

echo "== checking $deb"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root"/usr/share/applications/*.desktop
appstreamcli validate --no-net --pedantic "$root"/usr/share/metainfo/*.metainfo.xml
status=0
report="$(lintian --fail-on error,warning "$deb" 2>&1)" || status=$?
# Lintian's note that it runs as root is harmless here.
grep -v 'running with root privileges' <<<"$report" || true
if [ "$status" -ne 0 ]; then
  echo "package.sh: lintian found errors or warnings in $deb" >&2
  exit 1
fi
ls -l "$build/packages"
