// The typed columns of a string grid: what each is called, which record key it shows and what may be typed into it.
#pragma once

#include "common/TextType.h"
#include "components/edit/typed/InputLimits.h"
#include "platform/ui/model/Control.h"

#include <deque>

namespace qx {

// Lengths are in bytes.
class TColumnFormat : public InputLimits {
public:
    // Of a text that is not empty. It raises a smaller MaxLength, also 0.
    int MinLength() const { return FMinLength; }
    void SetMinLength(int length);

    int MaxLength = 0; // 0 is no limit

private:
    int FMinLength = 0;
};

// What a grid column has in common with a column of a list.
class TColumnLayout {
public:
    std::string Caption() const { return FCaption.Bytes(); }
    const TText& CaptionText() const { return FCaption; }
    void SetCaption(const TText& caption) { FCaption = caption; }

    // Within MinWidth and MaxWidth; a MaxWidth of 0 is none.
    int Width() const;
    void SetWidth(int width) { FWidth = width; }

    TAlignment Alignment = taLeftJustify;
    int MinWidth = 0;
    int MaxWidth = 0;

    // The grid has no use for these.
    bool AutoSize = false;
    int ImageIndex = -1;
    int Tag = 0;

private:
    TText FCaption;
    int FWidth = 50;
};

class TQXGridColumn : public TColumnLayout {
public:
    // A change replaces the whole format by the type's preset, so adjust the format afterwards.
    TTextType TextType() const { return FTextType; }
    void SetTextType(TTextType type);

    // The record key of the column's values.
    const QXString& TextField() const { return FTextField; }
    void SetTextField(std::string_view key) { FTextField = key; }

    // A value as it is shown: amounts grouped, dates and times separated.
    QXString DisplayText(std::string_view value) const;

    TColumnFormat TextFormat;

private:
    TTextType FTextType = ttAny;
    QXString FTextField;
};

// An index outside the columns throws Exception.
class TQXGridColumns {
public:
    int Count() const { return static_cast<int>(FColumns.size()); }
    TQXGridColumn* Add() { return &FColumns.emplace_back(); }
    TQXGridColumn* GetItem(int index);
    const TQXGridColumn* GetItem(int index) const;

    // The column keeps its type, key and format.
    void SetItem(int index, const TColumnLayout& layout);

private:
    std::deque<TQXGridColumn> FColumns; // adding one moves no other
};

} // namespace qx
