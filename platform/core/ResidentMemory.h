// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>

// Gives memory the program no longer needs back to the system at once, rather than whenever it wants it back.
namespace ResidentMemory {
// Every page data lies on, read-only pages mapped from the program's file: they, and whatever else lies on them,
// are read in again from the file should they be touched once more.
void releaseFilePages(QByteArrayView data);
// The heap's free memory, kept by the allocator for the next allocation.
void trimHeap();
} // namespace ResidentMemory
