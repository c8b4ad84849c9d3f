#include "help/Form1.h"

void Form1::Show(QWidget &gameWindow)
{
    gameWindow.setEnabled(true);
}
