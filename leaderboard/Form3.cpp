#include "leaderboard/Form3.h"

Form3::Form3(Resources &resources, SoundPlayer &sound)
    : m_resources(resources)
    , m_sound(sound)
{ }

void Form3::Show(QWidget &gameWindow, const QString &sPath)
{
    Q_UNUSED(sPath)
    gameWindow.setEnabled(false);
    show();
}
