# SPDX-License-Identifier: GPL-3.0-or-later
# Reading classifier speed (see bench_reading_line.cpp for the goal).
lumetra_add_bench(bench_reading_line SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_reading_line.cpp
                  LIBS lumetra_link)
