// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Form2.h"

#include "controls/PlainWindow.h"
#include "controls/WindowPlacement.h"
#include "platform/SongFont.h"
#include "platform/SoundPlayer.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <utility>

namespace {

const QColor PanelBlue(0, 0, 128);
constexpr float SceneReactsBelowX = 445; // the scene's last five columns and the panel do not react

void setColours(Label &label, const QColor &text)
{
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, PanelBlue);
    palette.setColor(QPalette::WindowText, text);
    label.setPalette(palette);
    label.setAutoFillBackground(true);
}

} // namespace

Form2::Form2(const Services &services)
    : Timer1(services.timers, 100, [this] { Timer1_Timer(); })
    , Timer2(services.timers, 500, [this] { Timer2_Timer(); })
    , Timerboy(services.timers, 800, [this] { TimerBoy_Timer(); })
    , LeaderboardWindow(services.resources, services.sound, services.timers)
    , m_services(services)
{
    layOutControls();
    Form_Load();
}

// The controls as the window is created, before Form_Load gives them their pictures.
void Form2::layOutControls()
{
    setWindowTitle(QStringLiteral("Pomelund"));
    setWindowFlags(fixedFrame);
    setWindowIcon(m_services.resources.icon());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, PanelBlue);
    setPalette(palette);
    setAutoFillBackground(true);
    setFixedSize(OuterSize);

    LabelP(0).setGeometry(0, 2, 89, 89);
    LabelP(0).hide();
    LabelP.onClick = [this](int index) { Labelp_Click(index); };

    Pics(0).setGeometry(480, 0, 17, 17);
    for (int i = 1; i <= 4; ++i) {
        Pics.load(i);
        Pics(i).move(480 + 20 * i, 0);
        Pics(i).show();
    }

    Picz.setGeometry(480, 34, 73, 81);
    Picz.hide();
    PicHP.setGeometry(488, 34, 73, 81);
    PicHP.hide();
    connect(&PicHP, &PictureBox::clicked, this, [this] { PicHP_Click(); });
    PicB.setGeometry(464, 216, 33, 41);
    PicB.setToolTip(QStringLiteral("开始"));
    connect(&PicB, &PictureBox::clicked, this, [this] { PicB_Click(); });
    PicBh.setGeometry(520, 216, 33, 41);
    PicBh.setToolTip(QStringLiteral("帮助"));
    connect(&PicBh, &PictureBox::clicked, this, [this] { PicBh_Click(); });

    PicBoy(0).setGeometry(360, 226, 73, 57);
    PicBoy(0).hide();
    PicBoy.load(1);
    PicBoy(1).setGeometry(360, 314, 73, 57);

    Label3.setGeometry(488, 138, 105, 25);
    Label3.setFont(SongFont::font(12));
    setColours(Label3, Qt::white);
    Label2.setGeometry(520, 274, 41, 25);
    Label2.setFont(SongFont::font(12));
    setColours(Label2, Qt::red);
    Label2.setText(QStringLiteral("0"));
}

void Form2::Form_Load()
{
    bPlaying = false;
    nMaxPic = 0;
    resetLevelScoreAndLives();
    // The outer size is kept once the frame is known, when the window is shown.
    move(WindowPlace);
    nWordSet = 1;
    // The separator is appended even when the folder already ends with one.
    sPath = m_services.leaderboardFolder + QLatin1Char('/');
    // From here on a step whose resource is missing or malformed is skipped and the next one still runs.
    for (int16_t level = 0; level <= 3; ++level)
        loadFacePositions(level);
    for (int i = 0; i <= 4; ++i)
        loadPicture(Pics(i), ResourceId::Ball);
    // The book stays hidden until a level-1 target is presented.
    loadPicture(PicB, ResourceId::StartButton);
    loadPicture(PicBh, ResourceId::HelpButton);
    loadPicture(PicHP, ResourceId::Book);
    setBackgroundPicture(ResourceId::SceneBase + nLevel);
    // Both faces stay hidden at their level-0 places; PicBoy(0) gets its picture from the board set-up.
    PicBoy(0).move(aBoy0Left[nLevel], aBoy0Top[nLevel]);
    PicBoy(1).move(aBoy1Left[nLevel], aBoy1Top[nLevel]);
}

// String 300 + level holds "Left0,Top0,Left1,Top1". A piece that is missing or no 16-bit number leaves its
// field as it was.
void Form2::loadFacePositions(int16_t level)
{
    auto assign = [](int16_t &field, QStringView text) {
        bool ok = false;
        const short value = text.toShort(&ok);
        if (ok)
            field = value;
    };
    QString s = m_services.resources.string(ResourceId::FacePositionsBase + level);
    for (int16_t *field : { &aBoy0Left[level], &aBoy0Top[level], &aBoy1Left[level] }) {
        const qsizetype p = s.indexOf(QLatin1Char(','));
        if (p < 0)
            return;
        assign(*field, QStringView(s).left(p));
        s = s.mid(p + 1);
    }
    assign(aBoy1Top[level], s);
}

// The values every game starts from.
void Form2::resetLevelScoreAndLives()
{
    nLevel = 0;
    nScore = 0;
    nLevelStart = 0;
    nPause = 0;
    nLives = 5;
    nQuestion = 0;
}

void Form2::loadPicture(PictureBox &box, int id)
{
    const QPixmap picture = m_services.resources.picture(id);
    if (!picture.isNull())
        box.setPicture(id, picture);
}

void Form2::setBackgroundPicture(int id)
{
    const QPixmap picture = m_services.resources.picture(id);
    if (picture.isNull())
        return;
    m_scene = picture;
    m_sceneId = id;
    update();
}

void Form2::Form_MouseDown(int Button, int Shift, float X, float Y)
{
    Q_UNUSED(Button)
    Q_UNUSED(Shift)
    Q_UNUSED(Y)
    if (X >= SceneReactsBelowX || !bPlaying)
        return;
    // The animal says the word again, its mouth open until Timerboy ticks.
    PicBoy(0).show();
    Timerboy.start();
    m_services.sound.play(aWordSound, PlayMode::Background);
}

void Form2::mousePressEvent(QMouseEvent *event)
{
    Form_MouseDown(
        int(event->button()), int(event->modifiers()), float(event->position().x()), float(event->position().y()));
}

// The second press of a double-click raises no Form_MouseDown, as on Windows.
void Form2::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}

// Clipped to the scene, where no opaque control lies, what is drawn is one rectangle, whose rows Qt copies as they
// are; through the holes the labels make in the window's region it would blend them span by span, and start a
// pool of threads to do it.
void Form2::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setClipRect(QRect(QPoint(0, 0), m_scene.deviceIndependentSize().toSize()));
    painter.drawPixmap(0, 0, m_scene);
    // Once the scene and the pictures over it are drawn, their pixels are on the screen.
    if (!std::exchange(m_releasingPictures, true)) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_releasingPictures = false;
                m_services.resources.releasePictures();
            },
            Qt::QueuedConnection);
    }
}

// The window's outer size, frame included, is 640 x 447 at (100, 67), or as near as the screen allows.
void Form2::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    keepOnScreen(*this, OuterSize, WindowPlace);
}

// Closing the game window ends the program. While another of its windows is open the game window is disabled
// and, as a disabled window on Windows does, ignores its close box.
void Form2::closeEvent(QCloseEvent *event)
{
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
    QCoreApplication::quit();
}
