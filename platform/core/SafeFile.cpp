// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/SafeFile.h"

QString SafeFile::Error::toString() const
{
    switch (kind) {
    // Leaves the switch for the last return, as a value outside the enum would.
    case None:
        break;
    case Busy:
        return QStringLiteral("another program holds the lock");
    case NotRegularFile:
        return QStringLiteral("not a regular file");
    case TooLarge:
        return QStringLiteral("larger than allowed");
    case Changed:
        return QStringLiteral("changed while it was read");
    case System:
        // Here arg() fills in the literal alone, so a percent sign in the system's message is
        // never taken for a placeholder.
        return systemMessage(systemCode) + QStringLiteral(" (system code %1)").arg(systemCode);
    }
    return QStringLiteral("no error");
}
