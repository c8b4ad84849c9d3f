// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The built program in a real X server, driven as a child drives it, with the mouse, and checked from what is on
// the screen. The steps play one game in order; after a step fails, the ones after it are skipped.
//
//   tst_e2e [--with LAUNCHER] [--desktop WINDOW_MANAGER] [--scale FACTOR] [--wine-frame] PROGRAM BITMAP_FOLDER
//           [QtTest options]
//
// With a launcher the program is started through it: a Windows program through Wine's wine64, for instance.
// --desktop starts a window manager on the X server first, with a session bus: openbox, xfwm4, kwin_x11 or
// mutter (on X11); --scale runs the program at that Qt scale factor, where the pictures are not compared and only
// the steps named among the QtTest options make sense; --wine-frame says that Wine draws the frames itself
// (Managed=N in its prefix), inside the X windows.
//
// Exits with 77, which CTest counts as skipped, where Xvfb, xdotool, ImageMagick's import, xprop, or the window
// manager or dbus-daemon asked for is missing.
#include "tests/e2e/XSession.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QRect>
#include <QSet>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace {

constexpr int SkipExitCode = 77;
constexpr int WaitMs = 20000; // the upper bound of every wait for something to appear

constexpr QPoint WindowPlace(100, 67);
constexpr QSize WindowSize(640, 447);
constexpr QSize PictureSize(90, 90);
constexpr int BoardSize = 10;
constexpr int WordCount = 20;
constexpr int FirstWordPicture = 101;
constexpr int StartButtonPicture = 301;
constexpr int BallPicture = 303;
constexpr int Lives = 5;
// Client coordinates.
constexpr QRect StartButton(464, 216, 50, 35);
constexpr QRect HelpButton(520, 216, 50, 35);
constexpr QRect Hint(QPoint(480, 34), PictureSize);
constexpr QRect Score(520, 274, 41, 25);
constexpr int SettleMs = 1500; // longer than the right-answer and the losing sound together
// Screen coordinates off the window, where the pointer rests so that no tooltip covers what is checked.
constexpr QPoint Rest(1000, 750);
constexpr QRect Screen(0, 0, 1024, 768);
// Where a click on the game window lands on its scene, clear of the dialogs a window manager centres over it.
constexpr QPoint SceneSpot(20, 400);

QRect boardCell(int k)
{
    return { QPoint(90 * (k % 5), 91 * (k / 5)), PictureSize };
}

QRect ball(int i)
{
    return { 480 + 20 * i, 0, 16, 16 };
}

// An empty label is one colour all over.
bool isBlank(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != image.pixel(0, 0))
                return false;
        }
    }
    return !image.isNull();
}

QString describe(const QList<int> &words)
{
    QStringList names;
    for (int word : words)
        names << (word < 0 ? QStringLiteral("none") : QString::number(FirstWordPicture + word));
    return QStringLiteral("board pictures seen: ") + names.join(QStringLiteral(", "));
}

} // namespace

class GameInXServer : public QObject
{
    Q_OBJECT
public:
    GameInXServer(QString launcher, Desktop desktop, bool wineFrame, QString program, QString bitmaps)
        : m_launcher(std::move(launcher))
        , m_desktop(desktop)
        , m_wineFrame(wineFrame)
        , m_program(std::move(program))
        , m_bitmaps(std::move(bitmaps))
    { }

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void windowOpensAtItsPlaceWithItsCaption();
    void boardAndHintStayEmptyUntilStart();
    void startDealsTenDifferentWordPicturesAtTheirPlaces();
    void clickingTheHintedPictureMovesToAnotherTarget();
    void doubleClicksOnTheHintedPictureTakeNoBall();
    void wrongAnswersTakeABallEach();
    void helpButtonOpensTheInstructionsWindow();
    void theInstructionsStayAboveTheClickedGameWindow();
    void theGameEndsBehindTheInstructions();
    void theDisabledGameWindowIgnoresItsCloseBox();
    void closingTheInstructionsLeavesTheStartButtonDead();
    void theNameOfTheGameThatEndedIsSaved();

private:
    QImage bitmap(int id) const;
    QImage clientPart(const QImage &screen, const QRect &rect) const;
    int wordAt(const QImage &screen, const QRect &rect) const; // 0..19, or -1 for none of the word pictures
    QList<int> board(const QImage &screen) const;
    bool waitForScreen(const std::function<bool(const QImage &)> &holds);
    bool click(const QRect &control);
    bool clickAt(QPoint client);
    bool doubleClick(const QRect &control, int delayMs);
    int ballsShown(const QImage &screen) const;
    int hintedCell(const QImage &screen) const; // the board position of the hinted picture, or -1
    std::optional<QString> findWindow(const QString &caption); // the visible window of the program with caption
    QPoint onScreen(QPoint client) const; // a point of the game window's client area on the screen
    QRect outerRect(const QString &window);
    void verifyFrame(const QString &window, const QString &owner);
    void verifyAbove(const QString &window);

