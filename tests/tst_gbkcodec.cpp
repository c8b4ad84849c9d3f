// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The leaderboard file's GBK, whichever converter the platform has (Qt's, or code page 936 on Windows), against
// bytes iconv made.
#include "platform/core/GbkCodec.h"
#include "tests/LeaderboardFiles.h"

#include <QTest>

namespace {

const QString ChineseNames = QStringLiteral("小明,900\r\n王小红,800\r\n李，雷,700\r\n韩梅梅,600\r\nTom汤姆,500\r\n"
                                            "张伟,400\r\n陈 静,300\r\n刘洋,200\r\n杨光,100\r\n赵磊,50\r\n");

} // namespace

class GbkCodecTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Chinese names come from GBK and go back to it byte for byte as iconv encodes them.
    void chineseNamesRoundTripAgainstIconv()
    {
        const QByteArray bytes = fixture(QStringLiteral("chinese-names.tmp"));
        QVERIFY(!bytes.isEmpty());
        QCOMPARE(GbkCodec::decode(bytes), std::optional<QString>(ChineseNames));
        QCOMPARE(GbkCodec::encode(ChineseNames), std::optional<QByteArray>(bytes));
    }

    // Bytes that are no GBK, or end inside a two-byte character, are refused whole, never replaced.
    void bytesThatAreNoGbkAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("a lead byte before a blank") << QByteArray("\x81\x20,550");
        QTest::newRow("a lead byte at the end") << QByteArray("ok\x81");
        QTest::newRow("UTF-8") << QByteArray("\xe5\xbc\xa0,900");
    }
    void bytesThatAreNoGbkAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QCOMPARE(GbkCodec::decode(bytes), std::nullopt);
    }

    // A character GBK lacks is refused, never written as a look-alike or a question mark; the empty text is
    // empty bytes.
    void charactersGbkLacksAreRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("encodes");
        QTest::newRow("a pinyin letter GBK has") << QStringLiteral("Lü") << true;
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("a letter Windows would write as its plain form") << QStringLiteral("Zoë") << false;
        QTest::newRow("Thai") << QStringLiteral("ก") << false;
        QTest::newRow("Hangul") << QStringLiteral("한") << false;
        QTest::newRow("emoji, outside the basic plane") << QStringLiteral("小😀") << false;
        QTest::newRow("a lone surrogate") << QString(QChar(0xd800)) << false;
    }
    void charactersGbkLacksAreRefused()
    {
        QFETCH(QString, text);
        QFETCH(bool, encodes);
        const std::optional<QByteArray> bytes = GbkCodec::encode(text);
        QCOMPARE(bytes.has_value(), encodes);
        if (encodes)
            QCOMPARE(GbkCodec::decode(*bytes), std::optional<QString>(text));
    }
};

QTEST_GUILESS_MAIN(GbkCodecTest)
#include "tst_gbkcodec.moc"
