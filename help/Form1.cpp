// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help/Form1.h"

#include "controls/PlainWindow.h"
#include "controls/WindowGate.h"

#include <QStringList>

namespace {

// The purpose of the game, then one paragraph for each of its four levels; Form_Load joins them
// into a single text.
const QStringList Paragraphs = {
    QStringLiteral("游戏目的：帮助儿童掌握一些简单的英文单词，点击三角按钮开始游戏。"),
    QStringLiteral(
        "玩法：第一级，帮助你初步认识单词。你可以参照右边的小图片，在左边的10个图片中选择一个正确的图片用鼠标点击。"),
    QStringLiteral("第二级，这一级增加了难度，不再有提示图片了，如果你不会，可以点一下右边的书，它会帮助你的。"),
    QStringLiteral("第三级，恭喜你能进到这一级，没有图片和书了，要靠你自己了。"),
    QStringLiteral(
        "第四级，这一级更难了，不提供单词发音了，你要根据提示的单词找出正确的图片。如果不会，可以点击小鱼帮助你"),
};

} // namespace

Form1::Form1(WindowGate &gameWindow)
    : m_gameWindow(&gameWindow)
{
    makePlainWindow(*this, QStringLiteral("Form1"), QSize(411, 293));
    setAttribute(Qt::WA_DeleteOnClose);
    Label1.setGeometry(16, 16, 385, 249);
    Label1.setText(QStringLiteral("Label1"));
    Label1.setWordWrap(true);
    Label1.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWhiteBackground(Label1);
}

void Form1::Show(WindowGate &gameWindow)
{
    auto *window = new Form1(gameWindow);
    // No parent deletes this window, so the gate's end must. With the window as context, the
    // connection ends if it closes first, and nothing is deleted twice.
    connect(&gameWindow, &QObject::destroyed, window, [window] { delete window; });
    gameWindow.hold(*window);
    window->Form_Load();
    showOwnedBy(*window, gameWindow.window());
}

void Form1::Form_Load()
{
    // Two line ends in a row leave an empty line between paragraphs.
    Label1.setText(Paragraphs.join(QStringLiteral("\r\n\r\n")));
}

void Form1::Form_Unload()
{
    // The QPointer is null once the gate is destroyed.
    if (m_gameWindow)
        m_gameWindow->release(*this);
}

void Form1::closeEvent(QCloseEvent *event)
{
    // Undoes the hold taken in Show, before WA_DeleteOnClose deletes the window.
    Form_Unload();
    QWidget::closeEvent(event);
}
