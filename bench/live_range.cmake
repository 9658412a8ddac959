# SPDX-License-Identifier: GPL-3.0-or-later
# The pages' figures of a stretch of the live trace (see bench_live_range.cpp for the goal).
lumetra_add_bench(bench_live_range SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_live_range.cpp
                  LIBS lumetra_record)
