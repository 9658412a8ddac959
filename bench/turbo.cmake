# SPDX-License-Identifier: GPL-3.0-or-later
# CPU of the whole program at the full turbo rate (see bench_turbo.cpp for the goal). A plain
# program: it drives the whole application against lumetra-sim.
add_executable(bench_turbo ${CMAKE_CURRENT_LIST_DIR}/bench_turbo.cpp
                           ${CMAKE_CURRENT_LIST_DIR}/sim_process.h
                           ${CMAKE_CURRENT_LIST_DIR}/bench_prompt.h
                           ${CMAKE_CURRENT_LIST_DIR}/process_cost.h)
target_include_directories(bench_turbo PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(bench_turbo PRIVATE lumetra_app lumetra_sim_device)
target_compile_definitions(bench_turbo PRIVATE LUMETRA_SIM_PATH="$<TARGET_FILE:lumetra-sim>")
add_dependencies(bench_turbo lumetra-sim)
