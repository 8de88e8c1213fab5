#!/usr/bin/env bash
# The layers check (scripts/check-layers.sh) on a small tree of its own: clean, it passes;
# with each fault planted it fails and names the fault; given objects it cannot place, it
# stops with status 2. The tree has the program's layers in miniature (core, app, two
# feature modules files and pick, pick using files, and the wiring above them), compiled with
# the build's compiler into objects named as a unity build and as a file-by-file build name
# them. Every include spelling planted is first compiled, to show that the compiler takes it.
# Usage: check_layers_test.sh path/to/check-layers.sh C++-COMPILER
set -uo pipefail
check=${1:?usage: check_layers_test.sh CHECK_SCRIPT CXX}
cxx=${2:?usage: check_layers_test.sh CHECK_SCRIPT CXX}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

# ---- The clean tree.
clean="$work/clean"
put() { mkdir -p "$(dirname "$clean/src/$1")"; cat >"$clean/src/$1"; }
put core/geometry.h <<'EOF'
#pragma once
namespace v { int Core(); }
EOF
put core/geometry.cpp <<'EOF'
#include "core/geometry.h"
namespace v { int Core() { return 1; } }
EOF
put core/vary.h <<'EOF'
#pragma once
// The one include of a module above core that the layers allow: the module state records.
#include "pick/state.h"
EOF
put pick/state.h <<'EOF'
#pragma once
namespace v { struct PickState { int picked = 0; }; }
EOF
put app/zoom.h <<'EOF'
#pragma once
namespace v { int Zoom(); }
EOF
put app/zoom.cpp <<'EOF'
#include "app/zoom.h"
#include "./zoom.h"
#include "core/geometry.h"
#include "core/vary.h"
namespace v { int Zoom() { return Core() + PickState{}.picked; } }
EOF
put files/files.h <<'EOF'
#pragma once
namespace v { int Files(); }
EOF
put files/layers.cpp <<'EOF'
#include "files/files.h"
#include "core/geometry.h"
namespace v { int Files() { return Core(); } }
EOF
put pick/names.h <<'EOF'
#pragma once
namespace v::pk { inline constexpr int kNames = 2; }
EOF
put pick/pick.h <<'EOF'
#pragma once
namespace v { int WindowClick(); int Snap(); }
EOF
put pick/window.cpp <<'EOF'
#include "pick/pick.h"
#include "names.h"
#include "files/files.h"
namespace v { int WindowClick() { return Files() + pk::kNames + Snap(); } }
EOF
put pick/snaps.cpp <<'EOF'
#include "pick/pick.h"
namespace v { int Snap() { return 3; } }
EOF
put wiring/hooks.cpp <<'EOF'
#include "app/zoom.h"
#include "pick/pick.h"
namespace v { int Hooks() { return WindowClick() + Zoom(); } }
EOF

fail() {
  echo "FAILED: $1" >&2
  status=1
}

# Compiles module $3 of tree $1 into objects, named as a unity build names them (one per
# feature module) or as a file-by-file build does ($2: unity or file).
compile() {
  local t=$1 mode=$2 m=$3 f dir
  local o="$t/build/CMakeFiles/vantrel_features.dir"
  case $m in
    files|pick) dir=$o/src/$m ;;
    *) dir=$t/build/CMakeFiles/$m.dir/src/$m ;;
  esac
  rm -rf "$dir" "$o/Unity/unity_${m}_cxx.cxx.o"
  if [ "$mode" = unity ] && [ "$dir" = "$o/src/$m" ]; then
    mkdir -p "$o/Unity"
    for f in "$t/src/$m"/*.cpp; do echo "#include \"$f\""; done >"$o/Unity/unity_${m}_cxx.cxx"
    "$cxx" -std=c++20 -I "$t/src" -c -x c++ "$o/Unity/unity_${m}_cxx.cxx" -o "$o/Unity/unity_${m}_cxx.cxx.o"
  else
    mkdir -p "$dir"
    for f in "$t/src/$m"/*.cpp; do
      "$cxx" -std=c++20 -I "$t/src" -c "$f" -o "$dir/${f##*/}.o" || return 1
    done
  fi
}

