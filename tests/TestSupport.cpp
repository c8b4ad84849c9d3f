#include "tests/TestSupport.h"

#include "platform/SongFont.h"

#include <QTest>

int soundId(const QByteArray &wav)
{
    static const Resources catalogue;
    for (int id = 101; id <= 124; ++id) {
        if (catalogue.sound(id) == wav)
            return id;
    }
    return 0;
}

GameFixture::GameFixture(const QString &resourceRoot)
    : resources(resourceRoot)
{
    installSongFont();
    form = std::make_unique<Form2>(Form2::Services { resources, sound, clock, random, folder.path() });
}

QList<int> GameFixture::soundIds() const
{
    QList<int> ids;
    for (const auto &request : sound.requests())
        ids.append(soundId(request.wav));
    return ids;
}

QList<PlayMode> GameFixture::soundModes() const
{
    QList<PlayMode> modes;
    for (const auto &request : sound.requests())
        modes.append(request.mode);
    return modes;
}

void GameFixture::startGame()
{
    form->show();
    click(form->PicB);
}

void GameFixture::click(QWidget &control)
{
    QTest::mouseClick(&control, Qt::LeftButton);
}

void GameFixture::finishBoard()
{
    while (!form->Timer2.isEnabled() && form->state().bPlaying)
        answerRight();
}
