# SPDX-License-Identifier: GPL-3.0-or-later
# Zooming and panning the Scope's trace of a night of readings (see bench_scope_zoom.cpp for
# the goals). A plain program: the series, the view and the painters, no window.
add_executable(bench_scope_zoom ${CMAKE_CURRENT_LIST_DIR}/bench_scope_zoom.cpp)
target_link_libraries(bench_scope_zoom PRIVATE lumetra_painters)
