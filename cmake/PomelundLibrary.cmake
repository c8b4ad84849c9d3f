# SPDX-FileCopyrightText: 2026 The Pomelund developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# pomelund_library(NAME SOURCE...): the static library NAME of the current folder. Its include root holds only
# that folder, as a link named after it, so that "folder/File.h" is found by the library itself and by what links
# it, and an include of a folder the library may not use fails to compile.
function(pomelund_include_root target)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    set(root ${PROJECT_BINARY_DIR}/include/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

function(pomelund_library name)
    add_library(${name} STATIC ${ARGN})
    pomelund_include_root(${name})
endfunction()
