// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The instructions window: its text and layout, and the game going on while it is open.
#include "controls/WindowGate.h"
#include "help/Form1.h"
#include "tests/TestSupport.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

namespace {

// The one open instructions window, or null.
Form1 *theInstructions()
{
    const QList<Form1 *> open = openInstructions();
    return open.size() == 1 ? open.first() : nullptr;
}

} // namespace

class InstructionsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The text is the five paragraphs, each the concatenation of its pieces, with CR LF CR LF between them:
    // full-width punctuation, ASCII "10", no full stop at the end.
    void theTextIsTheFiveParagraphsByteForByte()
    {
        const QList<QByteArrayList> paragraphs = {
            { "游戏目的：帮助儿童掌握一些简单", "的英文单词，点击三角按钮开始游", "戏。" },
            { "玩法：第一级，帮助你初步认识单词。", "你可以参照右边的小图片，在左边", "的10个图片中选择一个正确的图片",
                "用鼠标点击。" },
            { "第二级，这一级增加了难度，", "不再有提示图片了，如果你不会，", "可以点一下右边的书，它会帮助你",
                "的。" },
            { "第三级，恭喜你能进到这一级，", "没有图片和书了，要靠你自己了。" },
            { "第四级，这一级更难了，不提供单词发音了，你要",
                "根据提示的单词找出正确的图片。如果不会，可以点击小鱼帮助你" },
        };
        QByteArrayList joined;
        for (const QByteArrayList &pieces : paragraphs)
            joined << pieces.join();
        const QByteArray expected = joined.join("\r\n\r\n");

        QWidget game;
        WindowGate gate(game);
        Form1::Show(gate);
        Form1 *form = theInstructions();
        QVERIFY(form);
        QCOMPARE(form->Label1.text().toUtf8(), expected);
        form->close();
    }

    // A window of its own, owned by the game window but not its child: caption "Form1", a fixed white 411 x 293
    // client area with a close box only, the label at 16, 16, 385 x 249 wrapping its text in regular 9-point "宋体";
    // closing it alone does not end the program.
    void theWindowIsAFixedWhiteWindowOfItsOwn()
    {
        QWidget game;
        WindowGate gate(game);
        Form1::Show(gate);
        QVERIFY(theInstructions());
        Form1 &form = *theInstructions();
        QCOMPARE(form.windowTitle(), QStringLiteral("Form1"));
        QCOMPARE(form.size(), QSize(411, 293));
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QVERIFY(!form.parentWidget());
        QVERIFY(form.isEnabled());
        QVERIFY(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(form.windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
        QCOMPARE(form.windowHandle()->transientParent(), game.windowHandle()); // owned by the game window
        QVERIFY(!form.testAttribute(Qt::WA_QuitOnClose));
        QCOMPARE(form.palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(form.Label1.geometry(), QRect(16, 16, 385, 249));
        QVERIFY(form.Label1.wordWrap());
        QCOMPARE(form.Label1.palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(form.Label1.autoFillBackground());
        QCOMPARE(form.Label1.font().family(), QStringLiteral("宋体"));
        QCOMPARE(form.Label1.font().pointSize(), 9);
        QVERIFY(!form.Label1.font().bold());
        form.close();
    }

    // Each opening creates the window afresh, with the same text, and disables the game window; closing it
    // deletes it and enables the game window.
    void eachOpeningIsAFreshWindowWithTheSameText()
    {
        QWidget game;
        WindowGate gate(game);
        Form1::Show(gate);
        QPointer<Form1> first = theInstructions();
        QVERIFY(first);
        QVERIFY(!game.isEnabled());
        const QString text = first->Label1.text();
        first->close();
        QVERIFY(game.isEnabled());
        deleteDeferredWidgets();
        QVERIFY(!first);
        Form1::Show(gate);
        QVERIFY(theInstructions());
        QCOMPARE(theInstructions()->Label1.text(), text);
        theInstructions()->close();
    }

    // The help button opens the instructions with or without a game running; the game window takes no input
    // until they close, so a second click opens no second window.
    void theHelpButtonDisablesTheGameWindowUntilTheInstructionsClose_data()
    {
        QTest::addColumn<bool>("playing");
        QTest::newRow("before any game") << false;
        QTest::newRow("during a game") << true;
    }
    void theHelpButtonDisablesTheGameWindowUntilTheInstructionsClose()
    {
        QFETCH(bool, playing);
        GameFixture game;
        game.form->show();
        if (playing)
            game.startGame();
        game.click(game.form->PicBh);
        QVERIFY(!game.form->isEnabled());
        QCOMPARE(openInstructions().size(), 1);
        game.click(game.form->PicBh);
        QCOMPARE(openInstructions().size(), 1);
        theInstructions()->close();
        QVERIFY(game.form->isEnabled());
        QCOMPARE(game.form->state().bPlaying, playing);
    }

    // The game goes on while the instructions are open: clicks on the board do nothing, but the question clock
    // runs and takes a life.
    void theQuestionClockRunsWhileTheInstructionsAreOpen()
    {
        GameFixture game;
        game.startGame();
        game.click(game.form->PicBh);
        QVERIFY(theInstructions());
        game.answerRight();
        QCOMPARE(game.form->state().nQuestion, 0);
        game.clock.advance(10000);
        QCOMPARE(game.form->state().nLives, 4);
        QVERIFY(game.form->Pics(3).isVisible() && !game.form->Pics(4).isVisible());
        theInstructions()->close();
        QVERIFY(game.form->isEnabled());
    }

    // The pause between boards ends and the next board is built while the instructions are open.
    void theNextBoardIsBuiltWhileTheInstructionsAreOpen()
    {
        GameFixture game;
        game.startGame();
        game.finishBoard();
        QVERIFY(game.form->Timer2.isEnabled());
        game.click(game.form->PicBh);
        QVERIFY(theInstructions());
        game.clock.advance(3000);
        QVERIFY(!game.form->Timer2.isEnabled());
        QVERIFY(game.form->Timer1.isEnabled());
        QCOMPARE(game.form->Timer1.interval(), 180);
        QVERIFY(game.form->LabelP(9).isVisible());
        QVERIFY(!game.form->isEnabled());
        theInstructions()->close();
    }

    // The instructions never outlive the game window.
    void theInstructionsGoWithTheGameWindow()
    {
        auto game = std::make_unique<QWidget>();
        Form1::Show(*new WindowGate(*game));
        QPointer<Form1> form = theInstructions();
        QVERIFY(form);
        game.reset();
        QVERIFY(!form);
    }
};

QTEST_MAIN(InstructionsTest)
#include "tst_instructions.moc"
