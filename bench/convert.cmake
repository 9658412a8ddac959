# SPDX-License-Identifier: GPL-3.0-or-later
# lumetra-cli convert on a 1 GB acquisition file: speed and resident size (see
# bench_convert.cpp for the goals). A plain program that runs the real command.
add_executable(bench_convert ${CMAKE_CURRENT_LIST_DIR}/bench_convert.cpp)
target_link_libraries(bench_convert PRIVATE lumetra_record)
target_compile_definitions(bench_convert PRIVATE LUMETRA_CLI_PATH="$<TARGET_FILE:lumetra-cli>")
add_dependencies(bench_convert lumetra-cli)
