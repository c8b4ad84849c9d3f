// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The random order of words and targets.
#include "game/Shuffle.h"
#include "tests/TestSupport.h"

#include <QTest>
#include <algorithm>

using Order = std::array<int16_t, GameState::TableSize>;

class ShuffleTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void threeEntries_data()
    {
        QTest::addColumn<QList<float>>("draws");
        QTest::addColumn<QList<int16_t>>("order");
        // 2, 0, 1 after the pass i = 0 (j = 2), 0, 2, 1 after i = 1 (j = 0), unchanged by i = 2 (j = 2).
        QTest::newRow("j = 2, 0, 2") << QList<float> { 0.7f, 0.1f, 0.7f } << QList<int16_t> { 0, 2, 1 };
        QTest::newRow("j = 0, 0, 0") << QList<float> { 0.0f, 0.0f, 0.0f } << QList<int16_t> { 0, 2, 1 };
        QTest::newRow("j = 2, 2, 2") << QList<float> { 0.9f, 0.9f, 0.9f } << QList<int16_t> { 2, 1, 0 };
        QTest::newRow("j = 1, 1, 0") << QList<float> { 0.5f, 0.5f, 0.0f } << QList<int16_t> { 0, 2, 1 };
        QTest::newRow("j = 1, 2, 0") << QList<float> { 0.5f, 0.9f, 0.0f } << QList<int16_t> { 2, 0, 1 };
    }
    // Each pass takes the entry at j = int(r * n) out and inserts it at i; entries from n on stay as they were.
    void threeEntries()
    {
        QFETCH(QList<float>, draws);
        QFETCH(QList<int16_t>, order);
        ScriptedRandom random;
        random.script(draws);
        Order entries;
        entries.fill(-1);
        shuffleOrder(entries, 3, random);
        QCOMPARE(QList<int16_t>(entries.begin(), entries.begin() + 3), order);
        QCOMPARE(entries[3], -1);
    }

    // Every n from 1 to 62 yields a permutation of 0..n-1 and leaves the entries from n on alone, also when a
    // generator's float rounds up to 1.
    void everyCountGivesAPermutation()
    {
        ClockSeededRandom clockRandom;
        ScriptedRandom edge;
        for (int16_t n = 1; n <= GameState::TableSize; ++n) {
            for (RandomSource *random :
                { static_cast<RandomSource *>(&clockRandom), static_cast<RandomSource *>(&edge) }) {
                edge.script(QList<float>(n, 1.0f));
                Order order;
                order.fill(-7);
                shuffleOrder(order, n, *random);
                QList<int16_t> head(order.begin(), order.begin() + n);
                std::sort(head.begin(), head.end());
                for (int16_t i = 0; i < n; ++i)
                    QCOMPARE(head[i], i);
                QVERIFY(std::all_of(order.begin() + n, order.end(), [](int16_t v) { return v == -7; }));
            }
        }
    }

    // Shuffle(10) after Shuffle(20) rewrites entries 0..9 only: 10..19 keep the first call's words.
    void shuffleOfTenKeepsTheRestOfTwenty()
    {
        ClockSeededRandom random;
        Order order {};
        shuffleOrder(order, 20, random);
        const Order words = order;
        shuffleOrder(order, 10, random);
        QVERIFY(std::equal(order.begin() + 10, order.begin() + 20, words.begin() + 10));
        QList<int16_t> head(order.begin(), order.begin() + 10);
        std::sort(head.begin(), head.end());
        QCOMPARE(head, QList<int16_t>({ 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 }));
    }

    // The generator is re-seeded at every call, also when there is nothing to shuffle.
    void everyCallReseeds()
    {
        ScriptedRandom random;
        Order order {};
        shuffleOrder(order, 0, random);
        shuffleOrder(order, 10, random);
        QCOMPARE(random.reseeds, 2);
    }

    // Two calls in quick succession draw different orders.
    void quickSuccessiveCallsDiffer()
    {
        ClockSeededRandom random;
        Order first {}, second {};
        shuffleOrder(first, 20, random);
        shuffleOrder(second, 20, random);
        QVERIFY(first != second);
    }
};

QTEST_MAIN(ShuffleTest)
#include "tst_shuffle.moc"
