# Installs the Debian packages named as arguments that are not installed yet. Sourced by the other scripts.

ensure_packages() {
  local missing=()
  local package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Missing packages: ${missing[*]}; install them as root." >&2; return 1; }
    sudo=(sudo)
  fi
  echo "Installing ${missing[*]}"
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "${missing[@]}"
}

# What building needs, what the program needs to run, and what the tests need besides.
BUILD_PACKAGES=(cmake g++ make qt6-base-dev)
RUNTIME_PACKAGES=(libqt6widgets6 qt6-qpa-plugins fonts-liberation)
TEST_PACKAGES=(libgtest-dev xvfb xdotool x11-apps python3)

# Reliability: valgrind for the memcheck test, clang and libFuzzer for the engine's fuzz target.
TEST_PACKAGES+=(valgrind)
FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev libfuzzer-14-dev libgtest-dev)
