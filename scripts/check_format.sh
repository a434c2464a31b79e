#!/usr/bin/env bash
# Fails when a C or C++ source is not as the repository's .clang-format lays it out.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.c' '*.h' '*.cpp' '*.hpp' | xargs -0 clang-format --dry-run --Werror
echo "format: every source follows .clang-format"
