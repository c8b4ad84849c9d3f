// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/ResidentMemory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

void ResidentMemory::releaseFilePages(QByteArrayView data)
{
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    // Rounds outwards to whole pages, since madvise wants a page-aligned start: with 4096-byte
    // pages, 4000 bytes at address 5000 give 4096 to 12288, two pages.
    const auto begin = quintptr(data.data()) / page * page;
    const auto end = (quintptr(data.data()) + quintptr(data.size()) + page - 1) / page * page;
    if (!data.isEmpty())
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_DONTNEED);
}

void ResidentMemory::trimHeap()
{
#ifdef __GLIBC__
    // Zero keeps no spare room at the heap's top.
    malloc_trim(0);
#endif
}
