/*
 * Sends a filter to the back end, puts names in place of codes in the reply and adds the rows to a
 * list. SetUp must come once before the first rows; Run then does Fetch and Show in turn on the
 * calling thread. SetUp and Show both walk Columns in order, which keeps the cells under their
 * captions.
 */
#include "report/dialogs/ListQuery.h"

#include "common/CodeToName.h"
#include "host/comm/Requests.h"

namespace qx {
namespace {

constexpr std::string_view QUERYING = "YQMRA01";

} // namespace

void ListQuery::SetUp(TQXListView& list) const
{
    list.SetRowSelect(true);
    list.SetGridLines(true);
    list.SetBackColor(clSilver);
    list.SetFontColor(clBlack);
    for (const Column& column : Columns) {
        list.Columns().Add(column.Caption, column.Width);
    }
}

bool ListQuery::Run(TTemplateFrm& form, QXProperty filter, TQXListView& list) const
{
    form.SetStatusText(QUERYING);
    std::optional<QXPropertyVector> rows = Fetch(std::move(filter));
    if (!rows) {
        return false;
    }
    Show(std::move(*rows), list);
    form.SetStatusText({});
    return true;
}

std::optional<QXPropertyVector> ListQuery::Fetch(QXProperty filter) const
{
    QXIniPlus request;
    request.SetProperty(RequestSection, std::move(filter));
    QXIniPlus reply;
    if (!SendRequestEx(Function, std::move(request), reply)) {
        return std::nullopt;
    }
    QXPropertyVector rows = std::move(reply[ReplySection]);
    for (const Column& column : Columns) {
        if (!column.Parameter.empty()) {
            // The key is both source and target, so rows read from the list later hold the name;
            // ValueRule::Operation exists for such a value.
            TranslateCodeToName(rows, column.Key, column.Key, column.Parameter);
        }
    }
    return rows;
}

void ListQuery::Show(QXPropertyVector rows, TQXListView& list) const
{
    QXStringVector keys;
    for (const Column& column : Columns) {
        keys.push_back(column.Key);
    }
    // An empty reply leaves the list as it was.
    if (!rows.empty()) {
        list.Add(std::move(rows), keys.Join(KEY_SEPARATOR));
    }
}

QXPropertyVector RowsOf(const TQXListView& list, TQXItemState state)
{
    QXPropertyVector rows;
    list.GetDataVector(rows, state);
    return rows;
}

} // namespace qx
