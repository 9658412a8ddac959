# SPDX-License-Identifier: GPL-3.0-or-later
# The instrument server under load: four scripts taking every reading of the full turbo
# stream, and the round trip of FETCh? (see bench_remote.cpp for the goals). A plain program:
# the scripts run in a process of their own so that the program's CPU is its own.
add_executable(bench_remote ${CMAKE_CURRENT_LIST_DIR}/bench_remote.cpp
                            ${CMAKE_CURRENT_LIST_DIR}/sim_process.h
                            ${CMAKE_CURRENT_LIST_DIR}/bench_prompt.h
                            ${CMAKE_CURRENT_LIST_DIR}/process_cost.h)
target_include_directories(bench_remote PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(bench_remote PRIVATE lumetra_app Threads::Threads)
target_compile_definitions(bench_remote PRIVATE LUMETRA_SIM_PATH="$<TARGET_FILE:lumetra-sim>")
add_dependencies(bench_remote lumetra-sim)