# The layers' libraries of tree $1, the feature modules in one as in the program, each with
# the list of its sources (lib/<name>.sources); and the list of the feature modules' objects.
archive() {
  local t=$1 m
  mkdir -p "$t/build/lib"
  rm -f "$t/build/lib"/*.a
  for m in core app wiring; do
    ar rcs "$t/build/lib/$m.a" $(find "$t/build/CMakeFiles/$m.dir" -name '*.o')
    printf '%s;' "$t/src/$m"/*.cpp >"$t/build/lib/$m.sources"
  done
  find "$t/build/CMakeFiles/vantrel_features.dir" -name '*.o' | sort >"$t/build/objects.txt"
  ar rcs "$t/build/lib/features.a" $(cat "$t/build/objects.txt")
  printf '%s;' "$t/src/files"/*.cpp "$t/src/pick"/*.cpp >"$t/build/lib/features.sources"
}

# The services' and the wiring's objects, the same in every mode, compiled once into the
# clean tree; then a tree built from it in the mode $1 (unity or file), at $work/$1.
for m in core app wiring; do compile "$clean" file $m || fail "the tree does not build ($m)"; done
prepare() {
  local t="$work/$1" m
  cp -r "$clean" "$t"
  for m in files pick; do compile "$t" "$1" $m || return 1; done
  archive "$t"
}

# Runs the check on tree $2 and expects the status $3 and each of the texts that follow in
# its output ($1 names the case). MODULE_OBJECTS are the tree's own unless $objects is set.
expect() {
  local what=$1 t=$2 want=$3 out rc text list
  shift 3
  list=${objects:-$(tr '\n' ';' <"$t/build/objects.txt")}
  out=$(bash "$check" "$t/src" "$list" \
        "$t/build/lib/core.a" "$(cat "$t/build/lib/core.sources")" \
        "$t/build/lib/app.a" "$(cat "$t/build/lib/app.sources")" \
        "$t/build/lib/features.a" "$(cat "$t/build/lib/features.sources")" \
        "$t/build/lib/wiring.a" "$(cat "$t/build/lib/wiring.sources")" 2>&1)
  rc=$?
  if [ "$rc" != "$want" ]; then
    fail "$what: status $rc, not $want; the output:"
    printf '%s\n' "$out" | sed 's/^/    /' >&2
    return
  fi
  for text in "$@"; do
    [[ $out == *"$text"* ]] && continue
    fail "$what: no \"$text\" in the output:"
    printf '%s\n' "$out" | sed 's/^/    /' >&2
  done
}

# Replaces file $2 of tree $1 with the standard input, keeping the clean file and the clean
# build aside; restore puts them back.
plant() {
  cp "$1/src/$2" "$1/src/$2.clean"
  cp -r "$1/build" "$1/build.clean"
  cat >"$1/src/$2"
}
restore() {
  mv "$1/src/$2.clean" "$1/src/$2"
  rm -rf "$1/build"
  mv "$1/build.clean" "$1/build"
}

for mode in unity file; do
  t="$work/$mode"
  prepare $mode || { fail "the tree does not build ($mode)"; continue; }
  expect "clean tree ($mode)" "$t" 0 "no upward call or include"

  # A feature module calls a procedure of one that uses it, declared where it is called:
  # the includes show nothing, the objects do.
  plant "$t" files/layers.cpp <<'EOF'
#include "files/files.h"
#include "core/geometry.h"
namespace v {
int WindowClick();
int Files() { return Core() + WindowClick(); }
}
EOF
  { compile "$t" $mode files && archive "$t"; } || fail "call cycle ($mode): does not build"
  expect "call cycle ($mode)" "$t" 1 "the feature modules use each other in a cycle" \
    "files uses pick: " "calls v::WindowClick()"
  restore "$t" files/layers.cpp
done

# The core calls a service at link time, with no include at all.
t="$work/unity"
plant "$t" core/geometry.cpp <<'EOF'
#include "core/geometry.h"
namespace v {
int Zoom();
int Core() { return Zoom(); }
}
EOF
{ compile "$t" unity core && archive "$t"; } || fail "upward call: does not build"
expect "upward call at link time" "$t" 1 "calls up into app.a: v::Zoom()"
restore "$t" core/geometry.cpp

# Includes from the services into a feature module, in every spelling the compiler takes,
# one file each (the compiler reads them all first); and the other include faults, all in
# one tree, each expected by its own words.
t="$work/unity"
spellings=(
  '#include "../pick/names.h"'
  '#include "./../pick/names.h"'
  '#include "../app/../pick/names.h"'
  '#include <pick/names.h>'
  '#include "pick/names.h"'
  '  #  include "../pick/names.h"'
  '%:include "../pick/names.h"'
  '#/* a comment */include /* and another */ "../pick/names.h"'
  $'#include \\\n"../pick/names.h"'
)
wants=()
for i in "${!spellings[@]}"; do
  printf '%s\nnamespace v { int Names%d() { return pk::kNames; } }\n' "${spellings[i]}" "$i" >"$t/src/app/names$i.cpp"
  wants+=("app/names$i.cpp:1 includes pick/names.h")
done
# A file that is a macro cannot be resolved: refused.
printf '#define NAMES "../pick/names.h"\n#include NAMES\nnamespace v { int Named() { return pk::kNames; } }\n' \
  >"$t/src/app/named.cpp"
wants+=("app/named.cpp:2: an include whose file the check cannot read (NAMES)")
"$cxx" -std=c++20 -I "$t/src" -fsyntax-only "$t/src/app"/name*.cpp || fail "the compiler refuses a spelling"
# Headers are read as the sources are.
printf '#pragma once\n#include "../pick/names.h"\n' >"$t/src/app/names.h"
wants+=("app/names.h:2 includes pick/names.h")
# A file directly in the source folder belongs to no layer.
printf '#pragma once\n' >"$t/src/loose.h"
wants+=("loose.h lies directly in the source folder")
# Two feature modules include each other, with "../".
printf '#include "../pick/names.h"\nnamespace v { int Listed() { return pk::kNames; } }\n' >"$t/src/files/listed.cpp"
wants+=("the feature modules use each other in a cycle"
        "files uses pick: files/listed.cpp:1 includes pick/names.h (\"../pick/names.h\")")
