#pragma once

#include "platform/Label.h"

#include <QPointer>
#include <QWidget>

// The instructions window, created afresh at each opening and deleted when it closes. It is a window of its
// own, not a child of the game window, so disabling the game window leaves it usable; it never outlives the game
// window.
class Form1 : public QWidget
{
    Q_OBJECT
public:
    // Opens the window without waiting; gameWindow has been disabled and is enabled again when it closes.
    static void Show(QWidget &gameWindow);

    Label Label1 { this }; // the text

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    explicit Form1(QWidget &gameWindow);

    void Form_Load();
    void Form_Unload();

    QPointer<QWidget> m_gameWindow;
};
