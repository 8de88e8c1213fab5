#!/usr/bin/env python3
"""Every test's and benchmark's scratch is a fresh folder of its own run (ScratchFolder in
tests/support/scratch.h, QTemporaryDir, mkdtemp, mktemp -d in a script, tempfile.mkdtemp or
TemporaryDirectory in Python), so that two runs of the suite on one machine never share a file
or delete each other's. Fails on a name taken from the system's temporary folder anywhere else
in the tests, the benchmarks, the fuzz targets, the scripts, CI and the CMake files, naming
each place:
  C++      a literal path under /tmp or /var/tmp, std::filesystem::temp_directory_path,
           QDir::tempPath / QDir::temp, QStandardPaths::TempLocation, P_tmpdir, tmpnam,
           tempnam, C's mktemp, and the variables TMPDIR, TMP and TEMP read by name;
  scripts  /tmp, /var/tmp, $TMPDIR, $TMP or $TEMP outside a mktemp call, and mktemp -u (a name
           that nothing makes); a script is a *.sh file or one that starts with #! and a shell;
  Python   a literal path under /tmp, tempfile.gettempdir, tempfile.tempdir, tempfile.mktemp
           and the variables by name;
  CMake    /tmp, /var/tmp or $ENV{TMPDIR} (TMP, TEMP) anywhere, e.g. a WORKING_DIRECTORY.
The temporary folder may be named inside the call that makes a fresh folder or file there
(mkdtemp(...), mkstemp(...), mktemp -d ..., tempfile.mkdtemp(...)); comments are not read.
Usage: scratch_paths.py PROJECT_ROOT (status 1 when a name is found, 2 on a usage error)."""
import os
import re
import sys

TREES = ("tests", "bench", "fuzz", "scripts", ".ci")
# The one place that makes the fresh folders for C++, and this check with its own test,
# which spell the forms out.
EXEMPT = {"tests/support/scratch.h", "tests/scripts/scratch_paths.py", "tests/scripts/scratch_paths_test.sh"}

TMP_PATH = r"(?<![\w.$})\]])/(?:var/)?tmp(?![\w.-])"
ENV_NAMES = r"(?:TMPDIR|TMP|TEMP|TEMPDIR)"


def blank_comments(text, line_comment, block=None, quotes='"\'', comment_at_word=False):
    """The text with its comments turned into blanks (lines kept), strings left as they are."""
    out = []
    i, n = 0, len(text)
    quote = None
    while i < n:
        c = text[i]
        if quote:
            out.append(c)
            if c == "\\" and quote != "'''" and i + 1 < n:
                out.append(text[i + 1])
                i += 2
                continue
            if text.startswith(quote, i):
                out.append(quote[1:])
                i += len(quote)
                quote = None
                continue
            if c == "\n" and len(quote) == 1:  # an unclosed quote ends with its line
                quote = None
            i += 1
            continue
        if block and text.startswith(block[0], i):
            end = text.find(block[1], i + len(block[0]))
            end = n if end < 0 else end + len(block[1])
            out.append(re.sub(r"[^\n]", " ", text[i:end]))
            i = end
            continue
        if text.startswith(line_comment, i) and (
                not comment_at_word or i == 0 or text[i - 1] in " \t\n;("):
            end = text.find("\n", i)
            end = n if end < 0 else end
            out.append(" " * (end - i))
            i = end
            continue
        if c in quotes:
            if c == "'" and "'" in quotes and i > 0 and text[i - 1].isalnum() and line_comment == "//":
                out.append(c)  # a digit separator (1'000), not a character literal
                i += 1
                continue
            triple = text[i:i + 3]
            if triple in ('"""', "'''") and line_comment == "#" and not comment_at_word:
                start = text.rfind("\n", 0, i) + 1
                if not text[start:i].strip():  # a docstring: prose, read as a comment
                    end = text.find(triple, i + 3)
                    end = n if end < 0 else end + 3
                    out.append(re.sub(r"[^\n]", " ", text[i:end]))
                    i = end
                    continue
                quote = triple
            else:
                quote = c
            out.append(quote)
            i += len(quote)
            continue
        out.append(c)
        i += 1
    return "".join(out)


def strip_calls(line, names):
    """The line without the arguments of the calls `names` (balanced parentheses; an argument
    list that goes on past the line is taken to its end)."""
    while True:
        m = re.search(r"\b(?:%s)\s*\(" % "|".join(names), line)
        if not m:
            return line
        depth, j = 1, m.end()
        while j < len(line) and depth:
            depth += {"(": 1, ")": -1}.get(line[j], 0)
            j += 1
        line = line[:m.start()] + " " + line[j:]


