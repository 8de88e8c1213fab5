#!/usr/bin/env bash
# Every source and every header of the program (src/, whatever files it holds) compiles on its
# own, as a file-by-file build (-DVANTREL_UNITY=OFF) compiles it: a unity build, which reads a
# folder's sources one after another, would hide a file that uses what only an earlier file of
# its folder includes. Each file is compiled for syntax only, side by side. A header that a
# source includes before anything else is compiled alone with that source and not again.
# Fails naming each file that does not compile alone, with the compiler's first errors.
# Usage: check-includes.sh SOURCE_DIR CXX FLAGS_FILE [unity|alone]
#   unity (the build compiles each folder's sources as one unit, in the order of their names):
#   the first source of each folder is compiled there with nothing before it, so it is not
#   compiled again here. alone (a file-by-file build): the build has compiled every source on
#   its own, and only the headers are compiled here. Without it every file is compiled here.
#   FLAGS_FILE holds the build's compile flags (standard, include folders, definitions), one a
#   line. VANTREL_JOBS=N compiles N files at a time (default: one per core).
set -uo pipefail
src=${1:?usage: check-includes.sh SOURCE_DIR CXX FLAGS_FILE}
cxx=${2:?usage: check-includes.sh SOURCE_DIR CXX FLAGS_FILE}
flags_file=${3:?usage: check-includes.sh SOURCE_DIR CXX FLAGS_FILE}
build_kind=${4:-}
src=$(cd "$src" && pwd) || exit 2
jobs=${VANTREL_JOBS:-$(nproc)}
[ -s "$flags_file" ] || { echo "check-includes: no flags in $flags_file" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mapfile -t sources < <(find "$src" -name '*.cpp' | LC_ALL=C sort)
mapfile -t headers < <(find "$src" \( -name '*.h' -o -name '*.hpp' \) | sort)
# The headers each source includes first, with nothing before them: the first directive of
# the file, a quoted include found beside the source or under the source folder.
declare -A first=()
for f in "${sources[@]}"; do
  line=$(grep -m1 -E '^[[:space:]]*(#|%:)' "$f")
  [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]] || continue
  inc=${BASH_REMATCH[1]}
  for dir in "$(dirname "$f")" "$src"; do
    if [ -f "$dir/$inc" ]; then
      first[$(realpath "$dir/$inc")]=1
      break
    fi
  done
done
if [ ${#sources[@]} -eq 0 ]; then
  echo "check-includes: no source under $src" >&2
  exit 2
fi
alone=()
declare -A folder_seen=()
for f in "${sources[@]}"; do
  case $build_kind in
    alone) continue ;;
    unity)
      d=$(dirname "$f")
      if [ -z "${folder_seen[$d]:-}" ]; then folder_seen[$d]=1; continue; fi
      ;;
  esac
  alone+=("$f")
done
compiled_sources=${#alone[@]}
for h in "${headers[@]}"; do
  [ -n "${first[$(realpath "$h")]:-}" ] || alone+=("$h")
done

# One compile: the file, alone, for syntax, with the build's flags; its errors kept under its
# number.
compile_one() {
  local n=$1 f=$2 flags what=("$2")
  mapfile -t flags < <(grep . "$flags_file")
  case $f in *.h|*.hpp) what=(-x c++ -include "$f" /dev/null) ;; esac
  "$cxx" "${flags[@]}" -fsyntax-only "${what[@]}" >"$work/$n.log" 2>&1 || echo "$f" >"$work/$n.failed"
}
export -f compile_one
export work cxx flags_file
for i in "${!alone[@]}"; do printf '%s\0%s\0' "$i" "${alone[i]}"; done |
  xargs -0 -n 2 -P "$jobs" bash -c 'compile_one "$@"' _
status=0
shopt -s nullglob
for failed in "$work"/*.failed; do
  f=$(cat "$failed")
  echo "check-includes: ${f#"$src"/} does not compile on its own:"
  grep -m 5 -E 'error|fatal' "${failed%.failed}.log" | sed 's/^/    /'
  status=1
done
[ $status = 0 ] && echo "check-includes: each of ${#sources[@]} sources and ${#headers[@]} headers compiles on its own ($compiled_sources sources and $(( ${#alone[@]} - compiled_sources )) headers compiled here, the others by the build or first in a source)"
exit $status
