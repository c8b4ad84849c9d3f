// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/PictureData.h"

#include "platform/core/ResidentMemory.h"

#include <QResource>
#include <algorithm>

// The assembler copies each file into the program, so no compiler has to read megabytes of it as a C array.
// Every block starts on a page of its own and is followed by its size, which the assembler takes from the block
// itself. The compiler puts a top-level asm before all it writes itself, and names its sections as it goes; COFF
// knows no ".previous", so the text section is named back.
#ifdef _WIN32
#define POMELUND_READ_ONLY_SECTION ".section .rdata,\"dr\"\n"
#else
#define POMELUND_READ_ONLY_SECTION ".section .rodata\n"
#endif
#define POMELUND_EMBED(symbol, file)                                                                                   \
    asm(POMELUND_READ_ONLY_SECTION ".balign 4096\n"                                                                    \
                                   ".globl " #symbol "\n" #symbol ":\n"                                                \
                                   ".incbin \"" file "\"\n" #symbol "_end:\n"                                          \
                                   ".balign 8\n"                                                                       \
                                   ".globl " #symbol "_size\n" #symbol "_size:\n"                                      \
                                   ".quad " #symbol "_end - " #symbol "\n"                                             \
                                   ".text\n");                                                                         \
    extern "C" const uchar symbol[];                                                                                   \
    extern "C" const quint64 symbol##_size;

// POMELUND_PICTURE_DATA names the catalogue's resource file; POMELUND_STORED_PICTURES the list the build wrote
// of every picture's rows: POMELUND_STORED_PICTURE(NUMBER, PATH, WIDTH, HEIGHT, FILE).
POMELUND_EMBED(pomelund_picture_data, POMELUND_PICTURE_DATA)
#define POMELUND_STORED_PICTURE(number, path, width, height, file) POMELUND_EMBED(pomelund_rows_##number, file)
#include POMELUND_STORED_PICTURES
#undef POMELUND_STORED_PICTURE

namespace {

const bool registered = QResource::registerResource(pomelund_picture_data);

struct StoredPicture
{
    QStringView path;
    int width;
    int height;
    const uchar *rows;
    const quint64 &bytes;
};

const StoredPicture storedPictures[] = {
#define POMELUND_STORED_PICTURE(number, path, width, height, file)                                                     \
    { u"" path, width, height, pomelund_rows_##number, pomelund_rows_##number##_size },
#include POMELUND_STORED_PICTURES
#undef POMELUND_STORED_PICTURE
};

} // namespace

QImage storedPicture(QStringView path, qreal pixelRatio)
{
    Q_ASSERT(registered);
    const auto *picture = std::find_if(std::begin(storedPictures), std::end(storedPictures),
        [path](const StoredPicture &stored) { return stored.path == path; });
    if (picture == std::end(storedPictures) || picture->bytes != quint64(picture->width) * picture->height * 4)
        return {};
    // Read-only: whatever would write into the pixels works on a copy.
    QImage image(picture->rows, picture->width, picture->height, qsizetype(picture->width) * 4, QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    return image;
}

void releaseStoredPictures()
{
    for (const StoredPicture &picture : storedPictures)
        ResidentMemory::releaseFilePages({ picture.rows, qsizetype(picture.bytes) });
}