    QString m_launcher;
    Desktop m_desktop;
    bool m_wineFrame;
    QString m_program;
    QPoint m_client = WindowPlace; // where the game window's client area is on the screen
    QString m_bitmaps;
    XSession m_x;
    QList<QImage> m_words;
    QImage m_screen; // the last screenshot
    QString m_window;
    QString m_instructions;
    QString m_leaderboard;
    bool m_failed = false;
};

QImage GameInXServer::bitmap(int id) const
{
    return QImage(m_bitmaps + QStringLiteral("/%1.bmp").arg(id)).convertToFormat(QImage::Format_RGB888);
}

QImage GameInXServer::clientPart(const QImage &screen, const QRect &rect) const
{
    return screen.copy(rect.translated(m_client)).convertToFormat(QImage::Format_RGB888);
}

int GameInXServer::wordAt(const QImage &screen, const QRect &rect) const
{
    return int(m_words.indexOf(clientPart(screen, rect)));
}

QList<int> GameInXServer::board(const QImage &screen) const
{
    QList<int> words;
    for (int k = 0; k < BoardSize; ++k)
        words << wordAt(screen, boardCell(k));
    return words;
}

// Takes screenshots until one satisfies holds, for at most WaitMs; the last one stays in m_screen.
bool GameInXServer::waitForScreen(const std::function<bool(const QImage &)> &holds)
{
    const QDeadlineTimer deadline(WaitMs);
    do {
        m_screen = m_x.screenshot();
        if (holds(m_screen))
            return true;
    } while (!deadline.hasExpired());
    return false;
}

// A left click in the middle of a control of the game window.
bool GameInXServer::click(const QRect &control)
{
    return clickAt(control.center());
}

// A left click at a point of the game window's client area; the pointer then moves off the window.
bool GameInXServer::clickAt(QPoint client)
{
    const QPoint at = onScreen(client);
    return m_x
        .xdotool({ QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
            QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1"), QStringLiteral("mousemove"),
            QStringLiteral("--sync"), QString::number(Rest.x()), QString::number(Rest.y()) })
        .has_value();
}

// Two left clicks in the middle of a control, their presses delayMs apart: a double-click. (xdotool's click
// command waits 100 ms after a click of its own, its buttons' commands do not.)
bool GameInXServer::doubleClick(const QRect &control, int delayMs)
{
    const QPoint at = onScreen(control.center());
    const QStringList there { QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
        QString::number(at.y()) };
    const QStringList press { QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("mouseup"),
        QStringLiteral("1") };
    const QStringList pause { QStringLiteral("sleep"), QString::number(delayMs / 1000.0) };
    const QStringList away { QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(Rest.x()),
        QString::number(Rest.y()) };
    return m_x.xdotool(there + press + pause + press + away).has_value();
}

int GameInXServer::ballsShown(const QImage &screen) const
{
    const QImage picture = bitmap(BallPicture);
    int shown = 0;
    for (int i = 0; i < Lives; ++i)
        shown += clientPart(screen, ball(i)) == picture ? 1 : 0;
    return shown;
}

int GameInXServer::hintedCell(const QImage &screen) const
{
    const int hinted = wordAt(screen, Hint);
    return hinted < 0 ? -1 : int(board(screen).indexOf(hinted));
}

std::optional<QString> GameInXServer::findWindow(const QString &caption)
{
    return m_x.searchWindows(
        { QStringLiteral("--onlyvisible"), QStringLiteral("--all"), QStringLiteral("--pid"),
            QString::number(m_x.programId()), QStringLiteral("--name"), QLatin1Char('^') + caption + QLatin1Char('$') },
        WaitMs);
}

