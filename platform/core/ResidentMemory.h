// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>

// Gives memory the program no longer needs back to the system at once, rather than whenever it wants it back.
namespace ResidentMemory {
// The whole pages inside data, read-only pages mapped from the program's file: they are read in again from the
// file should they be touched once more.
void releaseFilePages(QByteArrayView data);
// The heap's free memory, kept by the allocator for the next allocation.
void trimHeap();
// Large blocks, such as a picture's pixels, each in pages of its own that go back to the system when the block
// is freed, rather than in the heap, where a freed block may stay resident among blocks still used.
void keepLargeBlocksApart();
} // namespace ResidentMemory
