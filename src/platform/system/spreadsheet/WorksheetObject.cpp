/*
 * Edits a shared Worksheet through range objects. The worksheet object hands out single cells,
 * spans a rectangle from two ranges, and finds the last used cell through AllCells; the resulting
 * Range writes texts and styles or deletes cells. CellAt turns the caller's numbers, from 1, into
 * rectangles counted from 0, and everything behind it works with those. Writing grows the sheet as
 * far as the range needs, and deleting trims it again.
 */
#include "platform/system/spreadsheet/WorksheetObject.h"

#include <algorithm>
#include <utility>

namespace qx {
namespace {

// The largest numbers that OneCell accepts; a range spanned from two such cells stays within them
// too.
constexpr std::int32_t MAX_ROWS = 1'048'576;
constexpr std::int32_t MAX_COLUMNS = 16'384;

// Counted from 0; the bottom row and the right column lie just outside.
struct Rectangle {
    std::size_t Top = 0;
    std::size_t Left = 0;
    std::size_t Bottom = 0;
    std::size_t Right = 0;
};

// The corners may come in any order: row 5, column 2 and row 3, column 4 give top 2, left 1,
// bottom 5, right 4, which is rows 3 to 5 and columns 2 to 4.
Rectangle Enclosing(const Rectangle& a, const Rectangle& b)
{
    return {std::min(a.Top, b.Top), std::min(a.Left, b.Left), std::max(a.Bottom, b.Bottom), std::max(a.Right, b.Right)};
}

// Both numbers must be at least 1, since the unsigned subtraction would wrap at 0.
Rectangle CellAt(std::size_t row, std::size_t column)
{
    return {row - 1, column - 1, row, column};
}

NumberFormat ToNumberFormat(const std::string& code)
{
    if (code == TEXT_FORMAT_CODE) {
        return NumberFormat::Text;
    }
    if (code == AMOUNT_FORMAT_CODE) {
        return NumberFormat::Amount;
    }
    throw Exception("Unknown number format \"" + code + "\"");
}

// As with the number formats, General cannot be asked for: a value outside these three throws.
CellAlignment ToAlignment(std::int32_t value)
{
    switch (value) {
    case SHEET_ALIGN_LEFT:
        return CellAlignment::Left;
    case SHEET_ALIGN_RIGHT:
        return CellAlignment::Right;
    case SHEET_ALIGN_CENTRE:
        return CellAlignment::Centre;
    default:
        throw Exception("Unknown alignment " + std::to_string(value));
    }
}

// The area is fixed when the range is made. After Delete the same range covers whatever moved into
// its place.
class Range : public AutomationObject {
public:
    Range(std::shared_ptr<Worksheet> sheet, const Rectangle& area) : FSheet(std::move(sheet)), FArea(area) {}

    const Rectangle& Area() const { return FArea; }

    void Put(std::string_view name, const Variant& value) override
    {
        if (name == "Value") {
            // SetTexts moves the texts out of its argument, so a value that the caller keeps is
            // copied first.
            SetTexts(VariantArray(value.AsArray()));
        } else if (name == "NumberFormatLocal") {
            // The code is translated before any cell is touched, so an unknown one leaves the
            // sheet as it was.
            SetStyle(&CellStyle::Format, ToNumberFormat(value.AsText()));
        } else if (name == "HorizontalAlignment") {
            SetStyle(&CellStyle::Alignment, ToAlignment(value.AsInteger()));
        } else {
            AutomationObject::Put(name, value);
        }
    }

    // A block of a large table moves into the cells, which are then its only copy.
    void Take(std::string_view name, Variant&& value) override
    {
        if (name == "Value") {
            SetTexts(value.TakeArray());
        } else {
            Put(name, value);
        }
    }

    Variant Call(std::string_view name, Arguments arguments) override
    {
        if (name == "Delete" && arguments.empty()) {
            Delete();
            return {};
        }
        return AutomationObject::Call(name, arguments);
    }

private:
    // The range's cells in one of its rows, which from now on count as used.
    std::span<Cell> UseCells(std::size_t row)
    {
        // Sizes only grow here. For rows 3 to 5 and columns 2 to 4 of an empty sheet, the sheet
        // gets five rows, the row asked for gets four cells, and the span covers the last three.
        // The span is valid until that row is resized.
        FSheet->resize(std::max(FSheet->size(), FArea.Bottom));
        std::vector<Cell>& cells = (*FSheet)[row];
        cells.resize(std::max(cells.size(), FArea.Right));
        return std::span(cells).subspan(FArea.Left, FArea.Right - FArea.Left);
    }

