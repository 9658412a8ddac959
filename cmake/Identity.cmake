# SPDX-License-Identifier: GPL-3.0-or-later
# Who the program is, in one place: the desktop entry, the AppStream metadata, the programs'
# --version and the About box take these values (configure_file). debian/control cannot be
# configured: scripts/check-identity.sh (run by scripts/package.sh and by a test) checks that
# it says the same.

# The version is the project's (2.0.0). The About box and the update file show it as
# d.dd.dd (2.00.00), derived here so that both spellings change together.
set(LUMETRA_VERSION ${PROJECT_VERSION})
math(EXPR lumetra_minor_tens "${PROJECT_VERSION_MINOR} / 10")
math(EXPR lumetra_minor_ones "${PROJECT_VERSION_MINOR} % 10")
math(EXPR lumetra_patch_tens "${PROJECT_VERSION_PATCH} / 10")
math(EXPR lumetra_patch_ones "${PROJECT_VERSION_PATCH} % 10")
set(LUMETRA_DISPLAY_VERSION
    "${PROJECT_VERSION_MAJOR}.${lumetra_minor_tens}${lumetra_minor_ones}.${lumetra_patch_tens}${lumetra_patch_ones}")
# The day this version was released, for the AppStream release entry.
set(LUMETRA_RELEASE_DATE 2026-12-15)

set(LUMETRA_APP_ID example.corvanta.PCLumetra)
set(LUMETRA_ORGANIZATION Corvanta)
set(LUMETRA_HOMEPAGE https://www.corvanta.example/pc-lumetra/)
set(LUMETRA_HELP_URL ${LUMETRA_HOMEPAGE}manual/)
set(LUMETRA_BUGTRACKER ${LUMETRA_HOMEPAGE}issues/)
set(LUMETRA_SCREENSHOTS_URL ${LUMETRA_HOMEPAGE}images/)
set(LUMETRA_MAINTAINER_NAME "PC-LUMETRA support")
set(LUMETRA_MAINTAINER_EMAIL support@corvanta.example)
set(LUMETRA_MAINTAINER "${LUMETRA_MAINTAINER_NAME} <${LUMETRA_MAINTAINER_EMAIL}>")

# The values for C++: lumetra_identity.h, through the interface library lumetra_identity.
configure_file(${CMAKE_CURRENT_LIST_DIR}/lumetra_identity.h.in
               ${CMAKE_BINARY_DIR}/identity/lumetra_identity.h @ONLY)
add_library(lumetra_identity INTERFACE)
target_include_directories(lumetra_identity INTERFACE ${CMAKE_BINARY_DIR}/identity)
