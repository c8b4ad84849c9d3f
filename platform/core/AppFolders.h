// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Where this platform keeps the program and the user's own files.
namespace AppFolders {

// "pomelund" in the user's data folder, whatever the program file is called; empty when the system names no
// data folder.
QString perUser();
// Whether programFolder is where an installation put the program.
bool isInstalled(const QString &programFolder);

} // namespace AppFolders
