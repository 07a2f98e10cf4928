#!/usr/bin/env python3
"""Checks that every command the documentation gives would run as written. It reads the
documents and the repository's files only: it runs none of the commands.

The documents: README.md, every CONTRIBUTING.md and docs/*.md, or those named as arguments.

- A command is a line of a code block (indented, or fenced with ``` or ~~~, at any indentation,
  inside a list or not; a fenced block is read only when it names no language or a shell, and
  of a console block only the lines after a "$ " prompt), or
  an inline code span that starts (after any VAR=value, sudo or xvfb-run -a) with a path, cmake
  or ctest.
- A script it runs exists in the repository and, unless run through bash, sh or python3, has its
  run bit; what the build makes (build/) is left alone.
- A script is given only the options it takes: those its usage line shows in brackets, those it
  compares its arguments with ("${1:-}" = "--quick") or matches in a case over them, or, for a
  Python script, those it adds to its argparse parser. Where a script matches its first argument
  against words in a case, the first word it is given is one of them; scripts/test.sh is given
  only the stages it has.
- cmake and ctest are given presets CMakePresets.json has, and every label a ctest -L or -LE (or
  a code span of its own such as `-L gui`) names is a label some test carries in the CMake files.
- A bare command of a code block is on the PATH once the test command has installed everything.
- Every repository path in a code span names a file or folder that exists.

Usage: readme_commands.py [DOCUMENT...]
"""
import glob
import json
import os
import re
import shlex
import shutil
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SHELL_LANGUAGES = {"", "sh", "bash", "shell", "console", "sh-session"}
PREFIX_WORDS = ("sudo", "xvfb-run", "-a")
INTERPRETERS = ("bash", "sh", "python3")


def documents():
    found = [os.path.join(ROOT, "README.md")]
    for folder, subfolders, files in os.walk(ROOT):
        subfolders[:] = [s for s in subfolders if not s.startswith(".") and s != "build"]
        found += [os.path.join(folder, f) for f in files if f == "CONTRIBUTING.md"]
    found += sorted(glob.glob(os.path.join(ROOT, "docs", "*.md")))
    return [f for f in found if os.path.isfile(f)]


def indent_of(line):
    return len(line.expandtabs(4)) - len(line.expandtabs(4).lstrip(" "))


def split_markdown(text):
    """The lines of the code blocks a shell would be given, and the text outside code blocks.

    Follows CommonMark as far as documents use it: a fence opens at any indentation and closes
    with the same character, at least as many times; an indented block is four columns past the
    content of the list item it is in (or the margin), after a blank line."""
    commands, prose = [], []
    lists = []  # the content columns of the list items the line is in, innermost last
    fence = None  # (character, length, indentation, read) of the open fenced block
    in_indented = False
    previous_blank = True
    for line in text.split("\n"):
        expanded = line.expandtabs(4)
        stripped = expanded.strip()
        indent = indent_of(line)
        if fence:
            char, length, fence_indent, language = fence
            if re.fullmatch(re.escape(char) + "{%d,}" % length, stripped):
                fence = None
            elif language == "console":
                if stripped.startswith("$ "):
                    commands.append(stripped[2:])
            elif language in SHELL_LANGUAGES:
                commands.append(expanded[min(indent, fence_indent):])
            continue
        if not stripped:
            previous_blank = True
            continue
        content = lists[-1] if lists else 0
        if in_indented and indent >= content + 4:
            commands.append(expanded[content + 4:])
            continue
        in_indented = False
        if previous_blank and indent >= content + 4:
            in_indented = True
            commands.append(expanded[content + 4:])
            previous_blank = False
            continue
        # Leaving list items: a line after a blank one, to the left of their content.
        while lists and previous_blank and indent < lists[-1]:
            lists.pop()
        opened = re.match(r"( *)(`{3,}|~{3,})\s*([^`\s]*)", expanded)
        if opened:
            fence = (opened.group(2)[0], len(opened.group(2)), indent, opened.group(3).lower())
            previous_blank = False
            continue
        item = re.match(r"( *)([-*+]|\d{1,9}[.)])( {1,4})\S", expanded)
        if item:
            while lists and lists[-1] > indent:
                lists.pop()
            lists.append(len(item.group(1)) + len(item.group(2)) + len(item.group(3)))
        prose.append(line)
        previous_blank = False
    return commands, "\n".join(prose)


def test_labels():
    """Every label a test carries, as the CMake files give them (LABELS x, LABELS "x;y")."""
    labels = set()
    for folder, subfolders, files in os.walk(ROOT):
        subfolders[:] = [s for s in subfolders if not s.startswith(".") and s != "build"]
        for name in files:
            if name == "CMakeLists.txt" or name.endswith(".cmake"):
                with open(os.path.join(folder, name), encoding="utf-8") as cmake:
                    for value in re.findall(r"\bLABELS\s+(\"[^\"]*\"|[^\s)]+)", cmake.read()):
                        labels.update(v for v in value.strip('"').split(";") if "$" not in v)
    return labels


