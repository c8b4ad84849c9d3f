// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/LeaderboardFixture.h"

#include "platform/SongFont.h"
#include "tests/TestSupport.h"

// Opens the leaderboard form on virtual time with recorded sound; the font is installed after form
// is built but before open().
LeaderboardFixture::LeaderboardFixture()
{
    SongFont::install();
}

void LeaderboardFixture::open(int32_t score)
{
    form.Show(gate, sPath(), 1, score);
}

QList<int> LeaderboardFixture::soundIds() const
{
    return soundIdsOf(sound);
}
