# Sourced by the project's scripts, from its root: what they need installed, and how they build.

build_packages=(g++ cmake ninja-build libsdl2-dev)
test_packages=("${build_packages[@]}" libgtest-dev libgmock-dev libbenchmark-dev libx11-dev xvfb xdotool)

# Installs those of the named Debian packages that are missing. On other systems it does nothing, and a
# build that fails names them.
install_packages() {
    needed_packages=("$@")
    command -v apt-get >/dev/null && command -v dpkg-query >/dev/null || return 0

    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Please have these packages installed: ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]} ..." >&2
    # One unreachable source fails the update, and the packages may be found all the same.
    "${as_root[@]}" apt-get -qq update </dev/null >/dev/null 2>&1 || true
    quietly "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get -qq install --no-install-recommends "${missing[@]}"
}

# Runs a command and shows its output only if it fails. Standard input is kept for what runs later.
quietly() {
    local output
    output=$("$@" </dev/null 2>&1) && return 0
    printf '%s\n' "$output" >&2
    return 1
}

# made_here PRESET. A build folder that came along in a copy or a move still builds the tree it was made in.
made_here() {
    [[ $(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "build/$1/CMakeCache.txt" 2>/dev/null) -ef . ]]
}

# configure PRESET. Warnings are errors in CI only, so that a newer compiler doesn't lock a user out.
configure() {
    made_here "$1" || rm -rf "build/$1"
    quietly cmake --preset "$1" -DLERNWERK_WERROR="${CI:-false}" && return 0
    echo "Lernwerk needs what Debian calls: ${needed_packages[*]}" >&2
    exit 1
}

# build_and_test PRESET
build_and_test() {
    configure "$1"
    cmake --build --preset "$1"
    ctest --preset "$1" --parallel "$(nproc)" --progress
}
