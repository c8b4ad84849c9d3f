// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/ResidentMemory.h"

#include <malloc.h>
#include <windows.h>

// Unlocking pages that are not locked takes them out of the working set.
void ResidentMemory::releaseFilePages(QByteArrayView data)
{
    VirtualUnlock(const_cast<char *>(data.data()), SIZE_T(data.size()));
}

void ResidentMemory::trimHeap()
{
    _heapmin();
}
