# SPDX-License-Identifier: GPL-3.0-or-later
# A pulse-based acquisition at the full turbo rate through the whole program (see
# bench_acquisition.cpp for the goals). A plain program: it drives the application against
# lumetra-sim.
add_executable(bench_acquisition ${CMAKE_CURRENT_LIST_DIR}/bench_acquisition.cpp
                                 ${CMAKE_CURRENT_LIST_DIR}/sim_process.h
                                 ${CMAKE_CURRENT_LIST_DIR}/bench_prompt.h
                          ${CMAKE_CURRENT_LIST_DIR}/resident_size.h
                          ${CMAKE_CURRENT_LIST_DIR}/ui_lateness.h
                          ${CMAKE_CURRENT_LIST_DIR}/acquisition_file_check.h)
target_include_directories(bench_acquisition PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(bench_acquisition PRIVATE lumetra_app lumetra_sim_device)
target_compile_definitions(bench_acquisition PRIVATE LUMETRA_SIM_PATH="$<TARGET_FILE:lumetra-sim>")
add_dependencies(bench_acquisition lumetra-sim)
