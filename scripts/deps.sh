# Sourced by the scripts: installs the Debian packages the build and the tests need (Mono for the
# stored files' check against its binary formatter; the art set's pictures, sounds and music, which
# content/art/ maps the game's names to) and the chat relay's npm packages, once.
CLIENT_PACKAGES=(cmake ninja-build g++ ccache libgtest-dev libgmock-dev libbenchmark-dev
  rapidjson-dev libcurl4-openssl-dev libcpp-httplib-dev libsqlite3-dev pkg-config clang libclang-rt-14-dev libtweeny-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libx11-dev fonts-dejavu-core fonts-baekmuk xvfb xauth xdotool libssl-dev nodejs
  mono-mcs mono-runtime libsdl2-mixer-dev wesnoth-1.16-data wesnoth-1.16-music)
CLIENT_CHAT_PEER_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/tests/chat_peer"

client_install_deps() {
  client_install_packages "$@"
  client_install_chat_peer
}

# The chat tests' relay: Node.js with npm (a Node.js build that brings its own
# npm needs no Debian npm) and the relay's npm packages as its lock file pins them.
client_install_chat_peer() {
  command -v npm >/dev/null 2>&1 || client_install_packages npm
  local dir=$CLIENT_CHAT_PEER_DIR
  if [ -d "$dir/node_modules/socket.io" ] && [ "$dir/node_modules/.package-lock.json" -nt "$dir/package-lock.json" ]; then
    return 0
  fi
  echo "installing the chat relay's npm packages"
  (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error)
}

client_install_packages() {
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
