#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include "bookmarks/ui/bookmark_table_model.h"

// The list's model, without a view: every bookmark a row numbered from 1, then the blank row; adding inserts
// in front of the blank row (so a view keeps its selection), replacing starts over.
class TestBookmarkTableModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rowsCellsAndChanges()
    {
        BookmarkTableModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 1); // the blank row alone
        QCOMPARE(model.columnCount(), 5);

        model.Replace({{"1/12/2026 10:30", "Introduction", "first", "2;10", std::nullopt},
                       {"2/12/2026 11:0", "Caf\xC3\xA9", "second", "3;20", std::nullopt}});
        QCOMPARE(model.rowCount(), 3);
        const auto cell = [&](int row, int col) { return model.index(row, col).data().toString(); };
        QCOMPARE(cell(0, 0), QStringLiteral("1"));
        QCOMPARE(cell(1, 0), QStringLiteral("2"));
        QCOMPARE(cell(1, 2), QStringLiteral("Caf\u00E9"));
        QCOMPARE(cell(1, 4), QStringLiteral("3;20"));
        for (int col = 0; col < 5; ++col) {
            QCOMPARE(cell(2, col), QString()); // the blank row
        }
        QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral(" Comments "));
        QCOMPARE(model.index(1, 2).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
                 Qt::AlignLeft | Qt::AlignVCenter);
        QCOMPARE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable, Qt::ItemFlags());

        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.Add({"3/12/2026 9:5", "A \"quoted\" title", "a \"quoted\" note", "4;0", std::nullopt});
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(inserted[0][1].toInt(), 2);
        QCOMPARE(reset.size(), 0);
        QCOMPARE(cell(2, 0), QStringLiteral("3"));
        QCOMPARE(cell(2, 2), QStringLiteral("A quoted title")); // the store cannot hold double quotes
        QCOMPARE(cell(2, 3), QStringLiteral("a quoted note"));
        QCOMPARE(cell(3, 1), QString());

        model.Replace({});
        QCOMPARE(reset.size(), 1);
        QCOMPARE(model.rowCount(), 1);
    }
};

QTEST_GUILESS_MAIN(TestBookmarkTableModel)
#include "test_bookmark_table_model.moc"