QPoint GameInXServer::onScreen(QPoint client) const
{
    return m_client + (QPointF(client) * m_desktop.scale).toPoint();
}

// The window's outer rectangle on the screen: with a window manager its frame, otherwise the X window.
QRect GameInXServer::outerRect(const QString &window)
{
    return m_x.clientRect(window).marginsAdded(m_x.frameExtents(window));
}

// The two helpers below end at their first failed check; a test that calls them asks
// QTest::currentTestFailed() after each, so that one fault reports once.

// A window's frame as the platform window ends up with it: on the screen, a close box but no minimize and no
// maximize asked for (the Motif hints), and with a window manager neither maximize nor resize offered, and
// for a dialog, transient for the game window.
void GameInXServer::verifyFrame(const QString &window, const QString &owner)
{
    const QRect outer = outerRect(window);
    const QString where = QString::asprintf(
        "the window lies off the screen: %d,%d %dx%d", outer.x(), outer.y(), outer.width(), outer.height());
    qInfo("%s: frame %d,%d %dx%d", qPrintable(m_x.property(window, "WM_NAME")), outer.x(), outer.y(), outer.width(),
        outer.height());
    QVERIFY2(Screen.contains(outer), qPrintable(where));
    // _MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = flags, functions, decorations, input mode, status
    const QString motif = m_x.property(window, "_MOTIF_WM_HINTS");
    const QStringList hints = motif.mid(motif.indexOf(u'=') + 1).split(u',');
    QVERIFY2(hints.size() >= 3, qPrintable(QStringLiteral("no Motif hints: ") + motif));
    auto asked = [](const QString &field) {
        const uint bits = field.trimmed().toUInt(nullptr, 16);
        return (bits & 1) ? ~bits : bits; // the "all" bit lists what is left out
    };
    const uint flags = hints[0].trimmed().toUInt(nullptr, 16);
    constexpr uint FunctionMinimize = 8, FunctionMaximize = 16, DecorationMinimize = 32, DecorationMaximize = 64;
    QVERIFY2((flags & 1) && !(asked(hints[1]) & (FunctionMinimize | FunctionMaximize)), qPrintable(motif));
    QVERIFY2((flags & 2) && !(asked(hints[2]) & (DecorationMinimize | DecorationMaximize)), qPrintable(motif));
    if (!m_desktop.windowManager.isEmpty() && !m_wineFrame) {
        const QString actions = m_x.property(window, "_NET_WM_ALLOWED_ACTIONS");
        QVERIFY2(actions.contains(QLatin1String("_NET_WM_ACTION_CLOSE")), qPrintable(actions));
        for (const char *offered :
            { "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE" })
            QVERIFY2(!actions.contains(QLatin1String(offered)), qPrintable(actions));
    }
    if (!owner.isEmpty() && !m_wineFrame) {
        const QString transient = m_x.property(window, "WM_TRANSIENT_FOR");
        QVERIFY2(transient.endsWith(QStringLiteral("0x") + QString::number(owner.toUInt(), 16)),
            qPrintable(QStringLiteral("not transient for the game window: ") + transient));
    }
}

// After a click on the game window the window is still above it: a window manager keeps an owned window above
// its owner, and where Wine draws the frames itself it does not raise a disabled owner.
void GameInXServer::verifyAbove(const QString &window)
{
    QVERIFY(clickAt(SceneSpot));
    QTest::qWait(SettleMs);
    const int game = m_x.stackingIndex(m_window);
    QVERIFY2(game >= 0 && m_x.stackingIndex(window) > game, "the game window came above the dialog");
}

