# SPDX-License-Identifier: GPL-3.0-or-later
# CPU time from main() to the main window's first paint (see bench_startup.cpp for the goal).
# A plain program rather than a Google Benchmark: each start must be a fresh process.
add_executable(bench_startup ${CMAKE_CURRENT_LIST_DIR}/bench_startup.cpp)
target_link_libraries(bench_startup PRIVATE lumetra_app)
