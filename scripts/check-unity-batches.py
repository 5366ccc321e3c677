#!/usr/bin/env python3
"""Refuses a unity batch in which a file can see a file-local name of a file before it.

A unity build compiles a target's files a few at a time as one file (CMakeLists.txt, HALL_UNITY_BUILD).
Names that each file keeps to itself (an anonymous namespace, a `static`, a macro, a file-wide
`using namespace`) are then shared with the files after it in its batch. Where both define the name the
compiler refuses the batch; where only the earlier one does, a later file that uses the same name may be
bound to it silently, in place of the name it meant (a test's `kStake` read from its neighbour's fixture).

Usage: check-unity-batches.py BUILD_DIR [SOURCE_DIR]
Reads every batch (CMakeFiles/*/Unity/unity_*.cxx) under BUILD_DIR and prints, for each file that uses a
name a file before it in its batch keeps to itself, the file, the name and where it comes from. Exit 1 if
any: such a file goes into cmake/UnityBuild.cmake's list and is built alone.
"""
import pathlib
import re
import sys

TOKEN = re.compile(r"[A-Za-z_][A-Za-z0-9_]*|::|\S")
INCLUDE = re.compile(r'^#include "(.+)"\s*$', re.M)
KEYWORDS = {
    "const", "constexpr", "inline", "static", "struct", "class", "enum", "union", "using", "typedef",
    "template", "typename", "auto", "void", "return", "if", "for", "while", "namespace", "operator",
    "unsigned", "signed", "int", "long", "short", "char", "bool", "float", "double", "std", "extern",
    "thread_local", "noexcept", "override", "final", "virtual", "explicit", "friend", "public", "private",
    "protected", "true", "false", "nullptr", "sizeof", "decltype", "default", "delete", "this", "new",
}


def strip(text):
    """The code without comments, string and character literals; preprocessor lines kept apart."""
    out, macros, usings = [], set(), set()
    lines = re.sub(r"\\\n", " ", text).split("\n")
    for line in lines:
        stripped = line.strip()
        if stripped.startswith("#"):
            m = re.match(r"#\s*define\s+([A-Za-z_][A-Za-z0-9_]*)", stripped)
            if m:
                macros.add(m.group(1))
            m = re.match(r"#\s*undef\s+([A-Za-z_][A-Za-z0-9_]*)", stripped)
            if m:
                macros.discard(m.group(1))
            out.append("")
            continue
        out.append(line)
    code = "\n".join(out)
    code = re.sub(r"/\*.*?\*/", " ", code, flags=re.S)
    code = re.sub(r"//[^\n]*", " ", code)
    code = re.sub(r'R"([^(]*)\(.*?\)\1"', '""', code, flags=re.S)
    code = re.sub(r'"(?:\\.|[^"\\])*"', '""', code)
    code = re.sub(r"'(?:\\.|[^'\\])*'", "''", code)
    return code, macros, usings


def local_names(code):
    """Names a file keeps to itself: declared at an anonymous namespace's own level, or `static` at a
    namespace's level; and the namespaces it opens file-wide with `using namespace`."""
    tokens = TOKEN.findall(code)
    names, usings = set(), set()
    # Each open brace: "anon", "ns" (a named namespace) or "other".
    stack = []
    paren = 0
    statement = []
    pending_namespace = None
    for i, tok in enumerate(tokens):
        at_namespace_level = all(kind in ("anon", "ns") for kind in stack)
        in_anon = "anon" in stack
        if tok == "namespace" and paren == 0 and at_namespace_level:
            nxt = tokens[i + 1] if i + 1 < len(tokens) else ""
            pending_namespace = "anon" if nxt == "{" else "ns"
            if statement and statement[-1] == "using":
                pending_namespace = None
        if tok == "{":
            if pending_namespace and at_namespace_level and paren == 0:
                stack.append(pending_namespace)
                statement = []
            else:
                if at_namespace_level and paren == 0:
                    record(statement, in_anon, names)
                stack.append("other")
            pending_namespace = None
            continue
        if tok == "}":
            if stack:
                kind = stack.pop()
                if kind in ("anon", "ns"):
                    statement = []
                elif all(k in ("anon", "ns") for k in stack):
                    # the end of a definition at namespace level: `struct X {...};` still to end with ';'
                    statement = statement if statement and statement[0] in ("struct", "class", "enum", "union") else []
            continue
        if not at_namespace_level:
            continue
        if tok == "(":
            paren += 1
        elif tok == ")":
            paren -= 1
        if tok == ";" and paren == 0:
            if len(statement) >= 3 and statement[0] == "using" and statement[1] == "namespace":
                usings.add("".join(statement[2:]))
            else:
                record(statement, in_anon, names)
            statement = []
            continue
        statement.append(tok)
    return names, usings


