#!/usr/bin/env python3
"""README.md is written by hand (it is read on the web as it stands), so the build cannot fill in
the facts it shares with the program. This test holds it to them instead: every version it
names is the project's, and every end of the sliders' range it names is the project's.

    readme_facts_test.py <README.md> <the project's version> <the range's limit, as 3.00>
"""

import re
import sys

# Where the README names a version: the program's answer to --version, the packages' file and
# folder names, and "version 1.2.3".
VERSION_MENTIONS = re.compile(r"\b(?:shearview[ _-]|version )(\d+\.\d+\.\d+)(?![\d.])")
# A signed number with two decimals standing alone, as the README writes a factor at an end of
# the range ("toward -3.00"); "x - 3.00 y", with a space after the sign, is not one.
SIGNED_FACTOR = re.compile(r"(?<![\w.])[-+]\d+\.\d\d(?![\d.])")
# A range written from its negative end, "from -3.00 to +3.00" or "from -3 to 3".
SYMMETRIC_RANGE = re.compile(r"\bfrom -(\d+(?:\.\d+)?) to \+?(\d+(?:\.\d+)?)\b")


def problems_with(text, version, limit):
    problems = []
    versions_named = 0
    ranges_named = 0
    for number, line in enumerate(text.splitlines(), start=1):
        for match in VERSION_MENTIONS.finditer(line):
            versions_named += 1
            named = match.group(1)
            if named != version:
                problems.append(f"line {number}: '{match.group(0)}' names version {named}, "
                                f"the project's is {version} (CMakeLists.txt)")
        for match in SIGNED_FACTOR.finditer(line):
            if abs(float(match.group(0))) != float(limit):
                problems.append(f"line {number}: '{match.group(0)}' is not an end of the range "
                                f"-{limit}..+{limit} (SHEARVIEW_SHEAR_LIMIT in CMakeLists.txt)")
        for match in SYMMETRIC_RANGE.finditer(line):
            ranges_named += 1
            low, high = float(match.group(1)), float(match.group(2))
            if low == high and low != float(limit):
                problems.append(f"line {number}: '{match.group(0)}' is not the range "
                                f"-{limit}..+{limit} (SHEARVIEW_SHEAR_LIMIT in CMakeLists.txt)")
    if versions_named == 0:
        problems.append(f"the README names no version; it should say what --version prints "
                        f"(shearview {version})")
    if f"from -{limit} to +{limit}" not in text:
        problems.append(f"the README does not say that the factors go from -{limit} to +{limit}")
    return problems, versions_named, ranges_named


def main(arguments):
    if len(arguments) != 3:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    readme, version, limit = arguments
    with open(readme, encoding="utf-8") as file:
        text = file.read()
    problems, versions_named, ranges_named = problems_with(text, version, limit)
    for problem in problems:
        print(f"{readme}: {problem}")
    if problems:
        return 1
    print(f"ok: {versions_named} mentions of version {version} and {ranges_named} of the range "
          f"-{limit}..+{limit}, with every end of it the project's")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