void GameInXServer::initTestCase()
{
    for (int id = FirstWordPicture; id < FirstWordPicture + WordCount; ++id) {
        m_words << bitmap(id);
        QCOMPARE(m_words.last().size(), PictureSize);
    }
    const QString error = m_x.start(m_program, m_launcher, m_desktop);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void GameInXServer::init()
{
    if (m_failed)
        QSKIP("an earlier step failed");
}

void GameInXServer::cleanup()
{
    if (!QTest::currentTestFailed() || m_failed)
        return;
    m_failed = true;
    // Beside the test program, in the build folder, whichever folder the test is run from.
    const QString shot = QCoreApplication::applicationDirPath() + QStringLiteral("/e2e-failure.png");
    if (!m_screen.isNull() && m_screen.save(shot))
        qWarning("The last screenshot is in %s", qPrintable(shot));
}

// The window is captioned "Pomelund" and its outer rectangle, frame included, is 640 x 447 at (100, 67), or
// as near to it as the screen lets it be at a larger scale.
void GameInXServer::windowOpensAtItsPlaceWithItsCaption()
{
    const std::optional<QString> found = m_x.searchWindows(
        { QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), QString::number(m_x.programId()) }, WaitMs);
    QVERIFY2(found, "the program showed no window");
    const QStringList windows = found->split(QLatin1Char('\n'));
    QCOMPARE(windows.size(), 1);
    m_window = windows[0];

    QCOMPARE(
        m_x.xdotool({ QStringLiteral("getwindowname"), m_window }).value_or(QString()), QStringLiteral("Pomelund"));
    // The frame may come a moment after the window.
    QTest::qWait(SettleMs);
    const QRect client = m_x.clientRect(m_window);
    m_client = client.topLeft();
    const QRect outer(WindowPlace, WindowSize);
    verifyFrame(m_window, QString());
    if (QTest::currentTestFailed() || m_desktop.scale != 1)
        return;
    if (m_wineFrame) {
        // Wine draws the frame inside the X window: the client area is where the balls' row begins.
        QCOMPARE(client, outer);
        const QImage ball = bitmap(BallPicture);
        const QImage screen = m_x.screenshot();
        m_client = {};
        for (int y = outer.y(); y < outer.y() + 40 && m_client.isNull(); ++y) {
            for (int x = outer.x(); x < outer.x() + 10 && m_client.isNull(); ++x) {
                if (screen.copy(QRect(QPoint(x + 480, y), ball.size())).convertToFormat(QImage::Format_RGB888) == ball)
                    m_client = { x, y };
            }
        }
        QVERIFY2(!m_client.isNull(), "the balls are not at the top of a client area inside the window");
    } else if (m_launcher.isEmpty()) {
        QCOMPARE(outerRect(m_window), outer);
    } else {
        // Wine sizes the client area for Windows' frame: it is what that frame leaves of the outer rectangle, a
        // border of the same width on three sides and the caption on top. A window manager's frame round it,
        // if any, is its own and lies within that rectangle.
        QVERIFY2(outer.contains(outerRect(m_window)), "the frame is outside the window's outer rectangle");
        const int border = client.x() - outer.x();
        QCOMPARE(outer.right() - client.right(), border);
        QCOMPARE(outer.bottom() - client.bottom(), border);
    }
}

// Before the start button is clicked, no word picture shows, neither on the board nor as the hint, and a click on
// the scene starts nothing. (Under mutter that first click also matters: when the first click into the window is
// the start button's, mutter's screen goes on showing the window as it was before, although the window itself
// holds the board.)
void GameInXServer::boardAndHintStayEmptyUntilStart()
{
    const QImage startButton = bitmap(StartButtonPicture);
    QVERIFY2(waitForScreen([&](const QImage &screen) { return clientPart(screen, StartButton) == startButton; }),
        "the start button's picture never showed");
    QVERIFY(clickAt(SceneSpot));
    QTest::qWait(SettleMs);
    m_screen = m_x.screenshot();
    QCOMPARE(board(m_screen), QList<int>(BoardSize, -1));
    QCOMPARE(wordAt(m_screen, Hint), -1);
}

// The start button deals the board: ten different word pictures, 90 x 90 each, in two rows of five.
void GameInXServer::startDealsTenDifferentWordPicturesAtTheirPlaces()
{
    QVERIFY(click(StartButton));
    const bool dealt = waitForScreen([&](const QImage &screen) { return !board(screen).contains(-1); });
    const QList<int> words = board(m_screen);
    QVERIFY2(dealt, qPrintable(describe(words)));
    QCOMPARE(QSet<int>(words.begin(), words.end()).size(), BoardSize);
}

