// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The leaderboard file's GBK, whichever converter the platform has (the C library's iconv, or code page 936 on
// Windows), against bytes written down from the code page 936 table.
#include "platform/core/GbkCodec.h"

#include <QTest>

class GbkCodecTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void namesConvertToTheirCodePage936Bytes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("苹果, apple") << QStringLiteral("苹果") << QByteArray::fromHex("C6BB B9FB");
        QTest::newRow("a line of the file")
            << QStringLiteral("小明,900\r\n") << QByteArray::fromHex("D0A1 C3F7 2C 393030 0D0A");
        QTest::newRow("three characters") << QStringLiteral("王小红") << QByteArray::fromHex("CDF5 D0A1 BAEC");
        QTest::newRow("a full-width comma") << QStringLiteral("李，雷") << QByteArray::fromHex("C0EE A3AC C0D7");
        QTest::newRow("ASCII letters and Chinese")
            << QStringLiteral("Tom汤姆") << QByteArray::fromHex("54 6F 6D CCC0 C4B7");
        QTest::newRow("a blank") << QStringLiteral("陈 静") << QByteArray::fromHex("B3C2 20 BEB2");
        QTest::newRow("a pinyin letter") << QStringLiteral("Lü") << QByteArray::fromHex("4C A8B9");
        QTest::newRow("beyond GB2312, lead byte below A1") << QStringLiteral("喆") << QByteArray::fromHex("86B4");
        QTest::newRow("beyond GB2312, trail byte below A1") << QStringLiteral("镕") << QByteArray::fromHex("E946");
        QTest::newRow("the middle dot of foreign names") << QStringLiteral("·") << QByteArray::fromHex("A1A4");
    }
    // Each text converts to the bytes the code page's table gives its characters, and those bytes back to it.
    void namesConvertToTheirCodePage936Bytes()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(GbkCodec::encode(text), std::optional<QByteArray>(bytes));
        QCOMPARE(GbkCodec::decode(bytes), std::optional<QString>(text));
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
