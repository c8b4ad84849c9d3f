// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/PictureData.h"

#include <QResource>

// The assembler copies the file into the program, so no compiler has to read megabytes of it as a C array.
// POMELUND_PICTURE_DATA names the file. The block is followed by its size, which the assembler takes from the
// block itself. The compiler puts a top-level asm before all it writes itself, and names its sections as it
// goes; COFF knows no ".previous", so the text section is named back.
#ifdef _WIN32
#define POMELUND_READ_ONLY_SECTION ".section .rdata,\"dr\"\n"
#else
#define POMELUND_READ_ONLY_SECTION ".section .rodata\n"
#endif
asm(POMELUND_READ_ONLY_SECTION ".balign 4096\n"
                               ".globl pomelund_picture_data\n"
                               "pomelund_picture_data:\n"
                               ".incbin \"" POMELUND_PICTURE_DATA "\"\n"
                               "pomelund_picture_data_end:\n"
                               ".balign 8\n"
                               ".globl pomelund_picture_data_size\n"
                               "pomelund_picture_data_size:\n"
                               ".quad pomelund_picture_data_end - pomelund_picture_data\n"
                               ".text\n");

extern "C" const uchar pomelund_picture_data[];
extern "C" const quint64 pomelund_picture_data_size;

namespace {
const bool registered = QResource::registerResource(pomelund_picture_data);
}

QByteArrayView pictureData()
{
    Q_ASSERT(registered);
    return { pomelund_picture_data, qsizetype(pomelund_picture_data_size) };
}