def script_interface(path):
    """What a script takes: its options, and the words its first argument may be (None: any)."""
    with open(path, encoding="utf-8", errors="replace") as script:
        text = script.read()
    options = set()
    words = None
    if path.endswith(".py"):
        options.update(re.findall(r"add_argument\(\s*[\"'](-[\w-]+)", text))
        return options, words
    for line in text.split("\n"):
        if re.search(r"\busage:", line, re.I):
            options.update(re.findall(r"\[(-[\w-]+)", line))
    # Comparisons with its arguments: [ "${1:-}" = "--quick" ], [[ $arg == --check ]].
    options.update(re.findall(r"\$\{?(?:1|@|arg)\b[^\s]*\s*!?==?\s*\"?(-[\w-]+)\"?", text))
    # A case over its first argument, or each argument in turn.
    for subject, body in re.findall(r"case\s+\"?\$\{?(1|arg)\b[^\n]*?\bin\b(.*?)\besac\b", text,
                                    re.S):
        for patterns in re.findall(r"^\s*\(?([^\s()#][^()\n]*?)\)", body, re.M):
            for pattern in (p.strip() for p in patterns.split("|")):
                if pattern.startswith("-"):
                    options.add(pattern)
                elif subject == "1" and re.fullmatch(r"[\w.-]+", pattern):
                    words = (words or set()) | {pattern}
    if os.path.relpath(path, ROOT) == os.path.join("scripts", "test.sh"):
        words = set(re.search(r"^stages=\(([^)]*)\)", text, re.M).group(1).split())
    return options, words


def label_problems(where, words, labels):
    problems = []
    for at, word in enumerate(words[:-1]):
        if word in ("-L", "-LE", "--label-regex", "--label-exclude"):
            wanted = words[at + 1]
            if not any(re.search(wanted, label) for label in labels):
                problems.append(f"'{where}': no test carries a label {wanted} "
                                f"(the labels: {' '.join(sorted(labels))})")
    return problems


def check(document, presets, labels):
    with open(document, encoding="utf-8") as text:
        block_lines, prose = split_markdown(text.read())
    spans = re.findall(r"`([^`\n]+)`", prose)
    commands = [(line.strip(), True) for line in block_lines if line.strip()]
    problems = []
    for span in spans:
        words = span.split()
        rest = [w for w in words if not re.match(r"^[A-Z_]+=", w) and w not in PREFIX_WORDS]
        if len(words) > 1 and rest and ("/" in rest[0] or rest[0] in ("cmake", "ctest")):
            commands.append((span, False))
        elif words and words[0] in ("-L", "-LE"):
            problems += label_problems(span, words, labels)

    for line, in_block in commands:
        if line.startswith("#"):
            continue
        try:
            words = shlex.split(line, comments=True)
        except ValueError as error:
            problems.append(f"'{line}': {error}")
            continue
        while words and (re.match(r"^[A-Z_]+=", words[0]) or words[0] in PREFIX_WORDS):
            words.pop(0)
        # A script run through its interpreter (bash scripts/test.sh) is checked as the script.
        interpreted = len(words) > 1 and words[0] in INTERPRETERS and "/" in words[1]
        if interpreted:
            words.pop(0)
        if not words:
            continue
        command, arguments = words[0], words[1:]
        if "/" in command:
            if command.startswith("build/") or command.startswith("./build/"):
                continue  # made by the build
            path = os.path.join(ROOT, command)
            if not os.path.isfile(path):
                problems.append(f"'{line}': {command} does not exist")
                continue
            if not interpreted and not os.access(path, os.X_OK):
                problems.append(f"'{line}': {command} has no run bit")
            options, first_words = script_interface(path)
            if "--" in arguments and "--" in options:
                # What follows is a command the script runs (scripts/debian-root.sh): checked as
                # a command of its own.
                inner = arguments[arguments.index("--") + 1:]
                arguments = arguments[:arguments.index("--")]
                if inner:
                    commands.append((shlex.join(inner), in_block))
            for argument in arguments:
                if argument.startswith("-") and argument not in options:
                    taken = " ".join(sorted(options)) or "none"
                    problems.append(f"'{line}': {command} takes no option {argument} "
                                    f"(its options: {taken})")
            positional = [a for a in arguments if not a.startswith("-")]
            if first_words is not None:
                checked = positional if command.endswith("test.sh") else positional[:1]
                problems += [f"'{line}': {command} takes no {a} (it takes "
                             f"{' '.join(sorted(first_words))})" for a in checked
                             if a not in first_words]
        elif command in ("cmake", "ctest"):
            if "--preset" in arguments:
                name = arguments[arguments.index("--preset") + 1]
                kind = ("workflowPresets" if "--workflow" in arguments else
                        "testPresets" if command == "ctest" else
                        "buildPresets" if "--build" in arguments else "configurePresets")
                if name not in [p["name"] for p in presets.get(kind, [])]:
                    problems.append(f"'{line}': no {kind[:-1]} named {name}")
            if command == "ctest":
                problems += label_problems(line, arguments, labels)
        elif in_block and not shutil.which(command):
            problems.append(f"'{line}': needs {command}, which is not installed")

    top = {entry for entry in os.listdir(ROOT) if not entry.startswith(".")}
    for span in spans:
        for word in span.split():
            word = word.rstrip(".,:;")
            if "/" not in word or word.split("/")[0] not in top or word.startswith("build/"):
                continue
            if any(c in word for c in "<>*"):
                continue
            if not os.path.exists(os.path.join(ROOT, word)):
                problems.append(f"`{span}`: {word} does not exist")
    return problems


def main():
    with open(os.path.join(ROOT, "CMakePresets.json"), encoding="utf-8") as file:
        presets = json.load(file)
    labels = test_labels()
    failed = False
    for document in sys.argv[1:] or documents():
        for problem in check(document, presets, labels):
            print(f"{os.path.relpath(document, ROOT)}: {problem}")
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
