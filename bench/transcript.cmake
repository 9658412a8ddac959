# SPDX-License-Identifier: GPL-3.0-or-later
# Transcript speed under a flood of noise lines (see bench_transcript.cpp for the goal).
lumetra_add_bench(bench_transcript SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_transcript.cpp
                  LIBS lumetra_link)
