// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/SoundPlayer.h"
#include "resources/Resources.h"
#include "tests/SoundRecorder.h"

#include <QObject>
#include <memory>

// What every program sound player does, heard at the sink, written once: each player's suite derives from it,
// makes its player and hears it through its own recorder, and the private slots below are tests of that suite.
class SoundPlayerContract : public QObject
{
    Q_OBJECT
protected:
    // A new player, ready to play; null where it has nothing to play on.
    virtual std::unique_ptr<SoundPlayer> makePlayer() = 0;
    virtual SoundRecorder &recorder() = 0;

private Q_SLOTS:
    void newRequestStopsTheOldSound_data();
    void newRequestStopsTheOldSound();
    void waitModeReturnsAfterTheSoundsEnd();
    void noSoundPlaysNothingAndStopsTheOld_data();
    void noSoundPlaysNothingAndStopsTheOld();
    void backgroundModeAndNoSoundReturnAtOnce_data();
    void backgroundModeAndNoSoundReturnAtOnce();
    void waitModeEndsAtItsLimitWhenTheSinkStops();

private:
    Resources m_resources;
};
