# SPDX-License-Identifier: GPL-3.0-or-later
# Connection speed and memory over connect/disconnect cycles (see bench_connection.cpp for
# the goals). A plain program: it drives the whole application against lumetra-sim.
add_executable(bench_connection ${CMAKE_CURRENT_LIST_DIR}/bench_connection.cpp
                                ${CMAKE_CURRENT_LIST_DIR}/sim_process.h
                                ${CMAKE_CURRENT_LIST_DIR}/bench_prompt.h)
target_include_directories(bench_connection PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(bench_connection PRIVATE lumetra_app)
target_compile_definitions(bench_connection PRIVATE LUMETRA_SIM_PATH="$<TARGET_FILE:lumetra-sim>")
add_dependencies(bench_connection lumetra-sim)
