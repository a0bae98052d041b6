/*
 * Data-driven checks of the two contents-table helpers. SplitChapterTitles gets raw title bytes,
 * and its result is compared as QStrings with the titles expected. BuildContentsTable gets n
 * generated chapter titles. Its node list is then checked for numbering, fixed entries, keys,
 * images, parents and the section that SectionOfNode maps each node index to.
 */
#include <QTest>

#include "reader/contents_table.h"

class TestContentsTable : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void splitTitles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("titles");
        // The length 17 is passed so the two trailing NUL bytes stay in the array. They are
        // dropped from the last title, while its trailing space is kept.
        QTest::newRow("two trailing NULs") << QByteArray("1. One\r\n2. Two \0\0", 17)
                                           << QStringList{QStringLiteral("1. One"), QStringLiteral("2. Two ")};
        // An empty line between two CR LF pairs still yields an empty title, so the titles after
        // it keep their positions.
        QTest::newRow("empty line counts")
            << QByteArray("1. A\r\n\r\n3. C") << QStringList{QStringLiteral("1. A"), QString(), QStringLiteral("3. C")};
        QTest::newRow("lone LF stays inside a title")
            << QByteArray("1. A\n2. B") << QStringList{QStringLiteral("1. A\n2. B")};
        QTest::newRow("windows-1252 letters")
            << QByteArray("7. The Caf\xe9") << QStringList{QStringLiteral("7. The Café")};
        QTest::newRow("nothing readable") << QByteArray() << QStringList{};
    }

    void splitTitles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, titles);
        QStringList got;
        // The string_view takes the array's size rather than stopping at a NUL, so embedded NULs
        // reach the splitter.
        for (const std::string& title : SplitChapterTitles(std::string_view(bytes.constData(), bytes.size()))) {
            got << QString::fromStdString(title);
        }
        QCOMPARE(got, titles);
    }

    void tableForNTitles_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("fourteen") << 14;
    }

    void tableForNTitles()
    {
        QFETCH(int, n);
        std::vector<std::string> titles;
        for (int i = 1; i <= n; ++i) {
            titles.push_back(std::to_string(i) + ". Chapter");
        }
        const std::vector<ContentsNode> nodes = BuildContentsTable(titles);
        // There are seven fixed nodes plus one per chapter: for n = 14 that is 21 nodes, numbered
        // 1 to 21 with no gaps.
        QCOMPARE(nodes.size(), std::size_t(7 + n));
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            QCOMPARE(nodes[i].index, int(i) + 1);
        }
        QCOMPARE(nodes[0].text, std::string("The Vivode Raruvazudu"));
        QCOMPARE(nodes[0].key, std::string("root"));
        QCOMPARE(nodes[0].image, 1);
        QCOMPARE(nodes[4].key, std::string("Chapters"));
        QCOMPARE(nodes[4].image, 2);
        // A node's section is its index minus one. Chapters has index 5 and section 4. Chapter i,
        // counted from 0, sits at position 5 + i with index 6 + i and section 5 + i.
        QCOMPARE(SectionOfNode(nodes[4].index), 4);
        for (int i = 0; i < n; ++i) {
            const ContentsNode& chapter = nodes[std::size_t(5 + i)];
            QCOMPARE(chapter.parentKey, std::string("Chapters"));
            QCOMPARE(chapter.image, 4);
            QCOMPARE(SectionOfNode(chapter.index), 5 + i);
        }
        const ContentsNode& arabic = nodes[std::size_t(5 + n)];
        const ContentsNode& about = nodes[std::size_t(6 + n)];
        QCOMPARE(arabic.text, std::string("Arabic, English Equivalents"));
        QCOMPARE(SectionOfNode(arabic.index), 5 + n);
        QCOMPARE(about.text, std::string("About Vodiduva"));
        QCOMPARE(SectionOfNode(about.index), 6 + n);
        QCOMPARE(about.parentKey, std::string("root"));
        QCOMPARE(about.image, 3);
        int keyed = 0;
        for (const ContentsNode& node : nodes) {
            keyed += node.key.empty() ? 0 : 1;
        }
        // Only two nodes carry a key, the root and Chapters as checked above; every other node has
        // an empty one.
        QCOMPARE(keyed, 2);
    }
};

QTEST_GUILESS_MAIN(TestContentsTable)
#include "test_contents_table.moc"
