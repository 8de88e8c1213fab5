#!/usr/bin/env bash
# Accepts new golden files: moves each "<name>.out" that a failed golden-file test wrote in
# tests/data over "<name>". With arguments, only those .out files (or golden names).
# Review the result with `git diff --stat tests/data` before committing.
set -euo pipefail
cd "$(dirname "$0")/.."
outs=()
if [ $# -gt 0 ]; then
  for a in "$@"; do
    case "$a" in *.out) outs+=("$a") ;; *) outs+=("$a.out") ;; esac
  done
else
  while IFS= read -r -d '' f; do outs+=("$f"); done < <(find tests/data -type f -name '*.out' -print0 | sort -z)
fi
if [ ${#outs[@]} -eq 0 ]; then
  echo "No new golden output to accept."
  exit 0
fi
status=0
for f in "${outs[@]}"; do
  if [ ! -f "$f" ]; then
    echo "missing: $f" >&2
    status=1
    continue
  fi
  mv -f -- "$f" "${f%.out}"
  echo "accepted: ${f%.out}"
done
exit $status
