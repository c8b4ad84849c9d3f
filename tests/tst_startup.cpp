// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game window as it opens, and the scene's reaction to the mouse.
#include "resources/ResourceIds.h"
#include "tests/TestSupport.h"

#include <QDir>
#include <QMouseEvent>
#include <QTest>

namespace {

void pressOnWindow(Form2 &form, QPointF at, Qt::MouseButton button = Qt::LeftButton)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, form.mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(&form, &press);
}

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // After start-up the face tables hold the built-in positions for levels 0..3 and 0 for 4 and 5.
    void facePositionTablesAreFilled()
    {
        GameFixture game;
        const GameState &s = game.form->state();
        using Row = std::array<int16_t, GameState::LevelSlots>;
        QCOMPARE(s.aBoy0Left, (Row { 351, 312, 358, 322, 0, 0 }));
        QCOMPARE(s.aBoy0Top, (Row { 319, 318, 248, 368, 0, 0 }));
        QCOMPARE(s.aBoy1Left, (Row { 217, 217, 200, 200, 0, 0 }));
        QCOMPARE(s.aBoy1Top, (Row { 373, 273, 308, 342, 0, 0 }));
    }

    void controlsAtStartUp_data()
    {
        const QColor blue(0, 0, 128);
        const int control = int(Qt::Widget);
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("picture");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<int>("frame"); // the window type and, for the window, the buttons of its frame
        QTest::addColumn<QColor>("panel"); // the background it fills, invalid for one that paints only a picture
        QTest::addColumn<QColor>("text"); // the text colour of a label, invalid for the others
        QTest::newRow("Form2") << QStringLiteral("Form2") << QRect(100, 67, 640, 447) << false << 0 << QString()
                               << int(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                      | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
                               << blue << QColor();
        for (int i = 0; i <= 4; ++i)
            QTest::addRow("Pics(%d)", i) << QStringLiteral("Pics(%1)").arg(i) << QRect(480 + 20 * i, 0, 16, 16) << true
                                         << ResourceId::Ball << QString() << control << QColor() << QColor();
        QTest::newRow("PicB") << QStringLiteral("PicB") << QRect(464, 216, 50, 35) << true << ResourceId::StartButton
                              << QStringLiteral("开始") << control << QColor() << QColor();
        QTest::newRow("PicBh") << QStringLiteral("PicBh") << QRect(520, 216, 50, 35) << true << ResourceId::HelpButton
                               << QStringLiteral("帮助") << control << QColor() << QColor();
        QTest::newRow("PicHP") << QStringLiteral("PicHP") << QRect(488, 34, 85, 85) << false << ResourceId::Book
                               << QString() << control << QColor() << QColor();
        QTest::newRow("Picz") << QStringLiteral("Picz") << QRect(480, 34, 73, 81) << false << 0 << QString() << control
                              << QColor() << QColor();
        QTest::newRow("LabelP(0)") << QStringLiteral("LabelP(0)") << QRect(0, 2, 89, 89) << false << 0 << QString()
                                   << control << QColor() << QColor();
        QTest::newRow("PicBoy(0)") << QStringLiteral("PicBoy(0)") << QRect(351, 319, 73, 57) << false << 0 << QString()
                                   << control << QColor() << QColor();
        QTest::newRow("PicBoy(1)") << QStringLiteral("PicBoy(1)") << QRect(217, 373, 73, 57) << false << 0 << QString()
                                   << control << QColor() << QColor();
        QTest::newRow("Label2") << QStringLiteral("Label2") << QRect(520, 274, 41, 25) << true << 0 << QString()
                                << control << blue << QColor(Qt::red);
        QTest::newRow("Label3") << QStringLiteral("Label3") << QRect(488, 138, 105, 25) << true << 0 << QString()
                                << control << blue << QColor(Qt::white);
    }
    // The window opens idle, captioned with a close box only on the dark blue panel: the five balls, both
    // buttons with their tooltips and the two labels shown, the score red and the word white on the panel's
    // blue; the book, the hint, the board's first picture and both faces hidden, the faces at their level-0
    // places. A box with a picture takes its size and paints nothing but the picture.
    void controlsAtStartUp()
    {
        QFETCH(QString, control);
        QFETCH(QRect, geometry);
        QFETCH(bool, shown);
        QFETCH(int, picture);
        QFETCH(QString, tip);
        QFETCH(int, frame);
        QFETCH(QColor, panel);
        QFETCH(QColor, text);
        GameFixture game;
        Form2 &form = *game.form;
        const QHash<QString, QWidget *> controls { { QStringLiteral("Form2"), &form },
            { QStringLiteral("PicB"), &form.PicB }, { QStringLiteral("PicBh"), &form.PicBh },
            { QStringLiteral("PicHP"), &form.PicHP }, { QStringLiteral("Picz"), &form.Picz },
            { QStringLiteral("LabelP(0)"), &form.LabelP(0) }, { QStringLiteral("PicBoy(0)"), &form.PicBoy(0) },
            { QStringLiteral("PicBoy(1)"), &form.PicBoy(1) }, { QStringLiteral("Label2"), &form.Label2 },
            { QStringLiteral("Label3"), &form.Label3 }, { QStringLiteral("Pics(0)"), &form.Pics(0) },
            { QStringLiteral("Pics(1)"), &form.Pics(1) }, { QStringLiteral("Pics(2)"), &form.Pics(2) },
            { QStringLiteral("Pics(3)"), &form.Pics(3) }, { QStringLiteral("Pics(4)"), &form.Pics(4) } };
        QWidget *widget = controls.value(control);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), geometry);
        QCOMPARE(!widget->isHidden(), shown);
        QCOMPARE(widget->toolTip(), tip);
        if (auto *box = qobject_cast<PictureBox *>(widget))
            QCOMPARE(box->pictureId(), picture);
        const Qt::WindowFlags frameButtons = Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint
            | Qt::WindowContextHelpButtonHint | Qt::WindowShadeButtonHint | Qt::MSWindowsFixedSizeDialogHint;
        const Qt::WindowFlags buttons = widget->isWindow() ? widget->windowFlags() & frameButtons : Qt::WindowFlags();
        QCOMPARE(int(widget->windowType() | buttons), frame);
        QCOMPARE(widget->autoFillBackground(), panel.isValid());
        if (panel.isValid())
            QCOMPARE(widget->palette().color(QPalette::Window), panel);
        if (text.isValid())
            QCOMPARE(widget->palette().color(QPalette::WindowText), text);
    }

    // The window opens idle: level-0 scene, the score "0" and an empty word in bold 12-point "宋体", one board
    // picture, no timer running.
    void windowOpensIdleWithTheLevelZeroScene()
    {
        GameFixture game;
        Form2 &form = *game.form;
        const GameState &s = form.state();
        QVERIFY(!s.bPlaying);
        QCOMPARE(s.nLives, 5);
        QCOMPARE(s.nWordSet, 1);
        QCOMPARE(s.nMaxPic, 0);
        QCOMPARE(s.nTick, 0);
        QCOMPARE(s.sPath, game.folder.path() + QLatin1Char('/'));
        QCOMPARE(form.backgroundPictureId(), ResourceId::SceneBase);
        QCOMPARE(form.windowTitle(), QStringLiteral("Pomelund"));
        QCOMPARE(form.Label2.text(), QStringLiteral("0"));
        QCOMPARE(form.Label3.text(), QString());
        for (const Label *label : { &form.Label2, &form.Label3 }) {
            QCOMPARE(label->font().family(), QStringLiteral("宋体"));
            QVERIFY(label->font().bold());
            QCOMPARE(label->font().pointSize(), 12);
        }
        QCOMPARE(form.LabelP.count(), 1);

        QVERIFY(!form.Timer1.isEnabled());
        QVERIFY(!form.Timer2.isEnabled());
        QVERIFY(!form.Timerboy.isEnabled());
        QCOMPARE(form.Timer1.interval(), 100);
        QCOMPARE(form.Timer2.interval(), 500);
        QCOMPARE(form.Timerboy.interval(), 800);
    }

    // Shown, the window sits at (100, 67) with an outer size of 640 x 447, frame included.
    void windowOpensAtItsPlaceAndSize()
    {
        GameFixture game;
        game.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(game.form.get()));
        QCOMPARE(game.form->frameGeometry(), QRect(100, 67, 640, 447));
    }

    void pressOnTheScene_data()
    {
        QTest::addColumn<bool>("playing");
        QTest::addColumn<qreal>("x");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("speaks");
        QTest::newRow("in play, x 444.9") << true << 444.9 << int(Qt::LeftButton) << true;
        QTest::newRow("in play, right button") << true << 10.0 << int(Qt::RightButton) << true;
        QTest::newRow("in play, x 445") << true << 445.0 << int(Qt::LeftButton) << false;
        QTest::newRow("in play, on the panel") << true << 600.0 << int(Qt::LeftButton) << false;
        QTest::newRow("before a game") << false << 100.0 << int(Qt::LeftButton) << false;
        QTest::newRow("before a game, right button") << false << 100.0 << int(Qt::RightButton) << false;
    }
    // While a game runs, any press on the scene left of x = 445 speaks the word again with the face shown.
    void pressOnTheScene()
    {
        QFETCH(bool, playing);
        QFETCH(qreal, x);
        QFETCH(int, button);
        QFETCH(bool, speaks);
        GameFixture game;
        if (playing)
            game.startGame();
        game.clock.advance(800); // the first word's face has closed
        game.sound.clear();
        QVERIFY(game.form->PicBoy(0).isHidden());

        pressOnWindow(*game.form, QPointF(x, 300), Qt::MouseButton(button));
        QCOMPARE(!game.sound.requests().isEmpty(), speaks);
        QCOMPARE(!game.form->PicBoy(0).isHidden(), speaks);
        if (!speaks)
            return;
        QCOMPARE(game.sound.requests().size(), 1);
        QCOMPARE(game.sound.requests()[0].wav, game.form->state().aWordSound);
        QCOMPARE(game.sound.requests()[0].mode, PlayMode::Background);
        game.clock.advance(800);
        QVERIFY(game.form->PicBoy(0).isHidden());
    }

    // From the face positions on, a start-up step whose resource is missing or malformed is skipped and the
    // next step still runs.
    void startupSkipsStepsWhoseResourcesFail()
    {
        QTemporaryDir catalogue;
        QFile strings(catalogue.filePath(QStringLiteral("strings.txt")));
        QVERIFY(strings.open(QIODevice::WriteOnly));
        strings.write("300\t11,x,33,44\n" // a piece that is no number
                      "301\t5,6\n" // too few pieces
                      "302\t1,2,3,40000\n"); // a number beyond 16 bits; 303 is missing altogether
        strings.close();
        QDir(catalogue.path()).mkdir(QStringLiteral("bitmap"));
        QVERIFY(QFile::copy(
            QStringLiteral(":/pomelund/bitmap/302.bmp"), catalogue.filePath(QStringLiteral("bitmap/302.bmp"))));

        GameFixture game(GameFixture::Chance::Scripted, catalogue.path());
        const GameState &s = game.form->state();
        QCOMPARE(s.aBoy0Left[0], 11);
        QCOMPARE(s.aBoy0Top[0], 0);
        QCOMPARE(s.aBoy1Left[0], 33);
        QCOMPARE(s.aBoy1Top[0], 44);
        QCOMPARE(s.aBoy0Left[1], 5);
        QCOMPARE(s.aBoy1Top[1], 0);
        QCOMPARE(s.aBoy1Left[2], 3);
        QCOMPARE(s.aBoy1Top[2], 0);
        QCOMPARE(s.aBoy0Left[3], 0);
        // The pictures that are missing leave their boxes without one; the one that exists is still given.
        QCOMPARE(game.form->Pics(0).pictureId(), 0);
        QCOMPARE(game.form->PicB.pictureId(), 0);
        QCOMPARE(game.form->PicBh.pictureId(), ResourceId::HelpButton);
        QCOMPARE(game.form->backgroundPictureId(), 0);
        QCOMPARE(game.form->PicBoy(0).pos(), QPoint(11, 0));
    }
};

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
