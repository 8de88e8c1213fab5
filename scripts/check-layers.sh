#!/usr/bin/env bash
# Checks the program's layers (core and platform, the services, the feature modules, the
# wiring, the Qt front end: each calls only the layers below it) in two ways:
#  1. at link time: no layer's library needs a symbol that only a layer above it defines
#     (a procedure declared below and defined above is an upward call the includes do not
#     show; static libraries linked in order would let it pass unseen);
#  2. in the includes: no source of a layer includes a header of a layer above it, and the
#     feature modules include each other in no cycle.
# Usage: check-layers.sh SRC_DIR LIB... (the layers' static libraries, bottom up; the last may
# be the front end's). Run by the test `layers`.
set -euo pipefail
src=${1:?usage: check-layers.sh SRC_DIR LIB...}
shift
[ $# -ge 2 ] || { echo "check-layers: give the layers' libraries, bottom up" >&2; exit 2; }
command -v nm >/dev/null || { echo "check-layers: nm (binutils) is needed" >&2; exit 2; }
status=0

# ---- 1. Link time: the symbols each library needs and defines (mangled, so that every name
# is one word), with the library's place in the order.
tab=$(mktemp)
trap 'rm -f "$tab"' EXIT
i=0
for lib in "$@"; do
  [ -f "$lib" ] || { echo "check-layers: no library $lib" >&2; exit 2; }
  nm -A "$lib" 2>/dev/null | awk -v layer="$i" -v lib="$(basename "$lib")" '
    NF >= 2 {
      type = $(NF - 1); sym = $NF; n = split($1, part, ":"); member = part[2]
      if (type == "U") print layer, "U", lib, member, sym
      else if (type != "w" && type != "v") print layer, "D", lib, member, sym
    }' >>"$tab"
  i=$((i + 1))
done
upward=$(awk '
  $2 == "D" { if (!($5 in lowest) || $1 < lowest[$5]) lowest[$5] = $1; where[$5 " " $1] = $3; next }
  { need[NR] = $0 }
  END {
    for (k in need) {
      split(need[k], f, " ")
      if ((f[5] in lowest) && lowest[f[5]] > f[1])
        print f[3] "(" f[4] ") calls up into " where[f[5] " " lowest[f[5]]] ": " f[5]
    }
  }' "$tab" | sort -u)
if [ -n "$upward" ]; then
  echo "check-layers: a layer calls a layer above it at link time:"
  echo "$upward" | c++filt
  status=1
fi

# ---- 2. Includes. The layer of each folder under src/; every other folder is a feature
# module. core/vary.h joins every module's state record (<module>/state.h, plain data) into
# the program's one state object: those includes are the one exception.
edges=$(cd "$src" && grep -HoE '^#include "[a-z0-9_]+/[A-Za-z0-9_.]+"' */*.h */*.cpp 2>/dev/null |
        sed -E 's|^([a-z0-9_]+)/([^:]*):#include "([a-z0-9_]+)/([^"]*)"|\1 \2 \3 \4|' | sort -u)
folders=$(cd "$src" && ls -d */ | tr -d / | tr '\n' ' ')
checked=$(awk -v folders="$folders" '
  function layer(m) {
    if (m == "core" || m == "platform") return 0
    if (m == "app") return 1
    if (m == "wiring") return 3
    if (m == "qt") return 4
    return 2
  }
  BEGIN { n = split(folders, f, " "); for (i = 1; i <= n; ++i) folder[f[i]] = 1 }
  $1 == $3 || !($3 in folder) { next }
  $1 "/" $2 == "core/vary.h" && $4 == "state.h" { next }
  layer($3) > layer($1) { print "up " $1 "/" $2 " includes " $3 "/" $4 ", a layer above it"; next }
  layer($1) == 2 && layer($3) == 2 { print "feature " $1 " " $3 }' <<<"$edges")
if grep -q '^up ' <<<"$checked"; then
  grep '^up ' <<<"$checked" | sed 's/^up /check-layers: /'
  status=1
fi
feature_edges=$(grep '^feature ' <<<"$checked" | cut -d' ' -f2,3 | sort -u || true)
if ! loop=$(printf '%s\n' "$feature_edges" | tsort 2>&1 >/dev/null) || [ -n "$loop" ]; then
  echo "check-layers: the feature modules include each other in a cycle:"
  echo "$loop"
  status=1
fi

[ $status = 0 ] && echo "check-layers: $# libraries, no upward call; the feature modules include each other in no cycle"
exit $status
