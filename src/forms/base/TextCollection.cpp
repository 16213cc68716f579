/*
 * Gathers the localised texts of a form or frame and answers lookups in them.
 * CollectComponentStrings merges what the library has for each class from base to derived, and the
 * remaining functions read the merged sections. A record without both property and content is
 * ignored by these lookups.
 */
#include "forms/base/TextCollection.h"

#include "common/TDLLWrapper.h"
#include "platform/ui/model/Form.h"

namespace qx {
namespace {

constexpr char PROPERTY_KEY[] = "property";
constexpr char CONTENT_KEY[] = "content";

bool IsComplete(const QXProperty& record)
{
    return record.HasKey(PROPERTY_KEY) && record.HasKey(CONTENT_KEY);
}

// The root's own class and its ancestors below the framework's bases, the most basic first.
std::vector<std::string> ClassesWithTexts(const TComponent& root)
{
    constexpr std::string_view BASES[] = {"TBaseTemplateFrm", "TForm", "TFrame"};
    std::vector<std::string> classes = root.ClassChain();
    // The search starts at the second class, so the root's own class is kept even if it is a base
    // itself. For a form derived from TTemplateFrm the chain is cut at TBaseTemplateFrm, leaving
    // the form and TTemplateFrm; the reversal puts TTemplateFrm first.
    classes.erase(std::find_first_of(classes.begin() + 1, classes.end(), std::begin(BASES), std::end(BASES)),
                  classes.end());
    std::ranges::reverse(classes);
    return classes;
}

void Override(QXPropertyVector& inherited, const QXPropertyVector& own)
{
    for (const QXProperty& record : own) {
        // A match replaces the whole record, not just its content; a property new to the derived
        // class is appended.
        if (QXProperty* earlier = FindRecordByProperty(inherited, record.ValueView(PROPERTY_KEY))) {
            *earlier = record;
        } else {
            inherited.push_back(record);
        }
    }
}

} // namespace

QXProperty* FindRecordByProperty(QXPropertyVector& records, std::string_view property)
{
    const int index = records.Find(PROPERTY_KEY, property);
    // Points into the vector, so do not hold it across an insertion.
    return index < 0 ? nullptr : &records[index];
}

QXIniPlus TextCollection::CollectComponentStrings(const TComponent& root)
{
    QXIniPlus texts;
    for (const std::string& className : ClassesWithTexts(root)) {
        for (const auto& [control, records] : TDLLWrapper::GetVCLString(className)) {
            // The first class to mention a control creates its section. For a later class
            // try_emplace changes nothing and the records are merged instead.
            if (const auto [section, isNew] = texts.try_emplace(control, records); !isNew) {
                Override(section->second, records);
            }
        }
    }
    return texts;
}

const QXPropertyVector& TextCollection::GetComponentStrings(const QXIniPlus& texts, const TComponent& component)
{
    return texts.Records(dynamic_cast<const TForm*>(&component) != nullptr ? component.ClassName() : component.Name());
}

QXString TextCollection::GetPropertyString(const QXPropertyVector& records, std::string_view property)
{
    const auto found = std::ranges::find_if(records, [property](const QXProperty& record) {
        return IsComplete(record) && record.ValueView(PROPERTY_KEY) == property;
    });
    // The first complete match wins. An empty result can mean no record or empty content;
    // ApplyTextString treats both as missing.
    return found == records.end() ? QXString() : found->GetValue(CONTENT_KEY);
}

QXString TextCollection::GetComponentPropertyString(const QXIniPlus& texts, const TComponent& component,
                                                    std::string_view property)
{
    return GetPropertyString(GetComponentStrings(texts, component), property);
}

QXProperty TextCollection::GetPropertyStrings(const QXPropertyVector& records, std::string_view prefix)
{
    QXProperty contents;
    for (const QXProperty& record : records) {
        // The prefix must stand at the start, so "Items" finds "Items.0" but not "KeyItems.0". Any
        // other property beginning with "Items" is returned too and counts in ApplyListStrings.
        if (IsComplete(record) && record.ValueView(PROPERTY_KEY).starts_with(prefix)) {
            contents.SetValue(record.GetValue(PROPERTY_KEY), record.GetValue(CONTENT_KEY));
        }
    }
    return contents;
}

} // namespace qx
