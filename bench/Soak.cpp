// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays a long game in virtual time, with right, wrong and late answers and the book, and reports what it
// leaves behind: resident memory and live objects after a warm-up and after many more boards, and whether every
// board had its ten pictures. A lost life is given back at once, so the game never ends.
//
//   pomelund_soak [WARM_UP_BOARDS MEASURED_BOARDS]    (default 50 1000)
//
// Prints "name value" lines for scripts/bench.
#include "bench/BenchGame.h"
#include "game/GameState.h"
#include "tests/ManualClock.h"
#include "tests/RecordingSoundPlayer.h"
#include "tests/TestSupport.h"

#include <QApplication>
#include <QFile>
#include <cstdio>

namespace {

constexpr int TicksPerQuestion = 50; // the question clock's ticks until a time-out

// VmRSS of this process in KiB, or -1.
long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

struct Census
{
    long residentKiB = 0;
    qsizetype objects = 0; // the game window's descendants
    qsizetype widgets = 0; // the game window's descendant widgets
    qsizetype allWidgets = 0; // every widget of the application
};

class Soak
{
public:
    Soak() { m_game.startGame(); }

    // Plays boards until count of them have been set up, each answered in a mix of ways.
    void play(int count)
    {
        for (int board = 0; board < count; ++board) {
            ++m_boards;
            answerBoard();
            m_clock.advance(6 * m_game.form->Timer2.interval()); // the pause; its sixth tick sets up the board
            if (m_game.form->LabelP.count() != 10)
                ++m_boardsWithoutTenPictures;
            m_sound.clear(); // the record of a thousand boards would be most of what is measured
            settle();
        }
    }

    Census census() const
    {
        settle();
        return { residentKiB(), m_game.form->findChildren<QObject *>().size(),
            m_game.form->findChildren<QWidget *>().size(), QApplication::allWidgets().size() };
    }
    int boardsWithoutTenPictures() const { return m_boardsWithoutTenPictures; }
    qint64 soundRequests() const { return m_sound.requestCount(); }

private:
    // Every sixth question is first answered wrong, every seventh first left to run out; on level 1 the book is
    // opened on every third board.
    void answerBoard()
    {
        Form2 &form = *m_game.form;
        if (form.PicHP.isVisible() && m_boards % 3 == 0)
            m_game.click(form.PicHP);
        while (!form.Timer2.isEnabled()) {
            ++m_questions;
            if (m_questions % 6 == 0) {
                m_game.answerWrong();
                giveLifeBack();
            }
            if (m_questions % 7 == 0) {
                m_clock.advance(qint64(TicksPerQuestion) * form.Timer1.interval());
                giveLifeBack();
            }
            m_game.answerRight();
        }
    }

    void giveLifeBack()
    {
        m_game.state().nLives = 5;
        for (int i = 0; i <= 4; ++i)
            m_game.form->Pics(i).show();
    }

    // What the event loop would do between two boards: deferred deletions and painting.
    static void settle()
    {
        deleteDeferredWidgets();
        QCoreApplication::processEvents();
    }

    ManualClock m_clock;
    RecordingSoundPlayer m_sound { m_clock };
    BenchGame m_game { m_sound, m_clock };
    qint64 m_boards = 0;
    qint64 m_questions = 0;
    int m_boardsWithoutTenPictures = 0;
};

void print(const char *name, long long value)
{
    std::printf("%s %lld\n", name, value);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const int warmUp = args.size() == 2 ? args[0].toInt() : 50;
    const int measured = args.size() == 2 ? args[1].toInt() : 1000;

    Soak soak;
    soak.play(warmUp);
    const Census before = soak.census();
    soak.play(measured);
    const Census after = soak.census();

    print("boards", measured);
    print("rss_before_kib", before.residentKiB);
    print("rss_after_kib", after.residentKiB);
    print("objects_before", before.objects);
    print("objects_after", after.objects);
    print("widgets_before", before.widgets);
    print("widgets_after", after.widgets);
    print("all_widgets_before", before.allWidgets);
    print("all_widgets_after", after.allWidgets);
    print("boards_without_ten_pictures", soak.boardsWithoutTenPictures());
    print("sound_requests", soak.soundRequests());
    return 0;
}
