# Sourced by the scripts: installs the Debian packages the build needs, once.
CLIENT_PACKAGES=(cmake ninja-build g++ ccache libgtest-dev libgmock-dev libbenchmark-dev
  rapidjson-dev libcurl4-openssl-dev libcpp-httplib-dev pkg-config clang libclang-rt-14-dev libtweeny-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libx11-dev fonts-dejavu-core xvfb xauth xdotool)

client_install_deps() {
  local missing=()
  for p in "${CLIENT_PACKAGES[@]}" "$@"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}
