// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The built-in catalogue: every id present, with its size, format and length, and nothing else; and the WAV
// parser the players read its sounds with.
#include "platform/core/WavFormat.h"
#include "resources/PictureData.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"
#include "tests/MonitorSamples.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QResource>
#include <QTest>
#include <QtEndian>
#include <cmath>

namespace {

const QStringList Words = { QStringLiteral("apple"), QStringLiteral("banana"), QStringLiteral("bean"),
    QStringLiteral("cabbage"), QStringLiteral("corn"), QStringLiteral("durian"), QStringLiteral("grapes"),
    QStringLiteral("mango"), QStringLiteral("mushroom"), QStringLiteral("onion"), QStringLiteral("orange"),
    QStringLiteral("peach"), QStringLiteral("pear"), QStringLiteral("pineapple"), QStringLiteral("potato"),
    QStringLiteral("radish"), QStringLiteral("strawberry"), QStringLiteral("tomato"), QStringLiteral("vegetable"),
    QStringLiteral("watermelon") };

const int WordLengthsMs[20] = { 1001, 1000, 1009, 1000, 702, 1009, 1006, 937, 1000, 1000, 1017, 1000, 1000, 1006, 1134,
    1000, 1250, 1123, 1162, 1218 };

QByteArray rawBitmap(const QString &folder, int id)
{
    QFile file(QStringLiteral(":/pomelund/%1/%2.bmp").arg(folder).arg(id));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList sortedEntries(const QString &folder)
{
    QStringList entries = QDir(folder).entryList(QDir::Files);
    entries.sort();
    return entries;
}

} // namespace

class ResourcesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The word list splits at its commas into the twenty words, apple first and watermelon last.
    void wordListHoldsTheTwentyWordsInOrder()
    {
        const QString list = Resources().string(ResourceId::WordListBase + 1);
        QCOMPARE(list.split(QLatin1Char(',')), Words);
    }

