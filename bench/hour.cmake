# SPDX-License-Identifier: GPL-3.0-or-later
# Memory of the window's reading path over a simulated hour (see bench_hour.cpp for the goal).
# A plain program: the six pages on a manual clock, no monitor needed.
add_executable(bench_hour ${CMAKE_CURRENT_LIST_DIR}/bench_hour.cpp
                          ${CMAKE_CURRENT_LIST_DIR}/bench_prompt.h
                          ${CMAKE_CURRENT_LIST_DIR}/resident_size.h)
target_include_directories(bench_hour PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(bench_hour PRIVATE lumetra_app)