expect "includes" "$t" 1 "${wants[@]}"
rm "$t/src/app"/name*.cpp "$t/src/app/names.h" "$t/src/loose.h" "$t/src/files/listed.cpp"

# A symbolic link in a layer's folder to a file of a layer above, included by its name there
# (the compiler reads through it), and a link to a feature module's folder: both refused, and
# so is each include that reaches a file through them.
t="$work/unity"
ln -s ../pick/names.h "$t/src/app/pick_names.h"
ln -s ../pick "$t/src/app/pk"
printf '#include "app/pick_names.h"\n#include "pk/names.h"\nnamespace v { int Linked() { return pk::kNames; } }\n' \
  >"$t/src/app/linked.cpp"
"$cxx" -std=c++20 -I "$t/src" -fsyntax-only "$t/src/app/linked.cpp" || fail "the compiler refuses the links"
expect "links" "$t" 1 "app/pick_names.h is a symbolic link (to ../pick/names.h)" "app/pk is a symbolic link (to ../pick)" \
  "app/linked.cpp:1: an include that reaches pick/names.h through a symbolic link (\"app/pick_names.h\")" \
  "app/linked.cpp:2: an include that reaches pick/names.h through a symbolic link (\"pk/names.h\")"
rm "$t/src/app/pick_names.h" "$t/src/app/pk" "$t/src/app/linked.cpp"

# Includes whose path leaves the source folder are refused, whatever they reach: through a
# link at the tree's root to a feature module (inc -> src/pick, included from the services'
# app/zoom.cpp), out of the source folder and back into it, and by a path from the root. No
# link lies under the source folder here, so only the includes can tell.
t="$work/unity"
ln -s src/pick "$t/inc"
plant "$t" app/zoom.cpp <<'EOF'
#include "app/zoom.h"
#include "../../inc/names.h"
namespace v { int Zoom() { return pk::kNames; } }
EOF
escapes=(
  '#include "../../src/pick/names.h"'
  '#include <../src/pick/names.h>'
  '#include "../app/../../src/pick/names.h"'
  "#include \"$t/src/pick/names.h\""
  "#include <$t/inc/names.h>"
)
wants=("app/zoom.cpp:2: an include whose path leaves the source folder (\"../../inc/names.h\")")
for i in "${!escapes[@]}"; do
  printf '%s\nnamespace v { int Out%d() { return pk::kNames; } }\n' "${escapes[i]}" "$i" >"$t/src/app/out$i.cpp"
  case ${escapes[i]} in
    *[\"\<]/*) wants+=("app/out$i.cpp:1: an include by a path from the root (${escapes[i]#\#include })") ;;
    *) wants+=("app/out$i.cpp:1: an include whose path leaves the source folder (${escapes[i]#\#include })") ;;
  esac
done
{ compile "$t" unity app && archive "$t"; } || fail "the compiler refuses an include that leaves the source folder"
expect "includes that leave the source folder" "$t" 1 "${wants[@]}"
rm "$t/inc" "$t/src/app"/out*.cpp
restore "$t" app/zoom.cpp

# A library or a module object left from an earlier build (older than one of its sources) is
# not read: the check stops. Here an upward call written into the core, not yet built.
t="$work/unity"
plant "$t" core/geometry.cpp <<'EOF'
#include "core/geometry.h"
namespace v {
int Zoom();
int Core() { return Zoom(); }
}
EOF
touch -d "@$(($(stat -c %Y "$t/build/lib/core.a") + 1))" "$t/src/core/geometry.cpp"
expect "a library older than a source" "$t" 2 "core.a is older than core/geometry.cpp, which it is built from" \
  "left from an earlier build"
restore "$t" core/geometry.cpp
for mode in unity file; do
  t="$work/$mode"
  obj=$(grep -m1 -E '/(unity_pick_cxx\.cxx|snaps\.cpp)\.o$' "$t/build/objects.txt")
  touch -d "@$(($(stat -c %Y "$t/src/pick/snaps.cpp") - 1))" "$obj"
  expect "a module object older than a source ($mode)" "$t" 2 "${obj##*/} is older than pick/snaps.cpp"
  touch "$obj"
  expect "the object built again ($mode)" "$t" 0 "no upward call or include"
done

# Objects the check cannot place stop it, rather than let it pass with calls unseen.
t="$work/file"
objects=$(grep /src/files/ "$t/build/objects.txt" | tr '\n' ';') \
  expect "a feature module without objects" "$t" 2 "no object of the feature module pick"
cp "$t/build/lib/core.a" "$t/build/somewhere.o"
objects="$(tr '\n' ';' <"$t/build/objects.txt")$t/build/somewhere.o" \
  expect "an object of no module" "$t" 2 "the module of $t/build/somewhere.o is not in its name"

[ $status = 0 ] && echo "check_layers_test: every planted fault found"
exit $status
