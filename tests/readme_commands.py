#!/usr/bin/env python3
"""Every command the README gives runs as written, and every file it names is there.

- A command is an indented line of a code block, or an inline code span that starts (after any
  VAR=value, sudo or xvfb-run -a) with a path, cmake or ctest.
- A script it runs exists in the repository and has its run bit; what the build makes (build/)
  is left alone.
- scripts/test.sh is given stages it has; cmake and ctest are given presets CMakePresets.json has.
- A bare command of a code block is on the PATH once the test command has installed everything.
- Every repository path in a code span names a file or folder that exists.

Usage: readme_commands.py [README]
"""
import json
import os
import re
import shlex
import shutil
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def main():
    readme = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "README.md")
    text = open(readme, encoding="utf-8").read()
    presets = json.load(open(os.path.join(ROOT, "CMakePresets.json")))
    stages = re.search(r"^stages=\(([^)]*)\)", open(os.path.join(ROOT, "scripts/test.sh")).read(),
                       re.M).group(1).split()
    problems = []

    block_lines = re.findall(r"^    (\S.*)$", text, re.M)
    spans = re.findall(r"`([^`\n]+)`", text)
    commands = [(line, True) for line in block_lines]
    for span in spans:
        words = span.split()
        rest = [w for w in words if not re.match(r"^[A-Z_]+=", w) and w not in ("sudo", "xvfb-run", "-a")]
        if len(words) > 1 and rest and ("/" in rest[0] or rest[0] in ("cmake", "ctest")):
            commands.append((span, False))

    for line, in_block in commands:
        words = shlex.split(line)
        while words and (re.match(r"^[A-Z_]+=", words[0]) or words[0] in ("sudo", "xvfb-run", "-a")):
            words.pop(0)
        if not words:
            continue
        command, arguments = words[0], words[1:]
        if "/" in command:
            if command.startswith("build/"):
                continue  # made by the build
            path = os.path.join(ROOT, command)
            if not os.path.isfile(path):
                problems.append(f"'{line}': {command} does not exist")
            elif not os.access(path, os.X_OK):
                problems.append(f"'{line}': {command} has no run bit")
            if command == "scripts/test.sh":
                problems += [f"'{line}': test.sh has no stage {a}" for a in arguments
                             if a not in stages]
        elif command in ("cmake", "ctest"):
            if "--preset" in arguments:
                name = arguments[arguments.index("--preset") + 1]
                kind = ("workflowPresets" if "--workflow" in arguments else
                        "testPresets" if command == "ctest" else
                        "buildPresets" if "--build" in arguments else "configurePresets")
                if name not in [p["name"] for p in presets.get(kind, [])]:
                    problems.append(f"'{line}': no {kind[:-1]} named {name}")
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

    for problem in problems:
        print(f"README: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
