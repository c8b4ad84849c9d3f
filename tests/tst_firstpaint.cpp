// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the game keeps of the system, in a process of its own that has painted nothing before: the threads of the
// first paint, the program's pages of the pictures drawn and the sounds read, and the font files the texts need.
#include "leaderboard/Form3Controls.h"
#include "resources/PictureData.h"
#include "resources/ResourceIds.h"
#include "tests/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QResource>
#include <QTest>
#include <unistd.h>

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

// Whether any page that data lies on is mapped into this process: the present bit of its entry in
// /proc/self/pagemap.
bool anyPageMapped(QByteArrayView data)
{
    QFile pagemap(QStringLiteral("/proc/self/pagemap"));
    if (!pagemap.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return true;
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    const auto first = quintptr(data.data()) / page;
    const auto last = (quintptr(data.data()) + quintptr(data.size()) - 1) / page;
    for (quintptr at = first; at <= last; ++at) {
        quint64 entry = 0;
        if (!pagemap.seek(qint64(at * sizeof entry))
            || pagemap.read(reinterpret_cast<char *>(&entry), sizeof entry) != sizeof entry || entry >> 63 != 0)
            return true;
    }
    return false;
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

    // Once the window is drawn, the pages of the pictures drawn from the program's file are given back to the
    // system, each to the last: none of the scene's rows stays mapped.
    void theDrawnSceneLeavesNoPageMapped()
    {
        const QImage scene = storedPicture(u":/pomelund/bitmap/200.bmp", 1);
        GameFixture game;
        game.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(game.form.get()));
        game.form->repaint();
        QCoreApplication::processEvents();
        QVERIFY(!anyPageMapped({ reinterpret_cast<const char *>(scene.constBits()), scene.sizeInBytes() }));
    }

    // A sound is copied out of the program, and the pages of the built-in sounds go back to the system: none stays
    // mapped, not even those that reading it mapped around it.
    void aSoundReadLeavesNoSoundPageMapped()
    {
        // Found first: looking a resource up reads the catalogue's index, beside which the first sounds lie.
        QList<QByteArrayView> sounds;
        for (int id = ResourceId::WordSoundBase; id <= ResourceId::NoPlaceSound; ++id) {
            const QResource sound(QStringLiteral(":/pomelund/sounds/%1.wav").arg(id));
            sounds << QByteArrayView(reinterpret_cast<const char *>(sound.data()), sound.size());
        }
        QVERIFY(!Resources().sound(ResourceId::Tune).isEmpty());
        for (qsizetype i = 0; i < sounds.size(); ++i)
            QVERIFY2(!sounds[i].isEmpty() && !anyPageMapped(sounds[i]), qPrintable(QString::number(101 + i)));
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
