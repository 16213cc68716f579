#include "host/params/ParameterType.h"

#include "common/Translation.h"
#include "host/params/QXGenTree.h"
#include "host/params/StoreKeys.h"

namespace qx {
namespace {

constexpr char CODE[] = "PamPamSub";
constexpr char FATHER[] = "PamPamFat";
constexpr char RANK[] = "PamPamPre";
constexpr char NAME[] = "PamPamNam";
constexpr char NAME_CONTINUATION[] = "PamPamExt";
constexpr char REMARK[] = "PamPamRmk";

// The parts are joined before they are mapped, since the cut may fall inside a character.
QXString DisplayText(const QXProperty& entry)
{
    return GetMappedText(entry.GetValue(NAME) + entry.GetValue(NAME_CONTINUATION));
}

} // namespace

ParameterType::ParameterType(std::string_view name) : FTable(STORE_SYS_PARAM, name) {}

QXPropertyVector ParameterType::TopEntries(Order order) const
{
    QXPropertyVector records = FTable.Records();
    if (order == Order::Sorted) {
        records.Sort({FATHER, RANK, CODE}, ORDER_ASCENDING);
    }

    QXGenTree entryTree;
    entryTree.SetSubKeyName(CODE);
    entryTree.SetFatherKeyName(FATHER);
    if (!entryTree.Build(records, QXGenTree::APPEND_CHILDREN)) {
        return {};
    }

    QXPropertyVector entries;
    const QXGenTree::tree_node& root = entryTree.GetRoot();
    for (std::size_t i = 0; i < root.GetChildCount(); ++i) {
        entries.push_back(root.GetChild(i).GetData());
    }
    return entries;
}

QXPropertyVector ParameterType::EntriesUnder(std::string_view father, Order order) const
{
    QXPropertyVector entries = FTable.RecordsWith(FATHER, father);
    if (order == Order::Sorted) {
        entries.Sort({FATHER, RANK}, ORDER_ASCENDING);
    }
    return entries;
}

QXString ParameterType::NameOf(std::string_view code) const
{
    const QXString continuation = FTable.Lookup(CODE, code, NAME_CONTINUATION);
    return GetMappedText(FTable.Lookup(CODE, code, NAME) + continuation);
}

QXString ParameterType::RemarkOf(std::string_view code) const
{
    return FTable.LookupName(CODE, code, REMARK);
}

QXString ParameterType::RemarkUnder(std::string_view father, std::string_view code) const
{
    const QXPropertyVector entries = EntriesUnder(father, Order::Sorted);
    const int index = entries.Find(CODE, code);
    return index < 0 ? QXString() : GetMappedText(entries[index].GetValue(REMARK));
}

QXString ParameterType::CodeOf(std::string_view name) const
{
    return FTable.Lookup(NAME, name, CODE);
}

void ParameterType::AddNames(const QXPropertyVector& entries, QXProperty& names)
{
    for (const QXProperty& entry : entries) {
        names.SetValue(entry.GetValue(CODE), DisplayText(entry));
    }
}

void ParameterType::AddLines(const QXPropertyVector& entries, char separator, QXStringVector& lines)
{
    for (const QXProperty& entry : entries) {
        lines.emplace_back(entry.GetValue(CODE) + separator + DisplayText(entry));
    }
}

} // namespace qx
