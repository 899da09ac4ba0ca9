#!/usr/bin/env bash
# Runs a Windows program under the project's Wine (scripts/wine-env.sh), quietly. CTest uses it
# as the emulator of the Windows builds.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
prepare_wine_prefix
exec wine "$@"
