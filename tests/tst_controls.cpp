// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the windows are built on: the timers on virtual and on real time, the program's chance, the recording
// sound player, control arrays, a window's place on the screen, and the Song face of the captions.
#include "controls/ControlArray.h"
#include "controls/PictureBox.h"
#include "controls/QtTimerDriver.h"
#include "controls/Timer.h"
#include "controls/WindowPlacement.h"
#include "game/RandomSource.h"
#include "platform/SongFont.h"
#include "resources/Resources.h"
#include "tests/ManualClock.h"
#include "tests/RecordingSoundPlayer.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <chrono>

namespace {

// Counts the Move events a widget receives.
class MoveCounter : public QObject
{
public:
    explicit MoveCounter(QWidget &widget) { widget.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        count += event->type() == QEvent::Move ? 1 : 0;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class ControlsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A running timer ticks once per interval, counted from its start.
    void timerTicksOncePerIntervalFromItsStart()
    {
        ManualClock clock;
        QList<qint64> ticks;
        Timer timer(clock, 200, [&] { ticks << clock.now(); });
        clock.advance(500);
        QVERIFY(ticks.isEmpty()); // stopped timers never tick
        timer.start();
        clock.advance(1000);
        QCOMPARE(ticks, QList<qint64>({ 700, 900, 1100, 1300, 1500 }));
    }

    // Starting a running timer again begins a fresh interval; stopping it ends the ticks.
    void startingAgainRestartsTheInterval()
    {
        ManualClock clock;
        QList<qint64> ticks;
        Timer timer(clock, 800, [&] { ticks << clock.now(); });
        timer.start();
        clock.advance(500);
        timer.start();
        clock.advance(1000);
        QCOMPARE(ticks, QList<qint64>({ 1300 }));
        timer.stop();
        clock.advance(5000);
        QCOMPARE(ticks.size(), 1);
    }

    // Ticks that fall due while the thread is blocked are delivered once afterwards, never as a burst, and the
    // timer then keeps its phase.
    void ticksMissedWhileBlockedComeOnceNotInABurst()
    {
        ManualClock clock;
        QList<qint64> ticks;
        Timer timer(clock, 100, [&] { ticks << clock.now(); });
        timer.start();
        clock.advance(150); // tick at 100
        clock.elapseBlocked(400); // 200, 300, 400 and 500 fall due meanwhile
        clock.advance(0);
        QCOMPARE(ticks, QList<qint64>({ 100, 550 }));
        clock.advance(100);
        QCOMPARE(ticks, QList<qint64>({ 100, 550, 600 }));
    }

    // A handler that blocks (a sound played in wait mode) delays the other timers' ticks; each comes once.
    void aBlockingHandlerDelaysOtherTimersOnce()
    {
        ManualClock clock;
        QList<QString> log;
        Timer slow(clock, 300, [&] {
            log << QStringLiteral("slow %1").arg(clock.now());
            clock.elapseBlocked(250);
        });
        Timer fast(clock, 100, [&] { log << QStringLiteral("fast %1").arg(clock.now()); });
        slow.start();
        fast.start();
        clock.advance(600);
        QCOMPARE(log,
            QList<QString>({ QStringLiteral("fast 100"), QStringLiteral("fast 200"), QStringLiteral("slow 300"),
                QStringLiteral("fast 550"), QStringLiteral("slow 600"), QStringLiteral("fast 850") }));
    }

    // Changing the interval of a stopped timer takes effect at its next start.
    void intervalChangedWhileStoppedAppliesAtNextStart()
    {
        ManualClock clock;
        QList<qint64> ticks;
        Timer timer(clock, 200, [&] { ticks << clock.now(); });
        timer.setInterval(180);
        QVERIFY(!timer.isEnabled());
        timer.start();
        clock.advance(400);
        QCOMPARE(ticks, QList<qint64>({ 180, 360 }));
    }

    // The program's timers: each runs a precise, repeating QTimer at the interval it is started with; a start
    // drops the tick that was due and counts a fresh interval from now, and stop ends the ticks. Seen on the
    // QTimer and with a tick due at once, without waiting for real time.
    void theProgramsTimersArePreciseAndRestartOnStart()
    {
        QtTimerDriver driver;
        int ticks = 0;
        const std::unique_ptr<TimerSchedule> schedule = driver.schedule([&] { ++ticks; });
        const QTimer &timer = dynamic_cast<QtSchedule &>(*schedule).timer();
        QCOMPARE(timer.timerType(), Qt::PreciseTimer);
        QVERIFY(!timer.isActive());

        schedule->start(200);
        QVERIFY(timer.isActive());
        QVERIFY(!timer.isSingleShot());
        QCOMPARE(timer.interval(), 200);

        schedule->start(0);
        QCoreApplication::processEvents();
        QCOMPARE(ticks, 1); // a tick due at once comes with the next events
        schedule->start(60000);
        QCoreApplication::processEvents();
        QCOMPARE(ticks, 1);
        QCOMPARE(timer.interval(), 60000);
        QVERIFY(timer.remainingTime() > 59000);

        schedule->start(0);
        schedule->stop();
        QCoreApplication::processEvents();
        QCOMPARE(ticks, 1);
        QVERIFY(!timer.isActive());
    }

    // Two runs of the program deal different boards: two fresh sources, as two runs begin with, reseeded at two
    // different readings of the clock draw different numbers.
    void freshSourcesReseededAtDifferentTimesDrawDifferently()
    {
        auto draw = [](ClockSeededRandom &random) {
            random.reseed();
            QList<float> numbers;
            for (int i = 0; i < 8; ++i)
                numbers << random.next();
            return numbers;
        };
        ClockSeededRandom firstRun;
        const QList<float> first = draw(firstRun);
        const auto reading = std::chrono::high_resolution_clock::now();
        while (std::chrono::high_resolution_clock::now() == reading) { } // until the clock has moved on
        ClockSeededRandom secondRun;
        QVERIFY(draw(secondRun) != first);
    }

    // The recording player keeps its own copy of each request and lets a waited-for sound's length pass.
    void recordingPlayerCopiesAndWaits()
    {
        ManualClock clock;
        RecordingSoundPlayer player(clock);
        QByteArray buffer = Resources().sound(122);
        player.play(buffer, PlayMode::Wait);
        QCOMPARE(clock.now(), 360);
        player.play(buffer, PlayMode::Background);
        QCOMPARE(clock.now(), 360);
        buffer.fill('x');
        QCOMPARE(player.requests()[1].wav, Resources().sound(122));
        QCOMPARE(player.requests()[0].mode, PlayMode::Wait);
        QCOMPARE(player.requests()[1].mode, PlayMode::Background);
        QCOMPARE(player.requests()[1].at, 360);
    }

    // A new element copies element 0's picture and geometry, starts hidden, and reports clicks by its index.
    void controlArrayElementsCopyElementZero()
    {
        QWidget window;
        ControlArray<PictureBox> boxes(&window);
        boxes(0).setPicture(303, Resources().picture(303));
        boxes(0).move(480, 0);
        boxes(0).show();
        boxes.load(3);
        QCOMPARE(boxes.count(), 2);
        QVERIFY(!boxes.exists(1));
        QCOMPARE(boxes(3).pictureId(), 303);
        QCOMPARE(boxes(3).geometry(), QRect(480, 0, 16, 16));
        QVERIFY(boxes(3).isHidden());

        QList<int> clicked;
        boxes.onClick = [&](int index) { clicked << index; };
        boxes(3).move(100, 0);
        boxes(3).show();
        window.show();
        QTest::mouseClick(&boxes(3), Qt::LeftButton);
        QTest::mouseClick(&boxes(0), Qt::LeftButton);
        QCOMPARE(clicked, QList<int>({ 3, 0 }));

        boxes.unload(3);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(window.findChildren<PictureBox *>().size(), 1);
    }

#ifdef Q_OS_LINUX
    // The bold captions are drawn from the face the plain texts use, emboldened as they are drawn: the game's own
    // texts, from the face the program brings, and a name, from the system's face, look bolder than the plain
    // texts, and of the system's faces only the Regular's file is mapped.
    void boldCaptionsComeFromThePlainFace()
    {
        SongFont::install();
        const QFont bold = SongFont::font(12);
        QFont plain = bold;
        plain.setBold(false);
        auto drawn = [](const QFont &font, const QString &text) {
            QImage image(120, 30, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setFont(font);
            painter.drawText(image.rect(), text);
            return image;
        };
        for (const QString &text : { QStringLiteral("排行榜 确认"), QStringLiteral("王芳") })
            QVERIFY2(drawn(bold, text) != drawn(plain, text), qPrintable(text));
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QStringList fontFiles;
        for (const QByteArray &line : maps.readAll().split('\n')) {
            const QString file = QString::fromUtf8(line.mid(line.indexOf('/')));
            if (line.contains(".tt") && line.contains('/') && !fontFiles.contains(file))
                fontFiles << file;
        }
        QCOMPARE(fontFiles.size(), 1);
    }
#endif
    void placeOnScreen_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QPoint>("placed");
        const QSize game(640, 447);
        // On an available area of 1024 x 728 at (0, 40), below a panel.
        QTest::newRow("fits: stays") << QRect(QPoint(100, 67), game) << QPoint(100, 67);
        QTest::newRow("fits at the edges: stays") << QRect(QPoint(384, 321), game) << QPoint(384, 321);
        QTest::newRow("off the right and the bottom") << QRect(712, 448, 314, 362) << QPoint(710, 406);
        QTest::newRow("off the left and the top") << QRect(-20, 10, 314, 362) << QPoint(0, 40);
        QTest::newRow("1.5 x: off the right only") << QRect(QPoint(100, 67), game * 1.5) << QPoint(64, 67);
        QTest::newRow("larger than the area") << QRect(50, 50, 1280, 960) << QPoint(0, 40);
    }
    // A frame that fits stays; one that does not moves just enough, and never off the top-left corner.
    void placeOnScreen()
    {
        QFETCH(QRect, frame);
        QFETCH(QPoint, placed);
        QCOMPARE(::placeOnScreen(frame, QRect(0, 40, 1024, 728)), placed);
    }

    // A shown window partly off the screen is moved onto it, and again after it is moved off once more.
    void keepOnScreenMovesTheShownWindowOntoTheScreen()
    {
        QWidget window;
        window.setFixedSize(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect available = window.screen()->availableGeometry();
        window.move(available.right() - 100, available.bottom() - 50);
        keepOnScreen(window);
        QVERIFY(available.contains(window.frameGeometry()));
        QCOMPARE(window.frameGeometry().bottomRight(), available.bottomRight());

        window.move(available.left() - 40, available.top() + 10);
        QTRY_VERIFY(available.contains(window.frameGeometry()));
        QCOMPARE(window.frameGeometry().left(), available.left());
    }

    // A move the placement makes raises a Move event at once: that event is not placed again, or a platform that
    // leaves the window where it was (Wayland's, or here a minimized window's) would have it moved without end.
    void placementDoesNotPlaceAgainOnTheMoveItMakes()
    {
        QWidget window;
        window.setFixedSize(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect available = window.screen()->availableGeometry();
        window.move(available.right() - 100, available.top() + 10);
        window.setWindowState(Qt::WindowMinimized);
        MoveCounter moves(window);
        keepOnScreen(window);
        QCOMPARE(moves.count, 1);
        QCOMPARE(window.frameGeometry().right(), available.right());
    }

    // A kept window is never maximized or put full screen, though the frame may offer it: it goes back to its
    // place and its fixed size at once.
    void aKeptWindowComesBackFromMaximized()
    {
        QWidget window;
        window.setFixedSize(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        keepOnScreen(window);
        const QRect normal = window.geometry();
        for (const Qt::WindowState enlarged : { Qt::WindowMaximized, Qt::WindowFullScreen }) {
            window.setWindowState(enlarged);
            QTRY_COMPARE(window.windowHandle()->windowStates(), Qt::WindowNoState);
            QCOMPARE(window.windowState(), Qt::WindowNoState);
            QTRY_COMPARE(window.windowHandle()->geometry(), normal);
        }
    }
};

QTEST_MAIN(ControlsTest)
#include "tst_controls.moc"
