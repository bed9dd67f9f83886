# Shared by ./play and ./check, which source it from the project's root.

# Installs whichever packages of packages.txt are missing.
install_packages() {
  local missing=() package
  for package in $(sed 's/#.*//' packages.txt); do
    [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  echo "Installing missing packages: ${missing[*]}"
  local as_root=()
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET]
build() {
  install_packages
  cmake --preset "$1" --log-level=WARNING >/dev/null
  cmake --build "$2" --target "${3:-all}"
}
