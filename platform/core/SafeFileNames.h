// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The names SafeFile::replace() gives its temporary files beside a file: hidden, the file's name, a dot, six
// letters or digits and a marker no person gives a file, e.g. ".tivro1.tmp.Ab3dE9.pomelund-tmp" beside
// "tivro1.tmp". Shared by every platform's SafeFile, so that each finds what the other would leave, and nothing
// else in the folder is ever taken for one.
namespace SafeFileNames {

QString temporaryFor(const QString &path); // a fresh random one
QStringList temporariesOf(const QString &path); // the full paths of those in path's folder now

} // namespace SafeFileNames
