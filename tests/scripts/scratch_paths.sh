#!/usr/bin/env bash
# Every test's and benchmark's scratch is a fresh folder of its own run (ScratchFolder in
# tests/support/scratch.h, QTemporaryDir, or mktemp -d in a script), so that two runs of the
# suite on one machine never share a file or delete each other's. Fails on a name built from
# the system's temporary folder anywhere else in the tests, the benchmarks and the fuzz
# targets, naming each place.
# Usage: scratch_paths.sh PROJECT_ROOT
set -uo pipefail
root=${1:?usage: scratch_paths.sh PROJECT_ROOT}
cd "$root" || exit 2
# C++: the temporary folder's name taken from the library, Qt or the environment.
cpp=$(grep -rnE --include='*.cpp' --include='*.h' \
  'temp_directory_path|QDir::temp|tempPath\(|tmpnam|tempnam|getenv\("TMPDIR"\)' tests bench fuzz |
  grep -v '^tests/support/scratch\.h:')
# Scripts: a path under /tmp or $TMPDIR spelled out rather than made by mktemp.
sh=$(grep -rnE --include='*.sh' '(/tmp|TMPDIR)' tests bench fuzz scripts .ci 2>/dev/null |
  grep -v -e 'mktemp' -e '^tests/scripts/scratch_paths\.sh:')
found=$(printf '%s\n%s\n' "$cpp" "$sh" | grep . || true)
if [ -n "$found" ]; then
  echo "scratch_paths: a name in the temporary folder that is not a fresh folder of the run's own;"
  echo "use ScratchFolder (tests/support/scratch.h) or mktemp -d:"
  printf '%s\n' "$found" | sed 's/^/  /'
  exit 1
fi
echo "scratch_paths: every scratch name is a fresh folder of its run"
