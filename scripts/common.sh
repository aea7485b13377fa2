# Shared by ./run, ./test, ./bench and CI.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

install_missing_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system: install the equivalents of scripts/packages.txt by hand." >&2
    return
  fi
  local package missing=() as_root=()
  for package in $(grep -v '^#' "$root/scripts/packages.txt"); do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing: ${missing[*]}" >&2
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 </dev/null
}

# build PRESET [TARGET...]. Progress goes to standard error, which leaves standard output to the program.
build() {
  local preset=$1
  shift
  install_missing_packages
  [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING >&2
  ninja -C "$root/build/$preset" -j "$jobs" "$@" >&2
}
