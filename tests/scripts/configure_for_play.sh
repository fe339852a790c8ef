#!/usr/bin/env bash
# Configures the game as ./play does on a machine that has none of the test tools, which ./play does not install:
# the game must still configure and build, with no test among its targets.
set -euo pipefail
source=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake -S "$source" -B "$scratch" -G Ninja --log-level=WARNING \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null
targets=$(ninja -C "$scratch" -t targets all)
grep -q '^tumbleyard: ' <<<"$targets" || { echo "The game is not among the targets" >&2; exit 1; }
if grep -q '_tests: ' <<<"$targets"; then
    echo "Tests are among the targets, though their tools are missing" >&2
    exit 1
fi
echo "Configured for play without the test tools"
