// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's windows painted in a process of its own that has painted nothing before: the threads of the first
// paint, and the font files the texts need.
#include "leaderboard/Form3Controls.h"
#include "tests/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

namespace {

qsizetype threadsOfThisProcess()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

bool mapsChineseFace()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("NotoSerifCJK");
}

// Draws every shown window at once, with its controls.
void repaintWindows()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->repaint();
}

} // namespace

class FirstPaintTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The window is drawn on the thread that shows it: copying the scene's rows starts no pool of threads.
    void theFirstPaintStartsNoThread()
    {
        GameFixture game;
        const qsizetype before = threadsOfThisProcess();
        game.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(game.form.get()));
        game.form->repaint();
        QCOMPARE(threadsOfThisProcess(), before);
    }

    // Every text the game writes is drawn from the Song face the program brings: the words, the score, the
    // instructions and the leaderboard's captions. The whole Chinese face, a collection of 26 MB, is opened only
    // for a name the game did not write, such as one a child types.
    void onlyANameOpensTheChineseFace()
    {
        GameFixture game;
        game.form->Label3.setText(QStringLiteral("watermelon"));
        game.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(game.form.get()));
        game.click(game.form->PicBh);
        Form1 *instructions = openInstructions().value(0);
        QVERIFY(instructions && QTest::qWaitForWindowExposed(instructions));
        repaintWindows();
        QVERIFY(!mapsChineseFace());
        instructions->close();
        game.startGame();
        game.loseAllLives();
        Form3 &leaderboard = game.form->LeaderboardWindow;
        QVERIFY(QTest::qWaitForWindowExposed(&leaderboard));
        repaintWindows();
        QVERIFY(!mapsChineseFace());
        leaderboard.controls()->Text1.setText(QStringLiteral("王芳"));
        leaderboard.repaint();
        QVERIFY(mapsChineseFace());
    }
};

QTEST_MAIN(FirstPaintTest)
#include "tst_firstpaint.moc"
