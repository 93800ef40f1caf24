#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source cmake/setup.sh

install_missing_packages
build --target mossbell
exec build/mossbell
