#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the asset tools need, if any is missing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config time python3
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev nlohmann-json3-dev libcurl4-openssl-dev zlib1g-dev libglm-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libssl-dev
  libegl1 libgl1-mesa-dri fonts-noto-core fonts-noto-cjk codespell clang-format
  clang-14 libclang-rt-14-dev
  # the spelling check (tools/check_spelling.py): hunspell and one dictionary per language that has one
  hunspell hunspell-af hunspell-ar hunspell-be hunspell-bg hunspell-bs hunspell-ca hunspell-cs hunspell-da
  hunspell-de-de hunspell-el hunspell-en-gb hunspell-es hunspell-eu hunspell-fr hunspell-he hunspell-hi
  hunspell-hu hunspell-id hunspell-is hunspell-it hunspell-ko hunspell-lt hunspell-lv hunspell-nl hunspell-no
  hunspell-pl hunspell-pt-pt hunspell-ro hunspell-ru hunspell-sk hunspell-sl hunspell-sv hunspell-th
  hunspell-tr hunspell-uk hunspell-vi myspell-et myspell-fo
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
