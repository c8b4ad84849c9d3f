#include "tests/TestSupport.h"

#include "platform/SongFont.h"

#include <QDir>
#include <QFile>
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

QList<int> soundIdsOf(const RecordingSoundPlayer &player)
{
    QList<int> ids;
    for (const auto &request : player.requests())
        ids.append(soundId(request.wav));
    return ids;
}

void LeaderboardFolder::put(const QByteArray &bytes) const
{
    QFile f(file());
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray LeaderboardFolder::bytes() const
{
    QFile f(file());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList LeaderboardFolder::entries() const
{
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
}

GameFixture::GameFixture(const QString &resourceRoot)
    : resources(resourceRoot)
{
    installSongFont();
    form = std::make_unique<Form2>(Form2::Services { resources, sound, clock, random, folder.path() });
}

QList<int> GameFixture::soundIds() const
{
    return soundIdsOf(sound);
}

QList<PlayMode> GameFixture::soundModes() const
{
    QList<PlayMode> modes;
    for (const auto &request : sound.requests())
        modes.append(request.mode);
    return modes;
}

void GameDriver::startGame()
{
    form->show();
    click(form->PicB);
}

void GameDriver::click(QWidget &control)
{
    QTest::mouseClick(&control, Qt::LeftButton);
}

void GameDriver::finishBoard()
{
    while (!form->Timer2.isEnabled() && form->state().bPlaying)
        answerRight();
}
