// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The names SafeFile::replace() gives its temporary files beside a file: the file's name, a dot and six letters
// or digits. Shared by every platform's SafeFile, so that each finds what the other would leave.
namespace SafeFileNames {

QString temporaryFor(const QString &path); // a fresh random one
QStringList temporariesOf(const QString &path); // the full paths of those in path's folder now

} // namespace SafeFileNames
