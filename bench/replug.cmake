# SPDX-License-Identifier: GPL-3.0-or-later
# Taking a lost monitor up again (see bench_replug.cpp for the goal). A plain program: it
# drives the whole application against lumetra-sim, which loses and returns its monitor.
add_executable(bench_replug ${CMAKE_CURRENT_LIST_DIR}/bench_replug.cpp
                            ${CMAKE_CURRENT_LIST_DIR}/sim_process.h
                            ${CMAKE_CURRENT_LIST_DIR}/bench_prompt.h
                            ${CMAKE_CURRENT_LIST_DIR}/process_cost.h
                            ${CMAKE_CURRENT_LIST_DIR}/resident_size.h)
target_include_directories(bench_replug PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(bench_replug PRIVATE lumetra_app)
target_compile_definitions(bench_replug PRIVATE LUMETRA_SIM_PATH="$<TARGET_FILE:lumetra-sim>")
add_dependencies(bench_replug lumetra-sim)