    void SetTexts(VariantArray texts)
    {
        // The range sets the size, not the texts: a single text given to two rows of three cells
        // fills the first and empties the other five, and texts beyond the range are ignored.
        // Styles stay.
        for (std::size_t row = 0; FArea.Top + row < FArea.Bottom; ++row) {
            const std::span<Cell> cells = UseCells(FArea.Top + row);
            const std::size_t given = row < texts.size() ? texts[row].size() : 0;
            for (std::size_t column = 0; column < cells.size(); ++column) {
                cells[column].Text = column < given ? std::move(texts[row][column]) : std::string();
            }
            if (row < texts.size()) {
                // The swap frees the row's storage at once, which clear would not, so the block
                // shrinks while the sheet grows.
                std::vector<std::string>().swap(texts[row]);
            }
        }
    }

    // The member pointer selects one field and leaves the other, so format and alignment can be
    // set in either order. Cells without text become used as well.
    template <typename Value>
    void SetStyle(Value CellStyle::*field, Value value)
    {
        for (std::size_t row = FArea.Top; row < FArea.Bottom; ++row) {
            for (Cell& cell : UseCells(row)) {
                cell.Style.*field = value;
            }
        }
    }

    // The cells to the right move into the gap.
    void Delete()
    {
        // Rows below the sheet's end have nothing to delete. Both ends are clamped to the row:
        // deleting columns 2 to 5 from a row of three cells leaves the first, and a row that ends
        // before the range loses nothing.
        for (std::size_t row = FArea.Top; row < std::min(FArea.Bottom, FSheet->size()); ++row) {
            std::vector<Cell>& cells = (*FSheet)[row];
            cells.erase(cells.begin() + std::min(FArea.Left, cells.size()),
                        cells.begin() + std::min(FArea.Right, cells.size()));
        }
        // Only rows without cells at the bottom go, which keeps the rule that the sheet ends with
        // its last used row. Empty rows higher up stay, because a row's position is its number.
        while (!FSheet->empty() && FSheet->back().empty()) {
            FSheet->pop_back();
        }
    }

    std::shared_ptr<Worksheet> FSheet;
    Rectangle FArea;
};

// The reference points into the range object, so the value must outlive its use.
const Rectangle& AreaOf(const Variant& value)
{
    const auto* range = dynamic_cast<const Range*>(&value.AsObject());
    if (range == nullptr) {
        throw Exception("The automation value is not a range");
    }
    return range->Area();
}

class AllCells : public AutomationObject {
public:
    explicit AllCells(std::shared_ptr<Worksheet> sheet) : FSheet(std::move(sheet)) {}

    Variant Call(std::string_view name, Arguments arguments) override
    {
        if (name == "SpecialCells" && arguments.size() == 1 && arguments[0].AsInteger() == SHEET_LAST_USED_CELL) {
            return {std::make_shared<Range>(FSheet, LastUsedCell())};
        }
        return AutomationObject::Call(name, arguments);
    }

private:
    // The last row and the widest row need not be the same: rows of 2, 5 and 3 cells give row 3,
    // column 5. An empty sheet gives row 1, column 1, as CellAt needs numbers from 1.
    Rectangle LastUsedCell() const
    {
        std::size_t width = 1;
        for (const std::vector<Cell>& cells : *FSheet) {
            width = std::max(width, cells.size());
        }
        return CellAt(std::max<std::size_t>(FSheet->size(), 1), width);
    }

    std::shared_ptr<Worksheet> FSheet;
};

// Each Get makes a new object that shares the sheet, so two ranges over the same cell see each
// other's changes.
class WorksheetObject : public AutomationObject {
public:
    explicit WorksheetObject(std::shared_ptr<Worksheet> sheet) : FSheet(std::move(sheet)) {}

    Variant Get(std::string_view name, Arguments arguments) override
    {
        if (name == "Cells" && arguments.empty()) {
            return {std::make_shared<AllCells>(FSheet)};
        }
        if (name == "Cells" && arguments.size() == 2) {
            return OneCell(arguments[0].AsInteger(), arguments[1].AsInteger());
        }
        if (name == "Range" && arguments.size() == 2) {
            return {std::make_shared<Range>(FSheet, Enclosing(AreaOf(arguments[0]), AreaOf(arguments[1])))};
        }
        return AutomationObject::Get(name, arguments);
    }

private:
    Variant OneCell(std::int32_t row, std::int32_t column) const
    {
        // Checked while the numbers are still signed; a negative one would turn into a huge
        // position in CellAt.
        if (row < 1 || row > MAX_ROWS || column < 1 || column > MAX_COLUMNS) {
            throw Exception("A worksheet has no cell in row " + std::to_string(row) + ", column " +
                            std::to_string(column));
        }
        return {std::make_shared<Range>(FSheet, CellAt(row, column))};
    }

    std::shared_ptr<Worksheet> FSheet;
};

} // namespace

// The caller keeps its own pointer to the sheet to read what was edited through the object.
std::shared_ptr<AutomationObject> MakeWorksheetObject(std::shared_ptr<Worksheet> sheet)
{
    return std::make_shared<WorksheetObject>(std::move(sheet));
}

} // namespace qx
