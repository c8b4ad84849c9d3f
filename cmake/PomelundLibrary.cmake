# SPDX-FileCopyrightText: 2026 The Pomelund developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# pomelund_library(NAME SOURCE...): the static library NAME of the current folder, with that folder's include root.
# pomelund_include_root(TARGET): gives TARGET the include root of the current folder, build/include/FOLDER, which
# holds only a link FOLDER to it. So "folder/File.h" is found by the target itself and by what links it, and an
# include of a folder the target does not link fails to compile.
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
