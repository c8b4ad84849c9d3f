// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game window's first paint, in a process of its own that has painted nothing before: the threads and the
// font files it needs.
#include "tests/TestSupport.h"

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

    // The score and the words are drawn from the Song face's ASCII that the program brings: the whole Chinese
    // face, a collection of 26 MB, is opened only for Chinese text.
    void theFirstPaintOpensNoChineseFace()
    {
        GameFixture game;
        game.form->Label3.setText(QStringLiteral("watermelon"));
        game.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(game.form.get()));
        game.form->repaint();
        QVERIFY(!mapsChineseFace());
        game.form->Label3.setText(QStringLiteral("西瓜"));
        game.form->repaint();
        QVERIFY(mapsChineseFace());
    }
};

QTEST_MAIN(FirstPaintTest)
#include "tst_firstpaint.moc"