def record(statement, in_anon, names):
    """The names a declaration at namespace level introduces, if it is file-local."""
    if not statement or re.fullmatch(r"[A-Z][A-Z0-9_]*", statement[0]):
        return  # a macro's use (TEST, TEST_F, ...), not a declaration
    if statement[0] == "using" and "=" not in statement and statement[1] != "namespace":
        # `using a::b;` the same entity again in the file after it is no rebinding
        names.add((statement[-1], "".join(statement)))
        return
    if not in_anon and "static" not in statement[:3]:
        return
    if statement[0] == "using" and len(statement) >= 3 and statement[2] == "=":
        names.add(statement[1])
        return
    if statement[0] in ("struct", "class", "enum", "union"):
        rest = [t for t in statement[1:] if t != "class"]
        if rest and re.match(r"[A-Za-z_]", rest[0]):
            names.add(rest[0])
        return
    if statement[0] == "template":
        # template <...> declaration: skip the parameter list
        depth = 0
        for j, t in enumerate(statement):
            if t == "<":
                depth += 1
            elif t == ">":
                depth -= 1
                if depth == 0:
                    statement = statement[j + 1:]
                    break
        if statement and statement[0] in ("struct", "class"):
            record(["static"] + statement if not in_anon else statement, in_anon, names)
            return
    # The declarator's name: the identifier before the first '(' , '=', '{', '[' or ',' at angle depth 0.
    depth = 0
    previous = None
    for t in statement:
        if t == "<":
            depth += 1
        elif t == ">":
            depth -= 1
        elif depth == 0 and t in ("(", "=", "{", "[", ",", ":"):
            if t == ":" and previous is None:
                continue
            break
        if depth == 0 and re.match(r"[A-Za-z_]", t) and t not in KEYWORDS:
            previous = t
        elif t == "::":
            previous = None
    # A macro's use stands at the statement's head (refused above); a declared name may be in capitals
    # too (`std::string L(const char* key)`).
    if previous and previous != "operator":
        names.add(previous)
    # More declarators after commas: `constexpr int a = 1, b = 2;`
    for j in range(1, len(statement) - 1):
        if statement[j] == "," and re.match(r"[A-Za-z_]", statement[j + 1]) and statement[j + 2:j + 3] in (["="], ["{"]):
            names.add(statement[j + 1])


def used(code):
    """The names a file uses unqualified (not after `.`, `->` or `::`), less those it declares itself
    anywhere (a local, a parameter, a member, its own file-local name of that spelling), which its own
    scopes find first; a function's name stays, as an overload of the neighbour's would join the set."""
    tokens = TOKEN.findall(code)
    names, own = set(), set()
    for i, t in enumerate(tokens):
        if not re.match(r"[A-Za-z_]", t) or t in KEYWORDS:
            continue
        before = tokens[i - 1] if i else ""
        after = tokens[i + 1] if i + 1 < len(tokens) else ""
        if before in (".", "::") or (before == ">" and i > 1 and tokens[i - 2] == "-"):
            continue
        names.add(t)
        declared = re.match(r"[A-Za-z_]", before) and before not in ("return", "case", "goto", "throw", "else", "do")
        if declared or before in ("&", "*", ">"):
            if after in ("=", ";", ",", ")", "{", "[", ":") and before != "operator":
                own.add(t)
    return names - own


def main():
    build = pathlib.Path(sys.argv[1]).resolve()
    # The batches the build compiles: a file of an earlier configuration may still lie beside them.
    ninja = (build / "build.ninja").read_text() if (build / "build.ninja").exists() else ""
    listed = set(re.findall(r"(\S+/Unity/unity_[0-9]+_cxx\.cxx)", ninja))
    batches = sorted(p for p in build.glob("**/CMakeFiles/*/Unity/unity_*.cxx") if not listed or str(p) in listed)
    faults = 0
    for batch in batches:
        files = INCLUDE.findall(batch.read_text())
        seen = {}  # name -> the earlier file that keeps it
        seen_usings = {}
        for path in files:
            text = pathlib.Path(path).read_text(errors="replace")
            code, macros, _ = strip(text)
            names, usings = local_names(code)
            own_usings = {n[1] for n in names if isinstance(n, tuple)}
            names = {n[0] if isinstance(n, tuple) else n for n in names} | set()
            tokens = used(code)
            for name in sorted(tokens & set(seen)):
                where, declaration = seen[name]
                if declaration and declaration in own_usings:
                    continue
                print(f"{path}: uses '{name}', which {where} before it in {batch.parent.parent.name} keeps to itself")
                faults += 1
            for namespace in sorted(set(seen_usings) - usings):
                print(f"{path}: sees 'using namespace {namespace}' of {seen_usings[namespace]} before it in {batch.parent.parent.name}")
                faults += 1
            for name in names | macros:
                seen.setdefault(name, (path, None))
            for declaration in own_usings:
                name = declaration.rstrip(";").split("::")[-1]
                if seen.get(name, (None, None))[1] is None and name in seen and seen[name][0] == path:
                    seen[name] = (path, declaration)
            for namespace in usings:
                seen_usings.setdefault(namespace, path)
    if not batches:
        print(f"no unity batch under {build}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
