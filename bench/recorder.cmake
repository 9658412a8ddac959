# SPDX-License-Identifier: GPL-3.0-or-later
# The acquisition recorder's lines per second (see bench_recorder.cpp for the goal).
lumetra_add_bench(bench_recorder SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_recorder.cpp LIBS lumetra_record)
