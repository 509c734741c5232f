#!/usr/bin/env python3
"""Whether a package's Depends bring every shared library a running program has mapped.

    depends_cover_libraries.py <Depends field> <maps file>...

Each maps file is a copy of a process's /proc/<pid>/maps. Every shared library in them must
belong to an installed package that the Depends field brings, directly or through the Depends
and Pre-Depends of what it brings (alternatives and virtual packages as dpkg resolves them on
this machine). Libraries that no package holds (the program's own folder, for one) are passed
over when they lie under a folder given as IGNORE_UNDER in the environment.

Prints each library that is not covered, with the package it comes from, and ends with status 0
only when there is none.
"""
import os
import re
import subprocess
import sys

LIBRARY = re.compile(r"\.so(\.[0-9.]+)?$")


def relations(field):
    """The alternatives of each relation of a Depends-like field, as lists of package names."""
    groups = []
    for relation in field.split(","):
        names = [re.sub(r"[\s(:].*", "", alternative.strip()) for alternative in relation.split("|")]
        names = [name for name in names if name]
        if names:
            groups.append(names)
    return groups


def installed_packages():
    """name -> the relations it depends on; virtual name -> the installed packages that provide it."""
    listing = subprocess.run(
        ["dpkg-query", "-W", "-f", "${Package}\t${db:Status-Abbrev}\t${Depends}, ${Pre-Depends}\t${Provides}\n"],
        check=True, capture_output=True, text=True).stdout
    depends, providers = {}, {}
    for line in listing.splitlines():
        name, status, needs, provides = line.split("\t")
        if not status.startswith("ii"):
            continue
        depends.setdefault(name, []).extend(relations(needs))
        for virtual in (group[0] for group in relations(provides)):
            providers.setdefault(virtual, set()).add(name)
    return depends, providers


def brought_by(field, depends, providers):
    """Every installed package that the field brings, itself and what that depends on."""
    brought, pending = set(), [relations(field)]
    while pending:
        for group in pending.pop():
            for name in group:
                for package in ({name} if name in depends else set()) | providers.get(name, set()):
                    if package not in brought:
                        brought.add(package)
                        pending.append(depends[package])
    return brought


def mapped_libraries(maps_files, ignored):
    libraries = set()
    for path in maps_files:
        with open(path) as maps:
            for line in maps:
                fields = line.split(maxsplit=5)
                if len(fields) == 6 and fields[5].startswith("/") and LIBRARY.search(fields[5].strip()):
                    library = fields[5].strip()
                    if not (ignored and library.startswith(ignored)):
                        libraries.add(library)
    return libraries


def owners(libraries):
    """library -> the packages that hold it, by the path mapped or, on a system whose /lib is
    /usr/lib, by the path its package gives."""
    candidates = {}
    for library in libraries:
        candidates[library] = [library]
        if library.startswith("/usr/"):
            candidates[library].append(library[len("/usr"):])
    searched = sorted({path for paths in candidates.values() for path in paths})
    # Status 1 when some path belongs to no package: those are simply missing from the answer.
    answer = subprocess.run(["dpkg-query", "-S", *searched], capture_output=True, text=True).stdout
    held = {}
    for line in answer.splitlines():
        packages, _, path = line.partition(": ")
        held[path] = {package.strip().split(":")[0] for package in packages.split(",")}
    return {library: set().union(*(held.get(path, set()) for path in paths)) for library, paths in candidates.items()}


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    field, maps_files = sys.argv[1], sys.argv[2:]
    depends, providers = installed_packages()
    brought = brought_by(field, depends, providers)
    libraries = mapped_libraries(maps_files, os.environ.get("IGNORE_UNDER", ""))
    uncovered = 0
    for library, packages in sorted(owners(libraries).items()):
        if not packages:
            print(f"{library}: belongs to no installed package")
            uncovered += 1
        elif not packages & brought:
            print(f"{library}: from {', '.join(sorted(packages))}, which the Depends do not bring")
            uncovered += 1
    print(f"{len(libraries)} libraries mapped, {uncovered} not covered by the Depends")
    sys.exit(1 if uncovered else 0)


if __name__ == "__main__":
    main()
