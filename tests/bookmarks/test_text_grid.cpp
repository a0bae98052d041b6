/*
 * Exercises TextGrid, a table of strings with a header row, through cell access, row and column
 * counts, row insertion and removal, and change notification. FirstColumn reads column 0 of every
 * row so a whole column can be compared at once. RecordingListener samples the row count inside
 * each notification, which lets the tests tell the count seen before a change from the count seen
 * after it. The tests check that cells survive resizing, that the current row and selection follow
 * inserted and removed rows, that refused calls throw and leave the grid as it was, and that
 * FormatBookmarkGrid lays out five headed columns.
 */
#include <QTest>
#include <stdexcept>

#include "bookmarks/bookmark_actions.h"
#include "bookmarks/text_grid.h"

namespace {

// Column 0 of every row, top to bottom.
std::vector<std::string> FirstColumn(const TextGrid& grid)
{
    std::vector<std::string> texts;
    // Bounded by Rows(), so the result has one entry per row, with the header row's text first.
    for (int row = 0; row < grid.Rows(); ++row) {
        texts.push_back(grid.TextMatrix(row, 0));
    }
    return texts;
}

// Records what the grid looked like when each change was announced and when it was done.
class RecordingListener final : public GridListener {
public:
    // Keeps only a reference, so the grid must outlive the listener; the test declares the grid
    // first.
    explicit RecordingListener(const TextGrid& grid) : grid_(grid) {}
    // Reading Rows() inside GridChanging gives the count before the change takes effect, and
    // inside GridChanged the count after it.
    void GridChanging(const GridChange&) override { rowsBefore.push_back(grid_.Rows()); }
    void GridChanged(const GridChange&) override { rowsAfter.push_back(grid_.Rows()); }
    std::vector<int> rowsBefore;
    std::vector<int> rowsAfter;

private:
    const TextGrid& grid_;
};

} // namespace

class TestTextGrid : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Formatting a 2x2 grid widens it to five columns but keeps its two rows and the text in cell
    // (1,1), so the layout is reset without clearing data.
    void formatStringSetsColumnsAlignmentsAndHeaders()
    {
        TextGrid grid(2, 2);
        grid.TextMatrix(1, 1, "kept");
        FormatBookmarkGrid(grid);
        QCOMPARE(grid.Cols(), 5);
        QCOMPARE(grid.Rows(), 2);
        QCOMPARE(grid.FixedRows(), 1);
        QCOMPARE(grid.FixedCols(), 0);
        // Headers are compared with their padding blanks, so a change in spacing fails here.
        const std::vector<std::string> headers = {" # ", " Dated [dd/mm/yy] ", " Title ", " Comments ", "  "};
        const std::vector<ColumnAlignment> alignments = {ColumnAlignment::Centre, ColumnAlignment::Centre,
                                                         ColumnAlignment::Left, ColumnAlignment::Left,
                                                         ColumnAlignment::Centre};
        const std::vector<int> widths = {400, 1400, 2600, 4380, 0};
        for (int col = 0; col < 5; ++col) {
            QCOMPARE(grid.TextMatrix(0, col), headers[static_cast<std::size_t>(col)]);
            QCOMPARE(grid.ColAlignment(col), alignments[static_cast<std::size_t>(col)]);
            QCOMPARE(grid.ColWidth(col), widths[static_cast<std::size_t>(col)]);
        }
        QCOMPARE(grid.TextMatrix(1, 1), std::string("kept"));
    }

    // Growing to 5x4 keeps old cells and gives new ones empty text; shrinking to 2x2 drops cells
    // past the new bounds, so reading them throws instead of returning old text.
    void countsGrowAndShrinkKeepingCells()
    {
        TextGrid grid(3, 3);
        grid.TextMatrix(1, 1, "b");
        grid.TextMatrix(2, 2, "c");
        grid.Rows(5);
        grid.Cols(4);
        QCOMPARE(grid.TextMatrix(1, 1), std::string("b"));
        QCOMPARE(grid.TextMatrix(4, 3), std::string());
        grid.Rows(2);
        grid.Cols(2);
        QCOMPARE(grid.TextMatrix(1, 1), std::string("b"));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, grid.TextMatrix(2, 0));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, grid.TextMatrix(1, 2));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, grid.Rows(0)); // below the header row
    }

    // Rows 1 to 3 hold their number in column 0 and "x" plus the number in column 1; row 0 stays
    // the empty header.
    void addItemAndRemoveItemMoveRowsAndTheCurrentCell()
    {
        TextGrid grid(4, 2);
        for (int row = 1; row < 4; ++row) {
            grid.TextMatrix(row, 0, std::to_string(row));
            grid.TextMatrix(row, 1, "x" + std::to_string(row));
        }
        grid.Row(2);
        grid.RowSel(3);
        // Inserting at 2 pushes the old rows 2 and 3 down to 3 and 4; Row() and RowSel() move with
        // them (2 to 3, 3 to 4), and the new row's other columns start empty.
        grid.AddItem("new", 2);
        QCOMPARE(FirstColumn(grid), (std::vector<std::string>{"", "1", "new", "2", "3"}));
        QCOMPARE(grid.TextMatrix(2, 1), std::string());
        QCOMPARE(grid.Row(), 3); // still on the row it was on
        QCOMPARE(grid.RowSel(), 4);
        // With the current cell now at (3,1), Text() reads the moved row's second column, x2.
        grid.Col(1);
        QCOMPARE(grid.Text(), std::string("x2"));

        // Removing row 1, above the current row 3, moves the current row up to 2.
        grid.RemoveItem(1);
        QCOMPARE(FirstColumn(grid), (std::vector<std::string>{"", "new", "2", "3"}));
        QCOMPARE(grid.Row(), 2);
        // Index Rows() appends after the last row; it is the one position past the end that
        // AddItem accepts.
        grid.AddItem("end", grid.Rows());
        QCOMPARE(FirstColumn(grid).back(), std::string("end"));

        // Refused changes leave the grid as it was.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, grid.RemoveItem(0));
        // Removing at index Rows() is past the end and throws, unlike AddItem at that index.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, grid.RemoveItem(grid.Rows()));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, grid.AddItem("x", grid.Rows() + 1));
        // Five rows: 4 at the start, 5 after "new", 4 after the removal, 5 after "end"; none of
        // the three refused calls changed the count.
        QCOMPARE(grid.Rows(), 5);
    }

    void listenerHearsBeforeAndAfterEachChange()
    {
        TextGrid grid(2, 5);
        RecordingListener listener(grid);
        grid.SetListener(&listener);
        grid.AddItem("1", 1);
        grid.RemoveItem(1);
        grid.Rows(4);
        // Three changes give three pairs: adding a row (2 then 3), removing it (3 then 2), and
        // setting Rows(4) (2 then 4), so the Rows setter notifies just as AddItem and RemoveItem
        // do.
        QCOMPARE(listener.rowsBefore, (std::vector<int>{2, 3, 2}));
        QCOMPARE(listener.rowsAfter, (std::vector<int>{3, 2, 4}));
    }
};

// QTEST_APPLESS_MAIN builds a main that runs each private slot as a test without creating any
// application object.
QTEST_APPLESS_MAIN(TestTextGrid)
#include "test_text_grid.moc"