// On level 0 the hint shows the target's picture; clicking that picture on the board is the right answer, which
// writes the score and shows the next target, another picture of the same board.
void GameInXServer::clickingTheHintedPictureMovesToAnotherTarget()
{
    QVERIFY2(waitForScreen([&](const QImage &screen) {
        const int hinted = wordAt(screen, Hint);
        return hinted >= 0 && board(screen).contains(hinted);
    }),
        "the hint shows none of the board's pictures");
    const QList<int> words = board(m_screen);
    const int target = wordAt(m_screen, Hint);
    const int k = int(words.indexOf(target));
    QVERIFY2(isBlank(clientPart(m_screen, Score)), "the score is written before the first answer");

    QVERIFY(click(boardCell(k)));
    QVERIFY2(waitForScreen([&](const QImage &screen) {
        const int next = wordAt(screen, Hint);
        return next >= 0 && next != target && !isBlank(clientPart(screen, Score));
    }),
        "the hint and the score did not change after the right answer");
    QVERIFY2(words.contains(wordAt(m_screen, Hint)), "the next target is not on the board");
    QCOMPARE(board(m_screen), words);
}

// A double-click is one click: 80, 200 and 350 ms apart on the hinted picture, each is one right answer, which
// moves the hint on to another picture, and takes no ball.
void GameInXServer::doubleClicksOnTheHintedPictureTakeNoBall()
{
    for (const int delayMs : { 80, 200, 350 }) {
        QVERIFY(waitForScreen([&](const QImage &screen) { return hintedCell(screen) >= 0; }));
        const int k = hintedCell(m_screen);
        const int target = wordAt(m_screen, Hint);
        QVERIFY(doubleClick(boardCell(k), delayMs));
        QTest::qWait(SettleMs);
        m_screen = m_x.screenshot();
        QVERIFY2(wordAt(m_screen, Hint) != target,
            qPrintable(QStringLiteral("%1 ms: the hint did not move on").arg(delayMs)));
        QVERIFY2(hintedCell(m_screen) >= 0, "the next target is not on the board");
        QVERIFY2(ballsShown(m_screen) == Lives, qPrintable(QStringLiteral("%1 ms: a ball was taken").arg(delayMs)));
    }
}

// A click on a picture that is not the hinted one takes a ball; four leave the last.
void GameInXServer::wrongAnswersTakeABallEach()
{
    for (int lost = 1; lost < Lives; ++lost) {
        const int wrong = (hintedCell(m_screen) + 1) % BoardSize;
        QVERIFY(click(boardCell(wrong)));
        QVERIFY2(waitForScreen([&](const QImage &screen) { return ballsShown(screen) == Lives - lost; }),
            "a wrong answer took no ball");
    }
}

// The help button opens the instructions, a second window captioned "Form1".
void GameInXServer::helpButtonOpensTheInstructionsWindow()
{
    QVERIFY(click(HelpButton));
    const std::optional<QString> found = findWindow(QStringLiteral("Form1"));
    QVERIFY2(found, "no window captioned Form1 appeared");
    QVERIFY(!found->split(QLatin1Char('\n')).contains(m_window));
    m_instructions = found->split(QLatin1Char('\n')).constFirst();
}

// The instructions are owned by the game window: a click on it leaves them above it.
void GameInXServer::theInstructionsStayAboveTheClickedGameWindow()
{
    QTest::qWait(SettleMs);
    verifyFrame(m_instructions, m_window);
    if (QTest::currentTestFailed())
        return;
    verifyAbove(m_instructions);
}

// The question clock runs on behind the instructions and takes the last ball: the leaderboard opens over them.
void GameInXServer::theGameEndsBehindTheInstructions()
{
    const std::optional<QString> found = findWindow(QStringLiteral("排行榜"));
    QVERIFY2(found, "no leaderboard window appeared");
    m_leaderboard = found->split(QLatin1Char('\n')).constFirst();
    m_screen = m_x.screenshot();
    QCOMPARE(ballsShown(m_screen), 0);
    QVERIFY(findWindow(QStringLiteral("Form1")));
    QTest::qWait(SettleMs);
    verifyFrame(m_leaderboard, m_window);
    if (QTest::currentTestFailed())
        return;
    verifyAbove(m_leaderboard);
    if (QTest::currentTestFailed())
        return;
    verifyAbove(m_instructions);
}

