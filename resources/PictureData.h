// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>

// The pictures' resource data as rcc wrote it, uncompressed, placed in the program as it is and registered under
// :/pomelund before main runs. Pictures are decoded straight from these pages, which the program maps from its
// own file; once decoded, the pages can be given back.
QByteArrayView pictureData();
