# SPDX-License-Identifier: GPL-3.0-or-later
# The statistics engine and the run control's per-reading step (see bench_statistics.cpp for
# the goal).
lumetra_add_bench(bench_statistics SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_statistics.cpp LIBS lumetra_model)
