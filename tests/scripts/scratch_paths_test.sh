#!/usr/bin/env bash
# The scratch-name check (tests/scripts/scratch_paths.py) on a small tree of its own: the tree
# with only the fresh-folder forms the project uses (and comments that speak of /tmp) passes;
# each fixed name in the temporary folder planted into it alone fails the check, which names
# the file and the line.
# Usage: scratch_paths_test.sh path/to/scratch_paths.py
set -uo pipefail
check=${1:?usage: scratch_paths_test.sh CHECK_SCRIPT}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() {
  echo "FAILED: $1" >&2
  status=1
}
put() { mkdir -p "$(dirname "$work/$1")"; cat >"$work/$1"; }

# ---- The clean tree: every legitimate form, and the temporary folder named in comments.
put tests/support/scratch.h <<'EOF'
#pragma once
#include <stdlib.h>
#include <filesystem>
// Made fresh under the temporary folder (TMPDIR, else /tmp) by mkdtemp.
inline std::string Scratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vantrel-XXXXXX").string();
    return ::mkdtemp(pattern.data());
}
EOF
put tests/core/clean_test.cpp <<'EOF'
#include <QTemporaryDir>
#include "support/scratch.h"
// A shared folder such as /tmp is sticky; "/tmp/x" in a comment is not a name.
/* Nor here: std::filesystem::temp_directory_path() / "x", P_tmpdir, getenv("TMPDIR").
   QStandardPaths::TempLocation */
void Clean() {
    vantrel::test::ScratchFolder scratch("clean");
    QTemporaryDir dir;
    std::string tmpl = "x-XXXXXX";
    char own[] = "/tmp/vantrel-own-XXXXXX";
    ::mkdtemp(own);
    ::mkdtemp((std::filesystem::temp_directory_path() / "vantrel-XXXXXX").string().data());
    ::mkstemp((std::string(P_tmpdir) + "/vantrel-XXXXXX").data());
    std::string printed = "/home/ann/tmp/sheet.pdf", local = "build/tmp", url = "http://host/tmp";
    std::string tmpdir = scratch.In("tmp"), digits = std::to_string(1'000'000);
    char quote = '"';
}
EOF
put tests/files/run.sh <<'EOF'
#!/usr/bin/env bash
# The files go to a fresh folder under $TMPDIR (else /tmp): never a fixed name.
work=$(mktemp -d)
logs=$(mktemp -d "${TMPDIR:-/tmp}/vantrel-logs-XXXXXX")
list="$(mktemp -p "${TMPDIR:-/tmp}" list-XXXXXX)"
one=$(mktemp --tmpdir=/tmp one-XXXXXX)
echo "${#work} $# words" >"$work/out" # "$logs/tmp" and /tmp in a comment
cp "$work/out" "$logs/tmp" "${work}/tmp"
EOF
put .ci/run <<'EOF'
#!/usr/bin/env bash
set -euo pipefail
build=$(mktemp -d)
bash scripts/build.sh "$build/tmp"
EOF
put tests/data/make_fixtures.py <<'EOF'
#!/usr/bin/env python3
"""Writes the fixtures into a fresh folder (tempfile.mkdtemp), never one in /tmp."""
import os
import tempfile
# Not tempfile.gettempdir() / "/tmp/x": a comment.
with tempfile.TemporaryDirectory() as tmpdir:
    path = os.path.join(tmpdir, "tmp")
folder = tempfile.mkdtemp(prefix="vantrel-", dir="/tmp")
kind = "'#' is not a comment"; other = '/home/ann/tmp'
EOF
put CMakeLists.txt <<'EOF'
# Tests run in the build's folder, never /tmp.
add_test(NAME clean COMMAND clean WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/tmp)
EOF

out=$(python3 "$check" "$work" 2>&1)
rc=$?
if [ "$rc" != 0 ]; then
  fail "the clean tree: status $rc, not 0; the output:"
  printf '%s\n' "$out" | sed 's/^/    /' >&2
fi

