#pragma once

#include "catalogue/Composition.h"
#include "catalogue/Course.h"

#include <QTest>

#include <span>

namespace quorave::testing {

// One slot of a course table as written down for players: display text,
// template (empty where the targets are stored whole) and the credit with
// the default spellings.
struct TableRow {
    int slot;
    const char16_t *display;
    const char *romaji;
    int credit;
};

inline void addTableRows(std::span<const TableRow> rows)
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("romaji");
    QTest::addColumn<int>("credit");
    for (const TableRow &row : rows) {
        QTest::addRow("slot %d", row.slot)
            << row.slot << QString::fromUtf16(row.display) << QString::fromLatin1(row.romaji) << row.credit;
    }
}

// Checks the current data row against the table.
inline void checkTableRow(const CourseTable &table)
{
    QFETCH(int, slot);
    QFETCH(QString, display);
    QFETCH(QString, romaji);
    QFETCH(int, credit);

    const Sentence &sentence = table.slots[std::size_t(slot)];
    QVERIFY(!sentence.isEmpty());
    QCOMPARE(QString::fromUtf16(sentence.display.data(), qsizetype(sentence.display.size())), display);
    QCOMPARE(QString::fromLatin1(sentence.romaji), romaji);
    QCOMPARE(sentence.stored != nullptr, romaji.isEmpty());
    QCOMPARE(creditOf(composeTarget(sentence, SpellingStore())), credit);
}

inline void checkTableShape(Course course, int slotCount, int displayPointSize)
{
    const CourseTable *table = courseTable(course);
    QVERIFY(table);
    QCOMPARE(table->course, course);
    QCOMPARE(table->slotCount(), slotCount);
    QCOMPARE(table->displayPointSize, displayPointSize);
}

} // namespace quorave::testing
