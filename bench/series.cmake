# SPDX-License-Identifier: GPL-3.0-or-later
# The scope's series model and its paint (see bench_series.cpp and bench_scope_paint.cpp for
# the goals).
lumetra_add_bench(bench_series SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_series.cpp LIBS lumetra_model)
add_executable(bench_scope_paint ${CMAKE_CURRENT_LIST_DIR}/bench_scope_paint.cpp)
target_link_libraries(bench_scope_paint PRIVATE lumetra_painters benchmark::benchmark)
