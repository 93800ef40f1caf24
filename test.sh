#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Arguments go to ctest: ./test.sh -R Shop
set -euo pipefail
cd "$(dirname "$0")"
source cmake/setup.sh

install_missing_packages
build
ctest --preset default --parallel "$(nproc)" "$@"