C_LITERAL = re.compile(r'"(?:[^"\\\n]|\\.)*"')
PY_LITERAL = re.compile(r'"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'')


def literal_paths(line, literal):
    """Whether a string literal of the line names a path in the temporary folder; a template
    for mkdtemp or mkstemp (ending in XXXXXX) is not a name."""
    return any(re.search(TMP_PATH, m.group(0)) and not re.search(r"X{6}[\"']$", m.group(0))
               for m in literal.finditer(line))


def check_cpp(text):
    code = blank_comments(text, "//", ("/*", "*/"))
    for no, line in enumerate(code.split("\n"), 1):
        line = strip_calls(line, ["mkdtemp", "mkstemps?", "mkostemps?"])
        if literal_paths(line, C_LITERAL):
            yield no, "a path in the temporary folder"
        m = re.search(r"\b(temp_directory_path|tempPath|TempLocation|P_tmpdir|tmpnam(?:_r)?|tempnam)\b"
                      r"|\bQDir::temp\b|(?<![\w.>])mktemp\s*\(|\"%s\"" % ENV_NAMES, line)
        if m:
            yield no, "the temporary folder (%s)" % m.group(0)


MKTEMP = re.compile(r"""\bmktemp\b((?:\s+(?:-p\s+\S+|--tmpdir(?:=\S+)?|-[-\w]+))*)"""
                    r"""(?:\s+(?:"[^"]*"|'[^']*'|[^\s;|&)`]+))?""")


def check_shell(text):
    code = blank_comments(text, "#", None, comment_at_word=True)
    for no, line in enumerate(code.split("\n"), 1):
        for m in MKTEMP.finditer(line):
            if re.search(r"(^|\s)(-\w*u\w*|--dry-run)\b", m.group(1)):
                yield no, "mktemp -u (a name that nothing makes)"
        line = MKTEMP.sub(" ", line)
        m = re.search(TMP_PATH + r"|\$\{?%s\b|\b%s=" % (ENV_NAMES, ENV_NAMES), line)
        if m:
            yield no, "the temporary folder (%s)" % m.group(0)


def check_python(text):
    code = blank_comments(text, "#", None)
    for no, line in enumerate(code.split("\n"), 1):
        line = strip_calls(line, ["mkdtemp", "mkstemp", "TemporaryDirectory", "NamedTemporaryFile",
                                  "TemporaryFile", "SpooledTemporaryFile"])
        if literal_paths(line, PY_LITERAL):
            yield no, "a path in the temporary folder"
        m = re.search(r"\bgettempdirb?\b|\btempfile\.tempdir\b|(?<![\w.])(?:tempfile\.)?mktemp\s*\("
                      r"|[\"']%s[\"']" % ENV_NAMES, line)
        if m:
            yield no, "the temporary folder (%s)" % m.group(0)


def check_cmake(text):
    code = blank_comments(text, "#", None, quotes='"', comment_at_word=True)
    for no, line in enumerate(code.split("\n"), 1):
        m = re.search(TMP_PATH + r"|\$ENV\{%s\}" % ENV_NAMES, line)
        if m:
            yield no, "the temporary folder (%s)" % m.group(0)


def kind_of(path):
    name = os.path.basename(path)
    if name == "CMakeLists.txt" or name.endswith(".cmake"):
        return check_cmake
    ext = os.path.splitext(name)[1]
    if ext in (".cpp", ".cc", ".cxx", ".h", ".hpp", ".hh", ".inc"):
        return check_cpp
    if ext in (".sh", ".bash"):
        return check_shell
    if ext == ".py":
        return check_python
    if ext == "":
        try:
            with open(path, "rb") as f:
                first = f.readline(200)
        except OSError:
            return None
        if re.match(rb"#!.*\b(ba|da|z|k)?sh\b", first):
            return check_shell
        if re.match(rb"#!.*\bpython", first):
            return check_python
    return None


def files(root):
    if os.path.isfile(os.path.join(root, "CMakeLists.txt")):
        yield "CMakeLists.txt"
    for tree in TREES:
        for folder, dirs, names in os.walk(os.path.join(root, tree)):
            dirs.sort()
            for name in sorted(names):
                yield os.path.relpath(os.path.join(folder, name), root)


def main(argv):
    if len(argv) != 2 or not os.path.isdir(argv[1]):
        print("usage: scratch_paths.py PROJECT_ROOT", file=sys.stderr)
        return 2
    root = argv[1]
    found = []
    for rel in files(root):
        if rel.replace(os.sep, "/") in EXEMPT:
            continue
        check = kind_of(os.path.join(root, rel))
        if not check:
            continue
        with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
            text = f.read()
        lines = text.split("\n")
        for no, why in check(text):
            found.append("%s:%d: %s: %s" % (rel, no, why, lines[no - 1].strip()))
    if found:
        print("scratch_paths: a name in the temporary folder that is not a fresh folder of the run's own;")
        print("use ScratchFolder (tests/support/scratch.h), QTemporaryDir, mktemp -d or tempfile.mkdtemp:")
        for f in found:
            print("  " + f)
        return 1
    print("scratch_paths: every scratch name is a fresh folder of its run")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv))
    except Exception:  # a fault of the check is no verdict on the tree
        import traceback
        traceback.print_exc()
        sys.exit(2)