# ---- Each fixed name planted into the tree, each in a file of its own (a new file, numbered)
# or added to the end of one of the clean tree's: file | the text ('\n' between lines) | its
# line that the check must name. One run must name these lines and no other.
cases=(
  'tests/core/a_test.cpp|std::ofstream out("/tmp/vantrel-out.dxf");|1'
  'tests/core/a_test.cpp|#include <string>\nstd::string arg = "--out=/var/tmp/x.dxf";|2'
  'tests/core/a_test.cpp|auto r = R"(/tmp/x)";|1'
  'tests/core/a_test.cpp|auto p = std::filesystem::temp_directory_path() / "x.dxf";|1'
  'tests/qt/a_test.cpp|QString p = QStandardPaths::writableLocation(QStandardPaths::TempLocation) + "/x";|1'
  'tests/qt/a_test.cpp|QString p = QDir::tempPath() + "/x";|1'
  'tests/qt/a_test.cpp|QDir d = QDir::temp();|1'
  'bench/a_bench.cpp|std::string p = std::string(P_tmpdir) + "/x";|1'
  'fuzz/a_fuzz.cpp|const char* t = std::getenv("TMPDIR");|1'
  'tests/core/a_test.cpp|char name[L_tmpnam]; std::tmpnam(name);|1'
  'tests/core/a_test.cpp|char name[] = "x-XXXXXX"; ::mktemp(name);|1'
  'tests/core/a_test.cpp|::mkdtemp(own); std::ofstream out("/tmp/x.dxf");|1'
  'tests/a.sh|work=$(mktemp -d); cp a.dxf /tmp/vantrel-a.dxf|1'
  'tests/a.sh|echo x >"$TMPDIR/vantrel-a"|1'
  'tests/a.sh|echo x >"${TMP:-/var/tmp}/a"|1'
  'tests/a.sh|work=$(mktemp -u)|1'
  'scripts/a.sh|cd /tmp|1'
  '.ci/run|#!/usr/bin/env bash\nbash scripts/build.sh /tmp/build|2'
  'tests/data/a.py|open("/tmp/x.dxf", "w")|1'
  'tests/data/a.py|import tempfile\npath = tempfile.gettempdir() + "/x"|2'
  'tests/data/a.py|p = tempfile.mktemp()|1'
  'tests/data/a.py|d = os.environ["TMPDIR"]|1'
  'tests/CMakeLists.txt|add_test(NAME t COMMAND t\n         WORKING_DIRECTORY /tmp/vantrel)|2'
  'CMakeLists.txt|set(out $ENV{TMPDIR}/vantrel)|1'
  'fuzz/CMakeLists.txt|file(MAKE_DIRECTORY "/tmp/vantrel-corpus")|1'
)
for i in "${!cases[@]}"; do
  IFS='|' read -r file text line <<<"${cases[i]}"
  if [ -e "$work/$file" ]; then
    line=$(( line + $(wc -l <"$work/$file") ))
  else
    case $file in
      */CMakeLists.txt) file="${file%/*}/$i/CMakeLists.txt" ;;  # fuzz/CMakeLists.txt: fuzz/24/CMakeLists.txt
      *) file=$(sed -E "s|^(.*/)?([^/.]+)|\\1\\2$i|" <<<"$file") ;;  # tests/core/a_test.cpp: tests/core/a_test3.cpp
    esac
    mkdir -p "$(dirname "$work/$file")"
  fi
  printf '%b\n' "$text" >>"$work/$file"
  echo "$file:$line"
done | sort >"$work/wanted"
out=$(python3 "$check" "$work" 2>&1)
rc=$?
sed -nE 's/^  ([^ ]+:[0-9]+): .*/\1/p' <<<"$out" | sort >"$work/named"
if [ "$rc" != 1 ] || ! cmp -s "$work/wanted" "$work/named"; then
  fail "the planted names: status $rc (1 wanted); wanted but not named, and named but not planted:"
  comm -3 "$work/wanted" "$work/named" | sed 's/^/    /' >&2
  printf '%s\n' "$out" | sed 's/^/    /' >&2
fi

# A usage error is not a pass.
python3 "$check" "$work/none" >/dev/null 2>&1
[ $? = 2 ] || fail "a missing folder: not status 2"

[ $status = 0 ] && echo "scratch_paths_test: the clean tree passes and every planted name is found"
exit $status
