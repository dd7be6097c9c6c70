#!/usr/bin/env bash
# Builds the page reader's fuzz target with AddressSanitizer and UBSan (g++,
# the project's own system packages) and runs it.
#   bash tools/fuzz/run_page.sh [seconds=60] [seed=1]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out="$root/build/fuzz"
mkdir -p "$out"
if [ ! -x "$out/fuzz_page" ] || [ -n "$(find "$root/cpp/components/page_layers" "$root/tools/fuzz" -newer "$out/fuzz_page" -name '*.[ch]pp')" ]; then
  g++ -std=c++20 -O1 -g -fsanitize=address,undefined -fno-omit-frame-pointer -DPAGE_ARENA_EACH_MALLOC -I"$root/cpp" \
    "$root/tools/fuzz/fuzz_page.cpp" \
    "$root"/cpp/components/page_layers/{html_tree,css_rules,page_walk,page_signals,page_verdict}.cpp \
    "$root"/cpp/core/*.cpp \
    $(pkg-config --cflags --libs gumbo libpcre2-8 icu-uc icu-i18n libcrypto) -o "$out/fuzz_page"
fi
cd "$out"
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ASAN_OPTIONS=detect_leaks=1 ./fuzz_page "${1:-60}" "${2:-1}"
