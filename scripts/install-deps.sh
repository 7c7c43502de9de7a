#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build, run and test Moralix and Moratally.
# Only packages that are missing are installed, so a second run costs nothing.
set -euo pipefail
packages=(
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-multimedia-dev qt6-speech-dev
  qt6-speech-flite-plugin qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng
  espeak-ng libespeak-ng-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good pulseaudio
  pulseaudio-utils libfluidsynth-dev fluidsynth timgm6mb-soundfont fonts-dejavu-core
  ttf-bitstream-vera xvfb xauth xdotool imagemagick poppler-utils cmake g++ clang
  libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev hyperfine dosfstools fusefat
  pkgconf
  librsvg2-bin dpkg-dev fakeroot file lintian desktop-file-utils appstream shared-mime-info
  libglib2.0-bin xdg-utils
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
