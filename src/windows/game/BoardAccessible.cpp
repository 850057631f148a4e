/*
 * Exposes the painted board to screen readers as an accessibility table whose cells stand for the
 * squares. A factory installed once with Qt answers for each BoardWidget with a BoardAccessible.
 * That table makes a SquareCell for a square only when it is first asked for, registers it with Qt
 * and deletes it when the table goes. Each cell gets its name, description and place back from its
 * board, so what it says follows the board's letters as they change.
 */
#include "windows/game/BoardAccessible.h"

#include "engine/game/Board.h"
#include "windows/game/BoardWidget.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <array>

namespace lettrix {
namespace {

class BoardAccessible;

// One square of the board: a cell of the board's table, with no widget of its own.
class SquareCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // n is the square number, from 1; the table's child index is n - 1.
    SquareCell(BoardWidget* board, int n) : m_board(board), m_n(n) {}

    int square() const { return m_n; }
    const BoardWidget* board() const { return m_board; }

    // The QPointer goes null when the board is destroyed, so a cell that outlives its board
    // reports itself invalid, and its text and rect come back empty.
    bool isValid() const override { return m_board != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_board ? m_board->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_board); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        if (!m_board) {
            return {};
        }
        switch (t) {
        case QAccessible::Name:
            return m_board->squareName(m_n);
        case QAccessible::Description:
            return BoardWidget::squareKindName(m_n);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    // squareRect is in board pixels, and assistive tools expect screen coordinates, so the
    // top-left corner is mapped to global.
    QRect rect() const override {
        if (!m_board) {
            return {};
        }
        const QRect r = m_board->squareRect(m_n);
        return QRect(m_board->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !m_board || !m_board->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                    : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // squareColumn and squareRow count from 1, and table indices from 0.
    int columnIndex() const override { return squareColumn(m_n) - 1; }
    int rowIndex() const override { return squareRow(m_n) - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<BoardWidget> m_board;
    int m_n;
};

// The board as a table of 225 cells, row by row from the top-left as the squares
// are numbered. The cells are made when first asked for and live as long as this.
class BoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    // The widget is registered with the Table role, so a screen reader asks for the table
    // interface below.
    explicit BoardAccessible(BoardWidget* board) : QAccessibleWidget(board, QAccessible::Table) {}
    // Each cell was registered with Qt, which owns it by id, so it is deleted through the
    // registry; an id of 0 is a cell never made.
    ~BoardAccessible() override {
        for (const QAccessible::Id id : m_cells) {
            if (id != 0) {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
    }

    BoardWidget* board() const { return static_cast<BoardWidget*>(widget()); }

    int childCount() const override { return kSquareCount; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= kSquareCount) {
            return nullptr;
        }
        // A reference into the mutable array, so a const query can still record the id of a cell
        // made on first use.
        QAccessible::Id& id = m_cells[static_cast<std::size_t>(index)];
        if (id == 0) {
            id = QAccessible::registerAccessibleInterface(new SquareCell(board(), index + 1));
        }
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // A cell counts as a child only if it belongs to this same board; any other interface
        // gives -1.
        const auto* cell = dynamic_cast<const SquareCell*>(child);
        return cell != nullptr && cell->board() == board() ? cell->square() - 1 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // squareAt gives 0 over the margins and strips, which then have no cell.
        const int n = board()->squareAt(board()->mapFromGlobal(QPoint(x, y)));
        return n != 0 ? child(n - 1) : nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface) {
            return static_cast<QAccessibleTableInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // The squares are numbered row by row, so row 7, column 7 gives child 7 * 15 + 7 = 112, which
    // is square 113.
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= kBoardSize || column < 0 || column >= kBoardSize) {
            return nullptr;
        }
        return child(row * kBoardSize + column);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    // Rows are lettered A to O, columns numbered 1 to 15.
    QString columnDescription(int column) const override { return QString::number(column + 1); }
    QString rowDescription(int row) const override {
        // Row 0 gives 'A' and row 14 gives 'O'.
        return QString(QLatin1Char(static_cast<char>('A' + row)));
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return kBoardSize; }
    int rowCount() const override { return kBoardSize; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // Each id stays 0 until child() first makes that cell.
    mutable std::array<QAccessible::Id, kSquareCount> m_cells{};
};

// Qt gives every factory the class name from the meta-object, namespace included. Any other object
// gets nullptr, so Qt goes on to its other factories.
QAccessibleInterface* boardFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("lettrix::BoardWidget") && object != nullptr && object->isWidgetType()) {
        return new BoardAccessible(static_cast<BoardWidget*>(object));
    }
    return nullptr;
}

} // namespace

void installBoardAccessibility() {
    // A function-local static is initialised only once, so later calls do not install the factory
    // a second time.
    static const bool installed = [] {
        QAccessible::installFactory(boardFactory);
        return true;
    }();
    (void)installed;
}

} // namespace lettrix
