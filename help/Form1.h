#pragma once

#include <QWidget>

// The instructions window, created afresh at each opening.
class Form1 : public QWidget
{
    Q_OBJECT
public:
    // Opens the window without waiting; gameWindow has been disabled and is enabled again when it closes.
    static void Show(QWidget &gameWindow);
};
