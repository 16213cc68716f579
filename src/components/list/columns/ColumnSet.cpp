#include "components/list/columns/ColumnSet.h"

#include "host/QXCrypt.h"
#include "host/abi/Truth.h"

namespace qx {
namespace {

constexpr std::string_view SECTION = "LvDynColumns";
constexpr std::string_view TITLES = "TITLES";
constexpr std::string_view WIDTHS = "WIDTHS";
constexpr std::string_view SEPARATOR = ", ";

} // namespace

int IndexOfTitle(const ColumnSet& columns, std::string_view title)
{
    return TitlesOf(columns).IndexOf(title);
}

QXStringVector TitlesOf(const ColumnSet& columns)
{
    QXStringVector titles;
    std::ranges::transform(columns, std::back_inserter(titles), &tagListViewColumn::Title);
    return titles;
}

ColumnSet LoadColumnSet(const QXString& fileName)
{
    QXIniPlus file;
    LoadEncryptIniPlusFile(fileName, file);
    const QXStringVector titles = StrSplit(file.GetValue(SECTION, TITLES), SEPARATOR);
    const QXStringVector widths = StrSplit(file.GetValue(SECTION, WIDTHS), SEPARATOR);
    ColumnSet columns;
    for (std::size_t i = 0; i < std::min(titles.size(), widths.size()); ++i) {
        columns.push_back({.Title = titles[i], .Width = StrToInteger(widths[i])});
    }
    return columns;
}

bool SaveColumnSet(const QXString& fileName, const ColumnSet& columns)
{
    QXProperty record;
    if (!columns.empty()) {
        QXStringVector widths;
        std::ranges::transform(columns, std::back_inserter(widths), IntToString, &tagListViewColumn::Width);
        record = {{TITLES, TitlesOf(columns).Join(SEPARATOR)}, {WIDTHS, widths.Join(SEPARATOR)}};
    }
    QXIniPlus file;
    file.SetProperty(SECTION, std::move(record));
    return abi::IsTrue(WriteEncryptFile(fileName, file.ToString()));
}

} // namespace qx
