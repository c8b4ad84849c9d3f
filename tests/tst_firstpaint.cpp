// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game window's first paint, in a process of its own that has painted nothing before.
#include "tests/TestSupport.h"

#include <QDir>
#include <QTest>

namespace {

qsizetype threadsOfThisProcess()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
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
};

QTEST_MAIN(FirstPaintTest)
#include "tst_firstpaint.moc"
