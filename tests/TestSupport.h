#pragma once

#include "game/Form2.h"
#include "platform/ManualClock.h"
#include "platform/RandomSource.h"
#include "platform/RecordingSoundPlayer.h"
#include "platform/Resources.h"

#include <QList>
#include <QTemporaryDir>
#include <memory>

// Chance as a test scripts it: the numbers given, in order, then 0 for ever. reseed() is counted, not used.
class ScriptedRandom : public RandomSource
{
public:
    void reseed() override { ++reseeds; }
    float next() override { return m_next < numbers.size() ? numbers[m_next++] : 0.0f; }
    void script(QList<float> values)
    {
        numbers = std::move(values);
        m_next = 0;
    }

    QList<float> numbers;
    int reseeds = 0;

private:
    qsizetype m_next = 0;
};

// Lets tests set the game's variables directly, for states that would take many boards to reach.
class Form2Tester
{
public:
    static GameState &state(Form2 &form) { return form; }
};

// The id of the catalogue sound whose bytes equal wav, or 0.
int soundId(const QByteArray &wav);
// The ids of every sound the player was asked for, in order.
QList<int> soundIdsOf(const RecordingSoundPlayer &player);

// A fresh temporary folder that is the program's, with the leaderboard file in it.
struct LeaderboardFolder
{
    QString sPath() const { return dir.path() + u'/'; }
    QString file() const { return dir.filePath(QStringLiteral("tivro1.tmp")); }
    void put(const QByteArray &bytes) const;
    QByteArray bytes() const; // empty when there is no file
    QStringList entries() const;

    QTemporaryDir dir;
};

// Plays a game window as a child does, by mouse clicks; tests and benchmarks also reach its variables.
struct GameDriver
{
    GameState &state() { return Form2Tester::state(*form); }
    int target() const { return form->state().aOrder[form->state().nQuestion]; } // board position asked
    int targetWord() const { return form->state().aPicWord[target()]; }
    void startGame(); // shows the window and clicks the start button
    void click(QWidget &control);
    void answerRight() { click(form->LabelP(target())); }
    void answerWrong() { click(form->LabelP((target() + 1) % 10)); }
    void finishBoard(); // right answers until the board is complete

    std::unique_ptr<Form2> form;
};

// A game window on virtual time, a recording player and scripted chance, with its program folder in a fresh
// temporary folder.
struct GameFixture : GameDriver
{
    explicit GameFixture(const QString &resourceRoot = QStringLiteral(":/pomelund"));
    ~GameFixture() { form.reset(); } // the window goes before the clock and the player it uses

    QList<int> soundIds() const; // the ids of every sound requested so far
    QList<PlayMode> soundModes() const;

    QTemporaryDir folder;
    Resources resources;
    ManualClock clock;
    RecordingSoundPlayer sound { clock };
    ScriptedRandom random;
};
