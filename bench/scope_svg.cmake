# SPDX-License-Identifier: GPL-3.0-or-later
# The Scope page's SVG at its longest span, as File > Export Picture writes it (see
# bench_scope_svg.cpp for the goals). A plain program: the page on a manual clock.
add_executable(bench_scope_svg ${CMAKE_CURRENT_LIST_DIR}/bench_scope_svg.cpp)
target_link_libraries(bench_scope_svg PRIVATE lumetra_display_widgets)
