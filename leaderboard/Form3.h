#pragma once

#include <QWidget>
#include <cstdint>

class Resources;
class SoundPlayer;

// The leaderboard window. Its members live for the whole run; its controls are created afresh at each opening.
class Form3 : public QWidget
{
    Q_OBJECT
public:
    Form3(Resources &resources, SoundPlayer &sound);

    int32_t fcount = 0; // the score of the game just ended
    int16_t grd = 0; // the number of the leaderboard, part of the file's name

    // Opens the window without waiting for it to close; gameWindow is disabled until it closes.
    void Show(QWidget &gameWindow, const QString &sPath);

private:
    Resources &m_resources;
    SoundPlayer &m_sound;
};