    void facePositions_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("text");
        QTest::newRow("level 0") << 0 << QStringLiteral("351,319,217,373");
        QTest::newRow("level 1") << 1 << QStringLiteral("312,318,217,273");
        QTest::newRow("level 2") << 2 << QStringLiteral("358,248,200,308");
        QTest::newRow("level 3") << 3 << QStringLiteral("322,368,200,342");
    }
    // Each level's face positions are four decimal numbers separated by commas.
    void facePositions()
    {
        QFETCH(int, level);
        QFETCH(QString, text);
        QCOMPARE(Resources().string(ResourceId::FacePositionsBase + level), text);
    }

    // The catalogue holds exactly its ids: no picture, sound or string more or less.
    void catalogueHoldsExactlyItsIds()
    {
        QStringList bitmaps;
        for (int id = 101; id <= 120; ++id)
            bitmaps << QStringLiteral("%1.bmp").arg(id);
        for (int id : { 200, 201, 202, 203, 204, 205, 206, 207, 301, 302, 303, 304 })
            bitmaps << QStringLiteral("%1.bmp").arg(id);
        bitmaps << QStringLiteral("icon.bmp");
        QStringList sounds;
        for (int id = 101; id <= 124; ++id)
            sounds << QStringLiteral("%1.wav").arg(id);
        bitmaps.sort();
        QCOMPARE(sortedEntries(QStringLiteral(":/pomelund/bitmap")), bitmaps);
        QCOMPARE(sortedEntries(QStringLiteral(":/pomelund/bitmap@2x")), bitmaps);
        QCOMPARE(sortedEntries(QStringLiteral(":/pomelund/sounds")), sounds);

        QFile strings(QStringLiteral(":/pomelund/strings.txt"));
        QVERIFY(strings.open(QIODevice::ReadOnly));
        QStringList ids;
        for (const QByteArray &line : strings.readAll().split('\n')) {
            if (!line.isEmpty())
                ids << QString::fromUtf8(line.left(line.indexOf('\t')));
        }
        QCOMPARE(ids,
            QStringList({ QStringLiteral("101"), QStringLiteral("300"), QStringLiteral("301"), QStringLiteral("302"),
                QStringLiteral("303") }));
        QVERIFY(Resources().string(102).isNull());
        QVERIFY(Resources().picture(305).isNull());
        QVERIFY(Resources().sound(125).isEmpty());
    }

    void bitmaps_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QSize>("size");
        for (int id = 101; id <= 120; ++id)
            QTest::addRow("word %d", id) << id << QSize(90, 90);
        for (int id = 200; id <= 203; ++id)
            QTest::addRow("scene %d", id) << id << QSize(450, 450);
        QTest::newRow("rooster 204") << 204 << QSize(65, 44);
        QTest::newRow("snail 205") << 205 << QSize(53, 49);
        QTest::newRow("chick 206") << 206 << QSize(51, 61);
        QTest::newRow("fish 207") << 207 << QSize(66, 48);
        QTest::newRow("start 301") << 301 << QSize(50, 35);
        QTest::newRow("help 302") << 302 << QSize(50, 35);
        QTest::newRow("ball 303") << 303 << QSize(16, 16);
        QTest::newRow("book 304") << 304 << QSize(85, 85);
    }
    // Every bitmap is an uncompressed 24-bit bottom-up BMP without palette, of its exact size, and has a twin
    // of twice the size for dense screens; either way the picture measures its size in logical pixels. Both are
    // stored uncompressed, and the picture has the pixels Qt's own reader finds in the file.
    void bitmaps()
    {
        QFETCH(int, id);
        QFETCH(QSize, size);
        for (int scale : { 1, 2 }) {
            const QString folder = scale == 1 ? QStringLiteral("bitmap") : QStringLiteral("bitmap@2x");
            const QByteArray bmp = rawBitmap(folder, id);
            const QResource stored(QStringLiteral(":/pomelund/%1/%2.bmp").arg(folder).arg(id));
            QCOMPARE(stored.compressionAlgorithm(), QResource::NoCompression);
            QVERIFY(bmp.startsWith("BM"));
            const char *header = bmp.constData() + 14;
            QCOMPARE(qFromLittleEndian<qint32>(header + 4), size.width() * scale);
            QCOMPARE(qFromLittleEndian<qint32>(header + 8), size.height() * scale); // positive: bottom-up rows
            QCOMPARE(qFromLittleEndian<quint16>(header + 14), quint16(24));
            QCOMPARE(qFromLittleEndian<quint32>(header + 16), 0u); // BI_RGB
            QCOMPARE(qFromLittleEndian<quint32>(header + 32), 0u); // no palette
            const QPixmap picture = Resources(QStringLiteral(":/pomelund"), scale).picture(id);
            QCOMPARE(picture.size(), size * scale);
            QCOMPARE(picture.deviceIndependentSize().toSize(), size);
            QImage byQt = QImage::fromData(bmp, "BMP").convertToFormat(QImage::Format_RGB32);
            byQt.setDevicePixelRatio(scale);
            QCOMPARE(picture.toImage(), byQt);
        }
    }

    void picturesAreDrawnFromTheProgramsOwnRows_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<qreal>("pixelRatio");
        for (qreal pixelRatio : { 1.0, 1.5, 2.0 }) {
            QTest::addRow("scene 200 at %g", pixelRatio) << int(ResourceId::SceneBase) << pixelRatio;
            QTest::addRow("word 101 at %g", pixelRatio) << 101 << pixelRatio;
            QTest::addRow("face 204 at %g", pixelRatio) << int(ResourceId::FaceBase) << pixelRatio;
        }
    }
    // A built-in picture is drawn from the rows stored in the program, in the screen's form: no copy of its
    // pixels is made, at any scale.
    void picturesAreDrawnFromTheProgramsOwnRows()
    {
        QFETCH(int, id);
        QFETCH(qreal, pixelRatio);
        const QString folder = pixelRatio > 1 ? QStringLiteral("bitmap@2x") : QStringLiteral("bitmap");
        const qreal stored = pixelRatio > 1 ? 2 : 1;
        const QImage rows = storedPicture(QStringLiteral(":/pomelund/%1/%2.bmp").arg(folder).arg(id), stored);
        QVERIFY(!rows.isNull());
        const QImage drawn = Resources(QStringLiteral(":/pomelund"), pixelRatio).picture(id).toImage();
        QCOMPARE(drawn.format(), QImage::Format_RGB32);
        QCOMPARE(drawn.devicePixelRatio(), stored);
        QCOMPARE(drawn.constBits(), rows.constBits());
    }

    // The program's icon is 32 x 32.
    void iconIsThirtyTwoPixelsSquare() { QCOMPARE(Resources().icon().size(), QSize(32, 32)); }

    void sounds_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("lengthMs");
        for (int w = 0; w < 20; ++w)
            QTest::addRow("%d %s", 101 + w, qPrintable(Words[w])) << 101 + w << WordLengthsMs[w];
        QTest::newRow("121 wrong") << 121 << 265;
        QTest::newRow("122 right") << 122 << 360;
        QTest::newRow("123 tune") << 123 << 5250;
        QTest::newRow("124 no place") << 124 << 451;
    }
    // Every sound is a RIFF WAVE file, PCM mono 8-bit 22 050 Hz, of its length to the millisecond.
    void sounds()
    {
        QFETCH(int, id);
        QFETCH(int, lengthMs);
        const QByteArray wav = Resources().sound(id);
        QVERIFY(wav.startsWith("RIFF"));
        QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 4), quint32(wav.size() - 8)); // a whole RIFF file
        const auto format = readWavFormat(wav);
        QVERIFY(format.has_value());
        QCOMPARE(format->audioFormat, 1);
        QCOMPARE(format->channels, 1);
        QCOMPARE(format->bitsPerSample, 8);
        QCOMPARE(format->sampleRate, 22050);
        QCOMPARE(std::lround(format->durationMs()), long(lengthMs));
    }

    void chunksBeforeTheDataAreSkipped_data()
    {
        QTest::addColumn<QByteArray>("between");
        QTest::newRow("none") << QByteArray();
        QTest::newRow("a chunk of even size") << MonitorSamples::riffChunk("LIST", "INFO");
        QTest::newRow("a chunk of odd size, with its pad byte") << MonitorSamples::riffChunk("LIST", "abc");
        QTest::newRow("two of odd size") << MonitorSamples::riffChunk("LIST", "abc")
                + MonitorSamples::riffChunk("junk", "x");
    }
    // Chunks the players do not read are skipped, each with the pad byte that follows one of odd size, up to the
    // samples.
    void chunksBeforeTheDataAreSkipped()
    {
        QFETCH(QByteArray, between);
        const QByteArray samples("\x80\x90\x70\x80\x81", 5);
        const QByteArray wav = MonitorSamples::waveOf(samples, between);
        const std::optional<WavFormat> format = readWavFormat(wav);
        QVERIFY(format.has_value());
        QVERIFY(format->isMono8Bit(22050));
        QCOMPARE(wav.mid(format->dataOffset, format->dataBytes), samples);
    }

    void facesMatchTheirScenes_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QRect>("spot");
        QTest::addColumn<int>("scale");
        // Each face belongs where the string table puts PicBoy(0) on its level, at the size of its picture.
        for (int scale : { 1, 2 }) {
            for (int level = 0; level <= 2; ++level) {
                const QStringList place = Resources().string(ResourceId::FacePositionsBase + level).split(u',');
                const QPoint topLeft(place.value(0).toInt(), place.value(1).toInt());
                const QSize size = Resources().picture(ResourceId::FaceBase + level).size();
                const QRect spot(topLeft * scale, size * scale);
                QTest::addRow("level %d, scale %d", level, scale) << level << spot << scale;
            }
        }
    }
    // A face is its scene with the mouth open: it differs from the scene at its spot, but only inside, never
    // on its border rows and columns, so laid over the scene it shows no seam.
    void facesMatchTheirScenes()
    {
        QFETCH(int, level);
        QFETCH(QRect, spot);
        QFETCH(int, scale);
        const Resources resources(QStringLiteral(":/pomelund"), scale);
        const QImage face = resources.picture(ResourceId::FaceBase + level).toImage();
        const QImage scene = resources.picture(ResourceId::SceneBase + level).toImage().copy(spot);
        QCOMPARE(face.size(), spot.size());
        int differing = 0;
        for (int y = 0; y < face.height(); ++y) {
            for (int x = 0; x < face.width(); ++x) {
                if (face.pixel(x, y) == scene.pixel(x, y))
                    continue;
                ++differing;
                const bool onBorder = x == 0 || y == 0 || x == face.width() - 1 || y == face.height() - 1;
                QVERIFY2(!onBorder, qPrintable(QStringLiteral("seam at %1, %2").arg(x).arg(y)));
            }
        }
        QVERIFY2(differing > 20, "the open mouth must be visible");
    }
};

QTEST_MAIN(ResourcesTest)
#include "tst_resources.moc"
