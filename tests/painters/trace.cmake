# SPDX-License-Identifier: GPL-3.0-or-later
lumetra_add_test(test_trace_window SOURCES trace_window_test.cpp
  LIBS lumetra_gui_test_main lumetra_painters lumetra_test_common Qt6::Gui)