// The game window is disabled while the other two are open: its close box does not end the program. The
// program's answer to a ping sent after the close shows it has read the close.
void GameInXServer::theDisabledGameWindowIgnoresItsCloseBox()
{
    QVERIFY(m_x.closeWindow(m_window));
    const bool answered = m_x.ping(m_window);
    QTest::qWait(SettleMs);
    QVERIFY2(m_x.programRuns(), "the close box of the disabled game window ended the program");
    QVERIFY2(answered, "the program did not answer a ping sent after the close");
    QVERIFY(findWindow(QStringLiteral("Pomelund")));
}

// Closing the instructions while the leaderboard is open leaves the game window disabled: the start button
// begins no second game.
void GameInXServer::closingTheInstructionsLeavesTheStartButtonDead()
{
    QVERIFY(m_x.closeWindow(m_instructions));
    QVERIFY2(waitForScreen([&](const QImage &) {
        return !m_x.xdotool({ QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--all"),
                                QStringLiteral("--pid"), QString::number(m_x.programId()), QStringLiteral("--name"),
                                QStringLiteral("^Form1$") })
                    .has_value();
    }),
        "the instructions did not close");
    QVERIFY(click(StartButton));
    QTest::qWait(SettleMs);
    m_screen = m_x.screenshot();
    QVERIFY2(board(m_screen) == QList<int>(BoardSize, -1), "the start button began a second game");
    QVERIFY(findWindow(QStringLiteral("排行榜")));
}

// The name typed into the leaderboard is the first game's, and Enter saves it to the file.
void GameInXServer::theNameOfTheGameThatEndedIsSaved()
{
    QVERIFY(m_x.xdotool({ QStringLiteral("windowfocus"), QStringLiteral("--sync"), m_leaderboard }));
    QVERIFY(m_x.xdotool({ QStringLiteral("type"), QStringLiteral("A") }));
    QVERIFY(m_x.xdotool({ QStringLiteral("key"), QStringLiteral("Return") }));
    QFile file(m_x.programFolder() + QStringLiteral("/tivro1.tmp"));
    QByteArray first;
    const QDeadlineTimer deadline(WaitMs);
    while (!first.startsWith("A,") && !deadline.hasExpired()) {
        QTest::qWait(100);
        if (file.open(QIODevice::ReadOnly)) {
            first = file.readLine();
            file.close();
        }
    }
    QVERIFY2(first.startsWith("A,"), first.constData());
}

int main(int argc, char **argv)
{
    QString launcher;
    Desktop desktop;
    bool wineFrame = false;
    int first = 1;
    for (; first < argc && std::strncmp(argv[first], "--", 2) == 0; ++first) {
        if (std::strcmp(argv[first], "--with") == 0 && first + 1 < argc)
            launcher = QString::fromLocal8Bit(argv[++first]);
        else if (std::strcmp(argv[first], "--scale") == 0 && first + 1 < argc)
            desktop.scale = std::atof(argv[++first]);
        else if (std::strcmp(argv[first], "--desktop") == 0 && first + 1 < argc)
            desktop.windowManager = QString::fromLocal8Bit(argv[++first]);
        else if (std::strcmp(argv[first], "--wine-frame") == 0)
            wineFrame = true;
        else
            break;
    }
    if (argc < first + 2 || desktop.scale <= 0
        || !(desktop.windowManager.isEmpty() || XSession::windowManagers().contains(desktop.windowManager))) {
        std::fprintf(stderr,
            "usage: tst_e2e [--with LAUNCHER] [--desktop %s] [--scale FACTOR] [--wine-frame] PROGRAM "
            "BITMAP_FOLDER [QtTest options]\n",
            qPrintable(XSession::windowManagers().join(u'|')));
        return 2;
    }
    const QStringList missing = XSession::missingTools(desktop);
    if (!missing.isEmpty()) {
        std::printf("Skipped: %s not installed\n", qPrintable(missing.join(QStringLiteral(", "))));
        return SkipExitCode;
    }
    QCoreApplication app(argc, argv);
    GameInXServer test(
        launcher, desktop, wineFrame, QString::fromLocal8Bit(argv[first]), QString::fromLocal8Bit(argv[first + 1]));
    std::vector<char *> options { argv[0] };
    options.insert(options.end(), argv + first + 2, argv + argc);
    return QTest::qExec(&test, int(options.size()), options.data());
}

#include "tst_e2e.moc"
