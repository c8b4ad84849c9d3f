// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/TestSupport.h"

#include "platform/SongFont.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

int soundId(const QByteArray &wav)
{
    // Loaded once and shared by later calls. A fixture's resourceRoot does not reach it, so wav is
    // matched against the default resources.
    static const Resources catalogue;
    for (int id = 101; id <= 124; ++id) {
        if (catalogue.sound(id) == wav)
            return id;
    }
    return 0;
}

QList<int> soundIdsOf(const RecordingSoundPlayer &player)
{
    QList<int> ids;
    for (const auto &request : player.requests())
        ids.append(soundId(request.wav));
    return ids;
}

void clickTwice(QWidget &control, int gapMs)
{
    QWindow *window = control.window()->windowHandle();
    QVERIFY(window);
    const QPointF local = control.mapTo(control.window(), QPointF(control.rect().center()));
    const QPointF global = control.mapToGlobal(QPointF(control.rect().center()));
    // Far from any earlier click of QTest's, so that only this pair can make a double-click.
    const int at = QTest::lastMouseTimestamp + 10 * QTest::mouseDoubleClickInterval;
    // The gap exists only in the time stamps; nothing sleeps. With gapMs 200 the presses are at 0
    // and 200 ms after at, the releases at 100 and 300.
    for (const int pressAt : { at, at + gapMs }) {
        qt_handleMouseEvent(
            window, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, Qt::NoModifier, pressAt);
        qt_handleMouseEvent(window, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
            Qt::NoModifier, pressAt + gapMs / 2);
        QCoreApplication::processEvents();
    }
    // Keeps QTest's next click from pairing with the second press.
    QTest::lastMouseTimestamp = at + gapMs + 10 * QTest::mouseDoubleClickInterval;
}

QList<Form1 *> openInstructions()
{
    QList<Form1 *> open;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *form = qobject_cast<Form1 *>(window); form && form->isVisible())
            open << form;
    }
    return open;
}

void deleteDeferredWidgets()
{
    // The null receiver takes in every object with a deferred deletion pending.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void GameDriver::startGame()
{
    form->show();
    click(form->PicB);
}

void GameDriver::click(QWidget &control)
{
    QTest::mouseClick(&control, Qt::LeftButton);
}

void GameDriver::answerAllButTheLast()
{
    // A reference, so the loop sees each click advance nQuestion. With nMaxPic 10 and nRepeat 2 it
    // stops at nQuestion 12.
    const GameState &s = form->state();
    while (s.nQuestion < s.nMaxPic + s.nRepeat)
        answerRight();
}

void GameDriver::finishBoard()
{
    // A running Timer2 marks the completed board; bPlaying ends the loop if the game stops first.
    while (!form->Timer2.isEnabled() && form->state().bPlaying)
        answerRight();
}

void GameDriver::loseAllLives()
{
    while (form->state().bPlaying)
        answerWrong();
}

GameFixture::GameFixture(Chance chance, const QString &resourceRoot)
    : resources(resourceRoot)
{
    SongFont::install();
    RandomSource &source = chance == Chance::Scripted ? static_cast<RandomSource &>(random) : clockRandom;
    // Built here rather than in the initializer list: form belongs to the base, which is
    // constructed before the members handed over here.
    form = std::make_unique<Form2>(Form2::Services { resources, sound, clock, source, folder.path() });
}

void GameFixture::nextBoardOnLevel(int16_t level)
{
    state().nLevel = level;
    state().nLevelStart = 32767; // no score can rise further above it
    finishBoard();
    // Cleared before the clock moves, so sounds requested during the pause or by the next board
    // remain.
    sound.clear();
    clock.advance(6 * form->Timer2.interval());
}

QList<int> GameFixture::soundIds() const
{
    return soundIdsOf(sound);
}

// Bytes that match no catalogue sound keep their place with id 0, so positions agree with
// soundIds().
GameFixture::Sounds GameFixture::sounds() const
{
    Sounds pairs;
    for (const auto &request : sound.requests())
        pairs.append({ soundId(request.wav), request.mode });
    return pairs;
}
