#!/usr/bin/env bash
# The first ./scripts/run on a fresh Debian 12 system: what the packages of scripts/packages
# weigh there, and how long the set-up and the build take.
#
#   bench/first_run.sh <folder>      as root (debootstrap, chroot); the debootstrap package
#
# The system is made once by debootstrap in <folder>/base from the Debian mirrors this machine's
# apt sources name, with sudo and a user who may use it, and copied anew for each measurement,
# so each starts from the same fresh state. Into the copy go this repository's committed tree,
# in the user's home, and nothing else. Reported:
#   - the download and installed size of run.txt's packages, and of run.txt's and test.txt's
#     together (apt's own figures, from an install it is told to abort);
#   - the time of the user's first `./scripts/run --version` (the set-up, then the build of the
#     program alone; --version, since the system has no display), and of the build alone, made
#     again on the same system.
# The builds use CMAKE_BUILD_PARALLEL_LEVEL when it is set, as the user's would.
set -euo pipefail
folder="$(realpath "${1:?usage: bench/first_run.sh <folder>}")"
source_tree="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
((EUID == 0)) || { echo "first_run: needs root, for debootstrap and chroot" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "first_run: needs debootstrap (scripts/setup test installs it)" >&2; exit 1; }
mkdir -p "$folder"

# This machine's Debian sources, as "uri suite component" lines.
mapfile -t sources < <(apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' \
    'Origin: Debian' 'Created-By: Packages' | sort -u)
((${#sources[@]})) || { echo "first_run: this machine's apt sources name no Debian mirror" >&2; exit 1; }
mirror="$(awk '$2 == "bookworm" {print $1; exit}' <<<"$(printf '%s\n' "${sources[@]}")")"
[[ -n "$mirror" ]] || { echo "first_run: this machine's apt sources have no bookworm (Debian 12)" >&2; exit 1; }

base="$folder/base"
if [[ ! -f "$base/.complete" ]]; then
    rm -rf "$base"
    echo "first_run: making a Debian 12 system in $base from $mirror"
    debootstrap --include=sudo bookworm "$base" "$mirror" >"$folder/debootstrap.log" 2>&1 \
        || { tail -20 "$folder/debootstrap.log"; exit 1; }
    printf 'deb %s %s %s\n' $(printf '%s\n' "${sources[@]}") >"$base/etc/apt/sources.list"
    chroot "$base" useradd --create-home --shell /bin/bash user
    echo 'user ALL=(ALL) NOPASSWD: ALL' >"$base/etc/sudoers.d/user"
    touch "$base/.complete"
fi

system="$folder/system"
fresh_system() {  # a new copy of the base, with this repository's committed tree in the user's home
    rm -rf "$system"
    cp -a "$base" "$system"
    cp /etc/resolv.conf "$system/etc/resolv.conf"
    echo "127.0.1.1 $(hostname)" >>"$system/etc/hosts"  # the chroot has this machine's name, which sudo looks up
    mkdir "$system/home/user/shearview"
    git -C "$source_tree" archive HEAD | tar -x -C "$system/home/user/shearview"
    chroot "$system" chown -R user:user /home/user/shearview
}
on_system() {  # on_system <command>: runs it there, as root, in a mount namespace of its own
    unshare --mount --pid --fork -- bash -c "mount --rbind /dev '$system/dev' && mount -t proc proc '$system/proc' \
        && exec chroot '$system' bash -c \"\$0\"" "$1"
}
as_user() {  # as_user <command>: the same, as the user, in the repository
    on_system "cd /home/user/shearview && runuser -u user -- env ${CMAKE_BUILD_PARALLEL_LEVEL:+CMAKE_BUILD_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL} $1"
}
seconds_since() { awk -v start="$1" -v now="$EPOCHREALTIME" 'BEGIN { printf "%.0f", now - start }'; }
listed() { sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$source_tree/scripts/packages/$1" | awk '{print $1}' | tr '\n' ' '; }
weight() {  # weight <packages>: apt's download and installed size of them on the system
    on_system "apt-get install --assume-no --no-install-recommends $1 2>/dev/null | grep -E '^(Need to get|After this operation)' || true" \
        | sed -e 's/^Need to get \(.*\) of archives\./download \1/' \
              -e 's/^After this operation, \(.*\) of additional disk space will be used\./installed \1/' | tr '\n' ' '
}

fresh_system
on_system "apt-get update" >/dev/null
echo "run.txt ($(listed run.txt | wc -w) packages): $(weight "$(listed run.txt)")"
on_system "dpkg --add-architecture i386 && apt-get update" >/dev/null
echo "run.txt and test.txt ($(listed run.txt | wc -w) + $(listed test.txt | wc -w) packages): $(weight "$(listed run.txt) $(listed test.txt)")"

fresh_system
log="$folder/first-run.log"
start=$EPOCHREALTIME
as_user "./scripts/run --version" >"$log" 2>&1 || { tail -30 "$log"; exit 1; }
first=$(seconds_since "$start")
echo "first ./scripts/run --version: $first s ($(grep -m1 'needs' "$log")); it printed: $(tail -1 "$log")"
start=$EPOCHREALTIME
as_user "bash -c 'rm -rf build/program && ./scripts/run --version'" >"$folder/build.log" 2>&1 \
    || { tail -30 "$folder/build.log"; exit 1; }
build=$(seconds_since "$start")
echo "the build alone, made again: $build s; so the set-up took about $((first - build)) s"
rm -rf "$system"
