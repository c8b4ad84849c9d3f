// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "leaderboard/Form3.h"

#include "controls/PlainWindow.h"
#include "controls/WindowGate.h"
#include "leaderboard/Form3Controls.h"
#include "leaderboard/LeaderboardLog.h"
#include "platform/SoundPlayer.h"
#include "platform/core/ResidentMemory.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"

#include <QDir>
#include <QKeyEvent>

namespace {
// Another game holds the lock only while it reads and writes the file, some 15 ms, or longer on a slow medium.
constexpr int SaveRetryMs = 100;
constexpr int SaveWaitMs = 10'000;
} // namespace

Form3::Form3(Resources &resources, SoundPlayer &sound, TimerDriver &timers)
    : m_saveRetry(timers, SaveRetryMs, [this] { retrySaving(); })
    , m_resources(resources)
    , m_sound(sound)
{
    makePlainWindow(*this, QStringLiteral("排行榜"), QSize(312, 339));
}

void Form3::Show(WindowGate &gameWindow, const QString &sPath, int16_t leaderboard, int32_t score)
{
    if (isVisible()) {
        raise();
        return;
    }
    grd = leaderboard;
    fcount = score;
    m_gameWindow = &gameWindow;
    unloadControls();
    m_controls = new Form3Controls(this);
    m_controls->Text1.installEventFilter(this);
    connect(&m_controls->Command1, &QPushButton::clicked, this, &Form3::Command1_Click);
    Form_Load(sPath);
    m_controls->show();
    showOwnedBy(*this, gameWindow.window());
    m_controls->Text1.setFocus();
}

void Form3::Form_Load(const QString &sPath)
{
    Form3Controls &c = *m_controls;
    // The game window takes no input while this one is open.
    m_gameWindow->hold(*this);
    sRankFile = RankTable::filePath(sPath, grd);
    // From here a step that fails is skipped: a file that cannot be created leaves the table at "0" and 0 all
    // the same, and the first place is offered.
    const RankTable::Reading reading = m_table.readFile(sRankFile);
    if (reading == RankTable::Reading::Missing) {
        m_table.createFile(sRankFile);
        nRank = 0;
    } else {
        // A file that cannot be read is kept: the list shows the table as it was, and no name is taken.
        nRank = reading == RankTable::Reading::Read ? m_table.rank(fcount) : int16_t(-1);
        if (nRank >= 0) {
            c.Text1.show();
            c.Labt.setText(Form3Controls::Congratulation);
            aRankSound = m_resources.sound(ResourceId::Tune);
        } else {
            c.Text1.hide();
            c.Command1.hide();
            c.Labt.setText(QStringLiteral("排行榜"));
            aRankSound = m_resources.sound(ResourceId::NoPlaceSound);
        }
    }
    // Rows 1..9 are made as copies of row 0.
    for (int k = 1; k <= RankTable::LastPlace; ++k) {
        c.Label1.load(k);
        c.Label1(k).show();
        c.Label2.load(k);
        c.Label2(k).show();
    }
    showList();
    // After a creation the buffer still holds the sound of an earlier opening, if any.
    m_sound.play(aRankSound, PlayMode::Background);
}

// The list as read, one row of name and score per place, 24 pixels apart.
void Form3::showList()
{
    Form3Controls &c = *m_controls;
    for (int k = 0; k <= RankTable::LastPlace; ++k) {
        const int top = 80 + 24 * k;
        c.Label1(k).setText(m_table.aRankName[size_t(k)]);
        c.Label1(k).move(c.Label1(k).x(), top);
        c.Label2(k).setText(QString::number(m_table.aRankScore[size_t(k)]));
        c.Label2(k).move(c.Label2(k).x(), top);
    }
}

void Form3::Command1_Click()
{
    const QString name = m_controls->Text1.text();
    if (name.isEmpty() || m_saveRetry.isEnabled())
        return;
    m_confirmedName = name;
    m_waitedMs = 0;
    trySaving();
}

// Saved at the place the score earns in the file as it is now, which another game may have changed since the
// opening. A failed save keeps the window open, so the name can be confirmed again or the window closed.
void Form3::trySaving()
{
    const RankTable::Saving saving = m_table.saveEntry(sRankFile, m_confirmedName, fcount, nRank);
    if (saving == RankTable::Saving::Busy && m_waitedMs < SaveWaitMs) {
        if (!m_saveRetry.isEnabled())
            m_saveRetry.start();
        return;
    }
    m_saveRetry.stop();
    if (saving == RankTable::Saving::Saved) {
        m_gameWindow->release(*this);
        close();
    } else if (saving == RankTable::Saving::NoPlace) {
        showLostPlace();
    } else {
        // The table has said why it could not save, and a lock held too long is said here; the child sees no more
        // than this.
        if (saving == RankTable::Saving::Busy)
            qCWarning(lcLeaderboard, "cannot save %s: another game held the leaderboard's lock for %d s",
                qPrintable(QDir::toNativeSeparators(sRankFile)), SaveWaitMs / 1000);
        m_controls->Labt.setText(QStringLiteral("保存失败"));
    }
}

void Form3::retrySaving()
{
    m_waitedMs += SaveRetryMs;
    trySaving();
}

// Another game's entry took the last place meanwhile: the window says so and lists the leaderboard as it now
// stands, as for a score that earns no place.
void Form3::showLostPlace()
{
    Form3Controls &c = *m_controls;
    nRank = -1;
    c.Text1.hide();
    c.Command1.hide();
    c.Labt.setText(QStringLiteral("排行榜刚变了,这次没能上榜。"));
    showList();
    aRankSound = m_resources.sound(ResourceId::NoPlaceSound);
    m_sound.play(aRankSound, PlayMode::Background);
}

void Form3::Text1_KeyPress(int KeyAscii)
{
    if (KeyAscii == 13)
        Command1_Click();
}

// Every key typed into Text1 passes by Text1_KeyPress on its way into the text box.
bool Form3::eventFilter(QObject *watched, QEvent *event)
{
    if (m_controls && watched == &m_controls->Text1 && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent *>(event)->text();
        if (!typed.isEmpty())
            Text1_KeyPress(typed.at(0).unicode());
    }
    return QWidget::eventFilter(watched, event);
}

void Form3::Form_Unload()
{
    if (m_gameWindow)
        m_gameWindow->release(*this);
}

// The native window goes with the controls, and with it the pixels of its backing store; the next opening makes
// it afresh. It goes once the close is over, as the close may come from that very window's close box.
void Form3::closeEvent(QCloseEvent *event)
{
    m_saveRetry.stop(); // closing ends a confirmation still waiting: nothing is saved
    Form_Unload();
    unloadControls();
    QWidget::closeEvent(event);
    QMetaObject::invokeMethod(this, &Form3::releaseNativeWindow, Qt::QueuedConnection);
}

// What the heap kept of the window and its controls is given back too.
void Form3::releaseNativeWindow()
{
    if (isVisible())
        return;
    destroy();
    ResidentMemory::trimHeap();
}

// Deferred, because the closing may come from a handler of one of these very controls.
void Form3::unloadControls()
{
    if (!m_controls)
        return;
    m_controls->hide();
    m_controls->deleteLater();
    m_controls = nullptr;
}
