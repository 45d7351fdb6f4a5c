#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the demo need.
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
  echo "install-deps.sh: run as root (it calls apt-get)" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends \
  cmake make g++ pkg-config \
  qtbase5-dev qtbase5-dev-tools \
  liblog4cxx-dev libboost-dev libboost-thread-dev libbson-dev \
  libbenchmark-dev \
  fonts-dejavu-core fonts-wqy-microhei \
  xvfb xauth >/dev/null
