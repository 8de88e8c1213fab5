#!/usr/bin/env bash
# Checks the program's layers (core and platform, the services, the feature modules, the
# wiring, the Qt front end: each uses only the layers below it) in three ways:
#  1. at link time: no layer's library needs a symbol that only a layer above it defines
#     (a procedure declared below and defined above is an upward call the includes do not
#     show; static libraries linked in order would let it pass unseen);
#  2. in the includes: no file under SRC_DIR includes a file of a layer above it. Each include
#     is resolved to the file the compiler reads, whatever its spelling: "name" beside the
#     including file first, then under SRC_DIR (the build's include path); <name> under
#     SRC_DIR. So "../pick/names.h", "./x.h" and <pick/names.h> count as what they reach, and
#     the file reached is then resolved to its real path. Refused, as the layers of what they
#     reach cannot be told from their names: an include whose path leaves SRC_DIR on its way,
#     even to come back ("../../inc/names.h" through a link beside SRC_DIR,
#     "../../src/pick/names.h"); one by a path from the root; one whose file is really
#     another (reached through a symbolic link); one whose file is a macro, which cannot be
#     resolved without the build's definitions. So is a file directly in SRC_DIR, which
#     belongs to no layer;
#  3. the feature modules use each other in no cycle, counting their includes and their
#     calls alike: a call is a symbol that one module's objects need and another module's
#     objects define (a procedure declared where it is called, without its module's header,
#     shows only there).
# A symbolic link under SRC_DIR is refused: the compiler reads through it a file of another
# folder, maybe of a layer above, under a name of this one.
# Usage: check-layers.sh SRC_DIR MODULE_OBJECTS LIB SOURCES [LIB SOURCES]...
#   MODULE_OBJECTS: the feature library's object files, separated by ";" (CMake's
#     $<TARGET_OBJECTS:...>): one per module folder in a unity build (unity_<module>_cxx.cxx.o),
#     else one per source (.../src/<module>/<file>.o).
#   LIB SOURCES: the layers' static libraries, bottom up (the last may be the front end's),
#     each followed by the files it is built from, separated by ";" (CMake's
#     $<TARGET_PROPERTY:...,SOURCES>). A library or a module object older than one of its
#     sources (.cpp) is left from an earlier build and no longer says what the sources call:
#     the check does not read it, and stops.
# Exit status: 0 when the layers hold, 1 on a fault, 2 when the check cannot run (nothing to
# read, or a library or object left from an earlier build: build first). Run by the test
# `layers`; tests/scripts/check_layers_test.sh (the test `layers_checker`) plants faults in a
# small tree of its own and expects this script to find each of them.
set -euo pipefail
usage() { echo "usage: check-layers.sh SRC_DIR MODULE_OBJECTS LIB SOURCES [LIB SOURCES]..." >&2; exit 2; }
[ $# -ge 4 ] && [ $(($# % 2)) = 0 ] || usage
[ -d "$1" ] || { echo "check-layers: no source folder $1" >&2; exit 2; }
src=$(cd "$1" && pwd -P)
IFS=';' read -r -a module_objects <<<"$2"
shift 2
for tool in nm tsort c++filt realpath; do
  command -v "$tool" >/dev/null || { echo "check-layers: $tool (binutils, coreutils) is needed" >&2; exit 2; }
done
status=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# ---- 0. What is read was built from the sources as they are: the compiled sources of each
# library (as the file system names them) go into $work/sources; a library older than one of
# them stops the check.
# Stops the check when $1 (a library or object) is older than one of the files that follow.
built_since() {
  local built=$1 f
  shift
  for f in "$@"; do
    [ "$f" -nt "$built" ] || continue
    echo "check-layers: $built is older than ${f#"$src"/}, which it is built from: it is left from an earlier build; build first" >&2
    exit 2
  done
}
libraries=()
: >"$work/sources"
while [ $# -gt 0 ]; do
  [ -f "$1" ] || { echo "check-layers: no library $1" >&2; exit 2; }
  IFS=';' read -r -a listed <<<"$2"
  compiled=()
  for f in "${listed[@]}"; do
    case $f in *.cpp | *.cc | *.cxx) compiled+=("$f") ;; esac
  done
  if [ ${#compiled[@]} -gt 0 ]; then
    realpath -e -- "${compiled[@]}" >"$work/compiled" 2>"$work/realpath-errors" ||
      { echo "check-layers: a source of $1 is missing:" >&2; cat "$work/realpath-errors" >&2; exit 2; }
    mapfile -t compiled <"$work/compiled"
    built_since "$1" "${compiled[@]}"
    cat "$work/compiled" >>"$work/sources"
  fi
  libraries+=("$1")
  shift 2
done
set -- "${libraries[@]}"

# The layer of each module folder, bottom up; every folder not named here is a feature
# module (layer 2).
layers="core:0 platform:0 app:1 wiring:3 qt:4"
layer_of() {  # into $layer
  local entry
  layer=2
  for entry in $layers; do
    [ "${entry%:*}" = "$1" ] && layer=${entry#*:}
  done
  return 0
}
layer_awk='
  function layer(m,   n, e, i, kv) {
    n = split(layers, e, " ")
    for (i = 1; i <= n; ++i) { split(e[i], kv, ":"); if (kv[1] == m) return kv[2] + 0 }
    return 2
  }'

# ---- 1. Link time: the symbols each library needs and defines (mangled, so that every name
# is one word), with the library's place in the order.
printf '%s\n' "$@" >"$work/libraries"
nm -A "$@" >"$work/nm-libraries" 2>"$work/nm-errors" ||
  { echo "check-layers: nm cannot read the libraries:" >&2; cat "$work/nm-errors" >&2; exit 2; }
awk '
  NR == FNR { place[$0] = FNR - 1; name = $0; sub(/.*\//, "", name); short[$0] = name; next }
  NF >= 2 {
    type = $(NF - 1); sym = $NF; split($1, part, ":"); lib = part[1]; member = part[2]
    if (!(lib in place)) next
    if (type == "U") print place[lib], "U", short[lib], member, sym
    else if (type != "w" && type != "v") print place[lib], "D", short[lib], member, sym
  }' "$work/libraries" "$work/nm-libraries" >"$work/symbols"
upward=$(awk '
  $2 == "D" { if (!($5 in lowest) || $1 < lowest[$5]) lowest[$5] = $1; where[$5 " " $1] = $3; next }
  { need[NR] = $0 }
  END {
    for (k in need) {
      split(need[k], f, " ")
      if ((f[5] in lowest) && lowest[f[5]] > f[1])
        print f[3] "(" f[4] ") calls up into " where[f[5] " " lowest[f[5]]] ": " f[5]
    }
  }' "$work/symbols" | sort -u)
if [ -n "$upward" ]; then
  echo "check-layers: a layer calls a layer above it at link time:"
  echo "$upward" | c++filt
  status=1
fi

# ---- 2. Includes. Every file under SRC_DIR is read, whatever its name: any of them can be
# included. A directive is what the compiler takes for one: "#" (or "%:") and "include",
# "include_next" or "import", blanks and comments between, continued over lines ending in "\".
# Lines inside block comments and disabled #if blocks are read as well: an include there
# that the layers forbid fails too, which errs on the safe side.
find "$src" -type f | LC_ALL=C sort >"$work/files"
find "$src" -type l | LC_ALL=C sort >"$work/links"
while read -r f; do
  echo "check-layers: ${f#"$src"/} is a symbolic link (to $(readlink "$f")): the check reads each file where it lies, and the layer of what the link reaches is not that of its folder; put the file itself there"
  status=1
done <"$work/links"
awk -v src="$src" '
  # The path, from SRC_DIR, that `name` spells from the folder `base` (from SRC_DIR, "" for
  # SRC_DIR itself), or "!" when the path leaves SRC_DIR on its way.
  function walk(base, name,   n, part, out, k, j, s) {
    k = 0
    if (base != "") { n = split(base, part, "/"); for (j = 1; j <= n; ++j) out[++k] = part[j] }
    n = split(name, part, "/")
    for (j = 1; j <= n; ++j) {
      if (part[j] == "" || part[j] == ".") continue
      if (part[j] == "..") { if (k == 0) return "!"; --k; continue }
      out[++k] = part[j]
    }
    s = ""
    for (j = 1; j <= k; ++j) s = s (j > 1 ? "/" : "") out[j]
    return s
  }
  function inside(p) { return substr(p, 1, length(src) + 1) == src "/" ? substr(p, length(src) + 2) : "" }
  # The includes of one file: each with the paths the compiler tries, in its order.
  function scan(file,   text, row, first, held, c, rest, e, from, where, opening, closing, name, dir) {
    row = 0; held = ""
    while ((getline text <file) > 0) {
      ++row
      if (held == "") first = row
      text = held text
      if (text ~ /\\$/) { held = substr(text, 1, length(text) - 1); continue }
      held = ""
      # Comments within the line go, so that "/* */" between the parts of a directive does
      # not hide it.
      while ((c = index(text, "/*")) > 0) {
        rest = substr(text, c + 2); e = index(rest, "*/")
        if (e == 0) { text = substr(text, 1, c - 1); break }
        text = substr(text, 1, c - 1) " " substr(rest, e + 2)
      }
      if (text !~ /^[ \t]*(#|%:)[ \t]*(include|include_next|import)([^A-Za-z0-9_]|$)/) continue
      sub(/^[ \t]*(#|%:)[ \t]*(include_next|include|import)[ \t]*/, "", text)
      from = inside(file)
      where = from ":" first
      opening = substr(text, 1, 1)
      closing = opening == "\"" ? "\"" : opening == "<" ? ">" : ""
      if (closing == "" || (e = index(substr(text, 2), closing)) == 0) {
        print "bad\t" where "\t" text
        continue
      }
      name = substr(text, 2, e - 1)
      if (substr(name, 1, 1) == "/") {
        print "absolute\t" where "\t" opening name closing
        continue
      }
      dir = from; sub(/\/?[^\/]*$/, "", dir)
      print "try\t" where "\t" opening name closing "\t" (opening == "\"" ? walk(dir, name) "\t" : "") walk("", name)
    }
    close(file)
  }
  { scan($0) }' "$work/files" >"$work/tries"

# The file each include reaches: the first path tried that is a file (through links, as the
# compiler opens it), or the first that leaves SRC_DIR, which is refused whether it is there
# or not. An include that reaches no file under SRC_DIR is a system header's.
: >"$work/includes"
reached=()
while IFS=$'\t' read -r kind where spelled tries; do
  case $kind in
    bad) printf 'bad\t%s\t%s\n' "$where" "$spelled" >>"$work/includes"; continue ;;
    absolute) printf 'absolute\t%s\t%s\n' "$where" "$spelled" >>"$work/includes"; continue ;;
  esac
  IFS=$'\t' read -r -a paths <<<"$tries"
  for path in "${paths[@]}"; do
    if [ "$path" = '!' ]; then
      printf 'leaves\t%s\t%s\n' "$where" "$spelled" >>"$work/includes"
      break
    fi
    if [ -n "$path" ] && [ -f "$src/$path" ]; then
      printf 'inc\t%s\t%s\t%s\n' "$where" "$path" "$spelled" >>"$work/includes"
      reached+=("$src/$path")
      break
    fi
  done
done <"$work/tries"
# Each file reached, at its real path: one that is another file than its path names was
# reached through a symbolic link.
if [ ${#reached[@]} -gt 0 ]; then
  realpath -e -- "${reached[@]}" >"$work/real" 2>"$work/realpath-errors" ||
    { echo "check-layers: an included file cannot be resolved:" >&2; cat "$work/realpath-errors" >&2; exit 2; }
  awk -F '\t' -v src="$src" '
    NR == FNR { real[FNR] = $0; next }
    $1 != "inc" { print; next }
    {
      r = real[++k]
      if (r == src "/" $3) print
      else print "linked\t" $2 "\t" $4 "\t" (substr(r, 1, length(src) + 1) == src "/" ? substr(r, length(src) + 2) : r)
    }' "$work/real" "$work/includes" >"$work/includes.real"
  mv "$work/includes.real" "$work/includes"
fi

if grep -q '^bad' "$work/includes"; then
  grep '^bad' "$work/includes" | while IFS=$'\t' read -r _ where text; do
    echo "check-layers: $where: an include whose file the check cannot read ($text); write the file's name in quotes"
  done
  status=1
fi
while IFS=$'\t' read -r kind where spelled real; do
  case $kind in
    leaves) echo "check-layers: $where: an include whose path leaves the source folder ($spelled); include a file of the program by its path from the source folder" ;;
    absolute) echo "check-layers: $where: an include by a path from the root ($spelled); include a file of the program by its path from the source folder" ;;
    linked) echo "check-layers: $where: an include that reaches ${real} through a symbolic link ($spelled)" ;;
    *) continue ;;
  esac
  status=1
done <"$work/includes"
while read -r f; do
  case ${f#"$src"/} in
    */*) ;;
    *) echo "check-layers: ${f#"$src"/} lies directly in the source folder, in no layer's folder"; status=1 ;;
  esac
done <"$work/files"

folders=$(cd "$src" && find . -mindepth 1 -maxdepth 1 -type d | sed 's|^\./||' | tr '\n' ' ')
awk -F '\t' -v folders="$folders" -v layers="$layers" "$layer_awk"'
  BEGIN { n = split(folders, f, " "); for (i = 1; i <= n; ++i) folder[f[i]] = 1 }
  $1 != "inc" { next }
  {
    where = $2; to = $3; spelled = $4
    split(where, w, "/"); split(to, t, "/"); a = w[1]; b = t[1]
    if (!(a in folder) || !(b in folder) || a == b) next
    # core/vary.h joins every module state record (<module>/state.h, plain data) into the
    # program state object: those includes are the one exception.
    file = where; sub(/:[0-9]+$/, "", file)
    if (file == "core/vary.h" && to == b "/state.h") next
    if (layer(b) > layer(a)) { print "up " where " includes " to " (" spelled "), a layer above it"; next }
    if (layer(a) == 2 && layer(b) == 2) print "edge " a " " b " " where " includes " to " (" spelled ")"
  }' "$work/includes" >"$work/edges"
if grep -q '^up ' "$work/edges"; then
  grep '^up ' "$work/edges" | sed 's/^up /check-layers: /'
  status=1
fi

# ---- 3. Calls among the feature modules: each object's module, from its name.
: >"$work/objects"
declare -A seen=()
for obj in "${module_objects[@]}"; do
  [ -n "$obj" ] || continue
  [ -f "$obj" ] || { echo "check-layers: no object $obj" >&2; exit 2; }
  if [[ ${obj##*/} =~ ^unity_(.+)_cxx\.cxx\.o(bj)?$ ]]; then
    module=${BASH_REMATCH[1]}
  elif [[ $obj == */src/*/* ]]; then
    rest=${obj##*/src/}
    module=${rest%%/*}
  else
    echo "check-layers: the module of $obj is not in its name (unity_<module>_cxx.cxx.o or .../src/<module>/...)" >&2
    exit 2
  fi
  layer_of "$module"
  [ -d "$src/$module" ] && [ "$layer" = 2 ] ||
    { echo "check-layers: $obj belongs to $module, which is no feature module of $src" >&2; exit 2; }
  # Its sources: its module's (unity), or the one it is named after.
  if [[ ${obj##*/} == unity_* ]]; then
    mapfile -t compiled < <(grep -F "$src/$module/" "$work/sources" || true)
  else
    compiled=("$src/${rest%.o}")
    [ -f "${compiled[0]}" ] || compiled=()
  fi
  built_since "$obj" ${compiled[@]+"${compiled[@]}"}
  printf '%s\t%s\n' "$obj" "$module" >>"$work/objects"
  seen[$module]=1
done
# Every feature module with a source has its objects here, or the check would miss its calls.
shopt -s globstar nullglob
for dir in "$src"/*/; do
  module=${dir%/}
  module=${module##*/}
  layer_of "$module"
  [ "$layer" = 2 ] || continue
  sources=("$dir"**/*.cpp)
  [ ${#sources[@]} = 0 ] || [ -n "${seen[$module]:-}" ] ||
    { echo "check-layers: no object of the feature module $module among MODULE_OBJECTS" >&2; exit 2; }
done
cut -f1 "$work/objects" | tr '\n' '\0' | xargs -0 nm -A >"$work/nm-objects" 2>"$work/nm-errors" ||
  { echo "check-layers: nm cannot read the objects:" >&2; cat "$work/nm-errors" >&2; exit 2; }
awk -F '\t' '
  NR == FNR { module[$1] = $2; next }
  {
    n = split($0, f, " "); type = f[n - 1]; sym = f[n]
    obj = $0; sub(/:[^:]*$/, "", obj)
    # The object as the reader knows it: unity_<module>_cxx.cxx.o, or <module>/<file>.o.
    m = module[obj]; base = obj; sub(/.*\//, "", base)
    if (base !~ /^unity_/) { base = obj; sub(/.*\/src\//, "", base) }
    if (type == "U") need[m " " base " " sym] = 1
    else if (type ~ /^[TDBRGSCi]$/ && !(sym in home)) home[sym] = m
  }
  END {
    for (k in need) {
      split(k, f, " ")
      if ((f[3] in home) && home[f[3]] != f[1]) print "edge " f[1] " " home[f[3]] " " f[2] " calls " f[3]
    }
  }' "$work/objects" "$work/nm-objects" | c++filt | sort -u >>"$work/edges"

# A cycle among the feature modules, includes and calls together.
grep '^edge ' "$work/edges" | cut -d' ' -f2,3 | sort -u >"$work/pairs" || true
if ! tsort "$work/pairs" >/dev/null 2>"$work/loop" || [ -s "$work/loop" ]; then
  echo "check-layers: the feature modules use each other in a cycle:"
  loop=$(sed -n 's/^tsort: \([^ :]*\)$/\1/p' "$work/loop" | sort -u | tr '\n' ' ')
  awk -v loop="$loop" '
    BEGIN { n = split(loop, m, " "); for (i = 1; i <= n; ++i) in_loop[m[i]] = 1 }
    $1 == "edge" && ($2 in in_loop) && ($3 in in_loop) && !(($2 " " $3) in shown) {
      shown[$2 " " $3] = 1
      line = $0; sub(/^edge [^ ]+ [^ ]+ /, "", line)
      print "  " $2 " uses " $3 ": " line
    }' "$work/edges"
  status=1
fi

[ $status = 0 ] && echo "check-layers: $# libraries, no upward call or include; the feature modules use each other in no cycle"
exit $status
