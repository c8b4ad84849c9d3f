// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/LeaderboardFixture.h"

#include "platform/SongFont.h"
#include "tests/TestSupport.h"

// Prepares the leaderboard form before it is shown: the constructor installs the song font and
// sets grd, and open sets fcount ahead of Show.
LeaderboardFixture::LeaderboardFixture()
{
    installSongFont();
    form.grd = 1;
}

void LeaderboardFixture::open(int32_t score)
{
    form.fcount = score;
    form.Show(gate, sPath());
}

QList<int> LeaderboardFixture::soundIds() const
{
    return soundIdsOf(sound);
}
