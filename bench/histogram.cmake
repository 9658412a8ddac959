# SPDX-License-Identifier: GPL-3.0-or-later
# The histogram's binning (see bench_histogram.cpp for the goals).
lumetra_add_bench(bench_histogram SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_histogram.cpp LIBS lumetra_model)
