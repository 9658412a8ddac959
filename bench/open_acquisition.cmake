# SPDX-License-Identifier: GPL-3.0-or-later
# A night's acquisition file opened again: the time to the Scope's first picture, the memory
# the opening takes, and a stretch's figures (see bench_open_acquisition.cpp for the goals).
add_executable(bench_open_acquisition ${CMAKE_CURRENT_LIST_DIR}/bench_open_acquisition.cpp)
target_link_libraries(bench_open_acquisition PRIVATE lumetra_record)
