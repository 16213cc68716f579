// A back-end query whose rows fill a list. One table gives the list its columns and the rows their cells.
#pragma once

#include "components/list/TQXListView.h"
#include "forms/base/TTemplateFrm.h"

#include <optional>

namespace qx {

struct ListQuery {
    struct Column {
        const char16_t* Caption;
        int Width;
        QXString Key;
        QXString Parameter; // if the key holds a code: the system parameter whose name replaces it in the row
    };

    // Gives the list its columns, and the look that all result lists have.
    void SetUp(TQXListView& list) const;

    // Appends the reply's rows. After false the failure has been shown and the status text still says "querying".
    [[nodiscard]] bool Run(TTemplateFrm& form, QXProperty filter, TQXListView& list) const;

    // The two halves of Run: the request, which a worker may make and which gives the rows with the names of their
    // codes (nothing after a failure, which has been shown), and the filling of the list, on the UI thread.
    std::optional<QXPropertyVector> Fetch(QXProperty filter) const;
    void Show(QXPropertyVector rows, TQXListView& list) const;

    QXString Function;
    QXString RequestSection;
    QXString ReplySection;
    std::vector<Column> Columns;
};

// The whole records, in the list's current order.
QXPropertyVector RowsOf(const TQXListView& list, TQXItemState state);

} // namespace qx
