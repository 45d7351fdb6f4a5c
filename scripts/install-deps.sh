#!/usr/bin/env bash
# Makes sure the Debian packages the build, the tests and the demo need are
# installed. It asks dpkg first and calls apt-get only for what is missing, so
# a user who is not root gets through when everything is there already.
set -euo pipefail
packages=(
  cmake make g++
  qtbase5-dev qtbase5-dev-tools
  liblog4cxx-dev libboost-dev libboost-thread-dev libbson-dev
  libbenchmark-dev
  fonts-dejavu-core fonts-wqy-microhei
  xvfb xauth
  libxcb1-dev  # asks X11 whether a compositor runs (pop-up shadows)
  python3-xlrd  # the spreadsheet tests read their files back with /usr/bin/python3
)

missing=()
for package in "${packages[@]}"; do
  status="$(dpkg-query -W -f='${db:Status-Status}' "${package}" 2>/dev/null || true)"
  if [ "${status}" != "installed" ]; then
    missing+=("${package}")
  fi
done
if [ "${#missing[@]}" -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "install-deps.sh: these packages are missing: ${missing[*]}" >&2
  echo "install them as root, then run again:" >&2
  echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
  exit 1
fi
echo "install-deps.sh: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
