#!/usr/bin/env bash
# Installs the Debian packages the game needs, if any are missing. Sourced by run.sh and test.sh.
set -euo pipefail

LB_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsqlite3-dev nlohmann-json3-dev libfmt-dev libglm-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libbullet-dev libsdl2-dev libsdl2-mixer-dev libepoxy-dev libstb-dev fonts-dejavu-core
  xvfb xauth libgl1-mesa-dri
)

lb_missing_packages() {
  local missing=()
  for p in "${LB_PACKAGES[@]}"; do
    local status
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == *"install ok installed"* ]] || missing+=("$p")
  done
  echo "${missing[@]:-}"
}

lb_install_packages() {
  local missing
  missing=$(lb_missing_packages)
  [ -z "$missing" ] && return 0
  local cmd="apt-get install -y --no-install-recommends $missing"
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: $missing"
    DEBIAN_FRONTEND=noninteractive apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $cmd
  elif command -v sudo >/dev/null 2>&1; then
    echo "Installing with sudo: $missing"
    sudo DEBIAN_FRONTEND=noninteractive apt-get update -qq
    sudo DEBIAN_FRONTEND=noninteractive $cmd
  else
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get update && sudo $cmd" >&2
    exit 1
  fi
}

lb_jobs() {
  nproc 2>/dev/null || echo 2
}
