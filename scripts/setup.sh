# What ./play and ./check share. Sourced with the project's root as the working folder.

# install_missing_packages [LIST...]: the packages named in the lists under scripts/, by default what building and
# playing need.
install_missing_packages() {
    local wanted=() missing=() package as_root=() list
    for list in "${@:-packages.txt}"; do
        mapfile -t -O "${#wanted[@]}" wanted <"scripts/$list"
    done
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian. Please see that your system's counterparts of these packages are installed:"
        printf '  %s\n' "${wanted[@]}"
        return
    fi
    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing: ${missing[*]}"
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo here. As root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    # One unreachable package source fails the update, though the others may well have all that is needed.
    "${as_root[@]}" apt-get update -qq || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# One job a core, but no more than the free memory holds at a gibibyte each.
job_count() {
    local free_kb limit jobs
    free_kb=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo)
    limit=$(cat /sys/fs/cgroup/memory.max 2>/dev/null || true)
    if [[ $limit =~ ^[0-9]+$ ]] && ((limit / 1024 < free_kb)); then free_kb=$((limit / 1024)); fi
    jobs=$((free_kb / 1024 / 1024))
    if ((jobs > $(nproc))); then jobs=$(nproc); fi
    echo $((jobs > 1 ? jobs : 1))
}

# Extra settings for the configure step; ./check asks for the tests here.
configure_options=()

# build PRESET [TARGET]
build() {
    cmake --preset "$1" --log-level=WARNING "${configure_options[@]}" >/dev/null
    cmake --build --preset "$1" --parallel "$(job_count)" --target "${2:-all}"
}

# Runs the checks of .clang-tidy over the code of the optimised build. They take minutes, so a line tells each tenth
# of the files done; what they find is shown only at the end.
static_checks() {
    local - log line shown=0 tenth
    set -o pipefail
    log=$(mktemp)
    if PYTHONUNBUFFERED=1 run-clang-tidy-19 -p build -quiet -j "$(job_count)" 'src/|tools/|tests/' 2>&1 | tee "$log" |
        while IFS= read -r line; do
            [[ $line =~ ^\[\ *([0-9]+)/([0-9]+)\] ]] || continue
            tenth=$((BASH_REMATCH[1] * 10 / BASH_REMATCH[2]))
            if ((tenth > shown)); then
                shown=$tenth
                echo "${BASH_REMATCH[1]} of ${BASH_REMATCH[2]} files checked"
            fi
        done; then
        rm -f "$log"
        return 0
    fi
    grep -E -A3 '(error|warning):' "$log" || cat "$log"
    rm -f "$log"
    return 1
}
