# SPDX-FileCopyrightText: 2026 The Pomelund developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# pomelund_library(NAME SOURCE...): the static library NAME of the current folder, with that folder's include root.
# pomelund_include_root(TARGET): gives TARGET the include root of the current folder FOLDER (its path in the
# source tree, such as platform or platform/core), a folder of the build that holds only a link FOLDER to it. So
# "FOLDER/File.h" is found by the target itself and by what links it, and an include of a folder the target does
# not link fails to compile.
function(pomelund_include_root target)
    cmake_path(RELATIVE_PATH CMAKE_CURRENT_SOURCE_DIR BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE folder)
    string(REPLACE "/" "-" root_name ${folder})
    set(root ${PROJECT_BINARY_DIR}/include/${root_name})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

function(pomelund_library name)
    add_library(${name} STATIC ${ARGN})
    pomelund_include_root(${name})
endfunction()
