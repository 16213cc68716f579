// A combo box of keys and values. Typing completes to the first entry that fits, and leaving the box forces the text
// onto an entry. The shown list is built when the box is first shown or its Items are first needed.
#pragma once

#include "components/edit/choice/Choices.h"
#include "components/edit/typed/DataEntry.h"
#include "platform/ui/controls/ComboBox.h"

namespace qx {

enum TShowType : int { stShowValue, stShowKey, stShowBoth };

class TCustomQXComboBox : public TCustomComboBox, public DataEntry {
    Q_OBJECT
    QX_PUBLISH_CONTROL
    QX_PUBLISH_IME
    QX_PUBLISH_DATA_ENTRY
    QX_PUBLISH(std::string, Text)
    QX_PUBLISH(qx::TColor, Color)
    QX_PUBLISH(qx::TShowType, ShowType)
    QX_PUBLISH(qx::TComboBoxStyle, Style)
    QX_PUBLISH(std::string, LinkSymbol)
    QX_PUBLISH(bool, AutoMatch)
    QX_PUBLISH(bool, ReadOnly)
    QX_PUBLISH(int, MaxLength)
    QX_PUBLISH(int, TabOrder)
    QX_PUBLISH(bool, TabStop)
    Q_PROPERTY(std::string Key READ GetKey)

public:
    using TCustomComboBox::TCustomComboBox;

    // After changing these lists in place, call Init().
    TStrings& KeyItems() { return FKeys; }
    TStrings& ValueItems() { return FValues; }
    void SetKeyItems(const std::vector<TText>& keys);
    void SetValueItems(const std::vector<TText>& values);

    // Builds the shown list anew.
    void Init();

    // These replace the entries, and those below add to them (see Choices.h).
    void Init(const QXProperty& pairs) { Replace(ChoicesOf(pairs)); }
    void Init(const QXStringVector& items, std::string_view separator) { Replace(ChoicesOf(items, separator, 0)); }
    void Init(const QXProperty& record, const QXStringVector& keys) { Replace(ChoicesOf(record, keys)); }
    void Init(const QXProperty& record, std::string_view keys, std::string_view separator)
    {
        Init(record, StrSplit(keys, separator));
    }

    void Add(std::string_view value) { Append({{IntToString(FKeys.Count() + 1), value}}); }
    void Add(const QXStringVector& items, std::string_view separator)
    {
        Append(ChoicesOf(items, separator, FKeys.Count()));
    }
    void Add(const QXProperty& record, const QXStringVector& keys) { Append(ChoicesOf(record, keys)); }
    void Add(const QXProperty& record, std::string_view keys, std::string_view separator)
    {
        Add(record, StrSplit(keys, separator));
    }

    // Look-ups compare bytes, and give the empty text or -1 when they find nothing.
    QXString GetKey() const { return At(FKeys, ItemIndex()); }
    QXString GetValue() const { return At(FValues, ItemIndex()); }
    QXString FindKey(std::string_view shown) { return At(FKeys, Items().IndexOf(shown)); }
    QXString FindTextA(std::string_view key) { return At(Items(), FindKeyIndex(key)); }
    QXString KeyToValue(std::string_view key) const { return At(FValues, FindKeyIndex(key)); }
    QXString ValueToKey(std::string_view value) const { return At(FKeys, FindValueIndex(value)); }
    int FindKeyIndex(std::string_view key) const { return FKeys.IndexOf(key); }
    int FindValueIndex(std::string_view value) const { return FValues.IndexOf(value); }

    // The shown entry that equals the text or, failing that and unless exactOnly, begins with it.
    int FindIndex(std::string_view text, bool exactOnly);

    // Chooses that entry and selects the completed tail.
    bool MatchItem(std::string_view text);
    void AutoSetIndexAndText();

    TShowType ShowType() const { return FShowType; }
    void SetShowType(TShowType type);
    const QXString& LinkSymbol() const { return FLinkSymbol; }
    void SetLinkSymbol(std::string_view symbol);

    bool AutoMatch() const { return FAutoMatch; }
    void SetAutoMatch(bool match) { FAutoMatch = match; }
    bool AllowUnMatch() const { return FAllowUnMatch; }
    void SetAllowUnMatch(bool allow) { FAllowUnMatch = allow && FAutoMatch; }

    bool ReadOnly() const { return FStyleBeforeReadOnly.has_value(); }
    void SetReadOnly(bool readOnly);

protected:
    void CreateWnd() override { Init(); }
    void CloseUp() override { AutoSetIndexAndText(); }
    void DoExit() override;
    void KeyDown(int& key, TShiftState shift) override;
    void KeyPress(std::string& character) override;
    bool AcceptsPaste(std::string_view text) override;

private:
    static QXString At(const TStrings& list, int index);
    void Replace(const Choices& choices);
    void Append(const Choices& choices);
    std::vector<TText> ShownTexts() const;

    TStringList FKeys;
    TStringList FValues;
    TShowType FShowType = stShowValue;
    QXString FLinkSymbol = "-";
    bool FAutoMatch = true;
    bool FAllowUnMatch = false;
    std::optional<TComboBoxStyle> FStyleBeforeReadOnly;
};

} // namespace qx
