# SPDX-License-Identifier: GPL-3.0-or-later
# The soak run (see soak.cpp for what passes): the whole program against lumetra-sim at the
# full turbo rate with acquisitions recording, for minutes or hours. scripts/soak.sh runs it.
add_executable(soak ${CMAKE_CURRENT_LIST_DIR}/soak.cpp
                    ${CMAKE_CURRENT_LIST_DIR}/sim_process.h
                    ${CMAKE_CURRENT_LIST_DIR}/bench_prompt.h
                    ${CMAKE_CURRENT_LIST_DIR}/resident_size.h
                    ${CMAKE_CURRENT_LIST_DIR}/ui_lateness.h
                    ${CMAKE_CURRENT_LIST_DIR}/acquisition_file_check.h)
target_include_directories(soak PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(soak PRIVATE lumetra_app lumetra_sim_device)
target_compile_definitions(soak PRIVATE LUMETRA_SIM_PATH="$<TARGET_FILE:lumetra-sim>")
add_dependencies(soak lumetra-sim)
