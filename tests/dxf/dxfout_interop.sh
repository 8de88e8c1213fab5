#!/usr/bin/env bash
# Exports the sample drawings with Save DXF's writer, and opens the DXF files of the import
# tests (written by another program) and saves each again, and has two other programs read
# them: ezdxf must load each with no audit error and no repair (every text names a text style
# the STYLE table defines), and LibreCAD must print each sample to a PDF with drawing in it.
# Usage: dxfout_interop.sh <dxfout_samples program>
# The files are written into a fresh folder of this run's own, removed when it ends.
set -euo pipefail
samples=$1
fixtures=$(cd "$(dirname "$0")/../data/dxfin" && pwd)
out=$(mktemp -d "${TMPDIR:-/tmp}/vantrel-dxf-interop-XXXXXX")
trap 'rm -rf "$out"' EXIT
mkdir "$out/again"
"$samples" "$out"
"$samples" "$out/again" "$fixtures"

# Debian's own Python carries python3-ezdxf, whatever python3 comes first on the PATH.
/usr/bin/python3 - "$out" <<'PY'
import os, sys
import ezdxf
from ezdxf.audit import AuditError
from ezdxf.lldxf.encoding import decode_dxf_unicode
from ezdxf.lldxf.validator import is_valid_layer_name

folder = sys.argv[1]
# Entities expected in each model space: the file's own ENTITIES section.
expected = {
    "kinds.dxf": 19,
    "hatches.dxf": 5,
    "dims_plain.dxf": 124,
    "dims_blocks.dxf": 71,
    "layers1000.dxf": 1000,
}
failed = 0
for name, count in expected.items():
    doc = ezdxf.readfile(os.path.join(folder, name))
    auditor = doc.audit()
    problems = [f"error {e.code}: {e.message}" for e in auditor.errors]
    problems += [f"repair {f.code}: {f.message}" for f in auditor.fixes]
    msp = doc.modelspace()
    for text in msp.query("TEXT"):
        if text.dxf.style not in doc.styles:
            problems.append(f"text style {text.dxf.style} not defined")
    if len(msp) != count:
        problems.append(f"{len(msp)} entities in model space, {count} expected")
    for insert in msp.query("INSERT"):
        block = doc.blocks.get(insert.dxf.name)
        if block is None or len(block) == 0:
            problems.append(f"INSERT of missing or empty block {insert.dxf.name}")
    if name == "kinds.dxf":
        texts = [t.dxf.text for t in msp.query("TEXT")]
        if "Gr\u00f6\u00dfe \u20ac5 \u00bd caf\u00e9" not in texts:
            problems.append(f"Windows-1252 text not read back: {texts}")
    if name == "layers1000.dxf" and len([l for l in doc.layers if l.dxf.name != "Defpoints"]) < 1000:
        problems.append(f"only {len(doc.layers)} layers")
    status = "ok" if not problems else "FAILED"
    print(f"ezdxf {name}: {status} ({len(msp)} entities)")
    for p in problems:
        print("   ", p)
    failed += bool(problems)

# The files of other programs, opened and saved again: sound files with drawing in them.
again = os.path.join(folder, "again")
names = sorted(n for n in os.listdir(again) if n.endswith(".dxf"))
if not names:
    print("no file was saved again")
    failed += 1
# ezdxf does not read the "\U+XXXX" escapes of a name, which a file in Windows-1252 writes for
# a character the code page lacks (a Cyrillic layer name): a name is sound when it is once
# they are read.
def sound_name(e):
    if e.code != AuditError.INVALID_LAYER_NAME:
        return False
    return isinstance(e.data, str) and is_valid_layer_name(decode_dxf_unicode(e.data))

# The files of other programs in their own code pages come back with their words.
codepage_words = {
    "again_codepage_1251": ("\u0421\u043b\u043e\u0439-\u0442\u0435\u043a\u0441\u0442",
                            "\u0421\u043b\u043e\u0439-\u0442\u0435\u043a\u0441\u0442 \u0416 \u21165 caf\u00e9"),
    "again_codepage_1253": ("\u03a3\u03c4\u03c1\u03ce\u03bc\u03b1",
                            "\u039a\u03b5\u03af\u03bc\u03b5\u03bd\u03bf \u03a9 caf\u00e9"),
    "again_codepage_932": ("\u30ec\u30a4\u30e4\u30fc", "\u6587\u5b57\u5217 \u30bd \u8868\u00e9"),
}
for name in names:
    doc = ezdxf.readfile(os.path.join(again, name))
    auditor = doc.audit()
    problems = [f"error {e.code}: {e.message}" for e in auditor.errors if not sound_name(e)]
    problems += [f"repair {f.code}: {f.message}" for f in auditor.fixes]
    msp = doc.modelspace()
    if len(msp) == 0:
        problems.append("nothing in model space")
    # The file names the code page it is written in, and its escapes read as the characters
    # the file of the other program held.
    if doc.header.get("$DWGCODEPAGE") != "ANSI_1252":
        problems.append(f"code page {doc.header.get('$DWGCODEPAGE')}")
    if name.startswith("again_unicode_r12"):
        texts = [decode_dxf_unicode(t.dxf.text) for t in msp.query("TEXT")]
        if "\u0424\u043e\u0440\u043c\u0430\u0442 \u04101 \u0413\u041e\u0421\u0422 2.301" not in texts:
            problems.append(f"escaped texts not read back: {texts}")
    for start, (layer, text) in codepage_words.items():
        if name.startswith(start):
            layers = [decode_dxf_unicode(l.dxf.name) for l in doc.layers]
            texts = [decode_dxf_unicode(t.dxf.text) for t in msp.query("TEXT")]
            if layer not in layers or text not in texts:
                problems.append(f"code page words not read back: {layers} {texts}")
    status = "ok" if not problems else "FAILED"
    print(f"ezdxf again/{name}: {status} ({len(msp)} entities)")
    for p in problems:
        print("   ", p)
    failed += bool(problems)
sys.exit(1 if failed else 0)
PY

# LibreCAD prints each file to a PDF; the PDF must hold drawn paths.
for dxf in "$out"/*.dxf; do
    pdf=${dxf%.dxf}.pdf
    if ! QT_QPA_PLATFORM=offscreen timeout 120 librecad dxf2pdf -a -o "$pdf" "$dxf" >"${dxf%.dxf}.log" 2>&1; then
        echo "librecad could not convert $(basename "$dxf"):"
        cat "${dxf%.dxf}.log"
        exit 1
    fi
    /usr/bin/python3 - "$pdf" <<'PY'
import re, sys, zlib
data = open(sys.argv[1], "rb").read()
ops = 0
for m in re.finditer(rb"stream\r?\n(.*?)\r?\nendstream", data, re.S):
    raw = m.group(1)
    try:
        raw = zlib.decompress(raw)
    except zlib.error:
        pass
    ops += len(re.findall(rb"\s[lc]\s", raw))
print(f"librecad {sys.argv[1].rsplit('/', 1)[-1]}: {ops} path segments")
sys.exit(0 if ops >= 20 else 1)
PY
done
