# SPDX-License-Identifier: GPL-3.0-or-later
# Framer and turbo conversion throughput (see bench_framer.cpp for the goal).
lumetra_add_bench(bench_framer SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_framer.cpp LIBS lumetra_link)
