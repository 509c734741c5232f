#!/usr/bin/env bash
# The program built on the null widget backend without its tests, as the README says it can be
# (SHEARVIEW_WIDGET_BACKEND=null, BUILD_TESTING=OFF): the whole build, the manual page made from
# the program's --help included, without a warning; then the program's command line, which it
# answers on every backend.
#
#   null_backend_build_test.sh <source folder> <build folder> <the project's version> <C++ compiler>
set -uo pipefail
source_dir="$1"
build_dir="$2"
version="$3"
compiler="$4"

# Two jobs, as CI has two cores: the other tests run beside this one.
if ! cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_CXX_COMPILER="$compiler" \
        -DSHEARVIEW_WIDGET_BACKEND=null -DBUILD_TESTING=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
        >"$build_dir.log" 2>&1 \
    || ! cmake --build "$build_dir" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-2}" >>"$build_dir.log" 2>&1; then
    echo "FAILED: the null backend's build without tests"
    tail -40 "$build_dir.log"
    exit 1
fi
echo "ok: the null backend's build without tests, its manual page included"
[[ -s "$build_dir/shearview.1.gz" ]] || { echo "FAILED: no manual page"; exit 1; }
bash "$(dirname "${BASH_SOURCE[0]}")/command_line_test.sh" "$build_dir/shearview" "$version" null
