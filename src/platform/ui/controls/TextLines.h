// The lines of a long text, held once as ANSI bytes with the offset at which each line starts, so that a view can
// show a few lines of a text of millions without a second form of it. A line ends at CR LF, LF or CR; a break at the
// very end of an added text starts no further line, and every added text is at least one line. Texts of 4 GiB and
// more are refused with Exception. For one thread at a time.
#pragma once

#include "platform/ui/model/Strings.h"

#include <cstdint>

namespace qx {

// A text and where each of its lines starts, found on any thread, so that lines without any take it over for no more
// than a move. Texts of 4 GiB and more are refused with Exception.
class IndexedText {
public:
    explicit IndexedText(std::string bytes);

private:
    friend class TextLines;

    std::string FBytes;
    std::vector<std::uint32_t> FStarts;
    int FLongest = -1;
};

class TextLines : public TStrings {
public:
    int Count() const override { return static_cast<int>(FStarts.size()); }
    TText Item(int index) const override;
    void Put(int index, const TText& text) override;
    void Insert(int index, const TText& text) override;
    void Delete(int index) override;
    void Clear() override;

    // A temporary text is moved in when there are no lines yet, and never copied again.
    using TStrings::Add;
    int Add(TText&& text);
    // The same, of a text made ready beforehand.
    int Add(IndexedText&& text);

    // Without its line break.
    std::string_view Line(int index) const;
    // The line of the most bytes, or -1 without lines.
    int LongestLine() const { return FLongest; }

    // After every change.
    std::function<void()> OnChange;

private:
    std::size_t StartOf(int index) const { return index < Count() ? FStarts[index] : FBytes.size(); }
    // Puts the lines of the text in the place of count lines from the first on.
    void Splice(int first, int count, std::string_view text);
    // Among the lines from this one on, and the longest before it.
    void FindLongest(int from = 0);
    void Changed() const;

    std::string FBytes;
    std::vector<std::uint32_t> FStarts;
    int FLongest = -1;
};

} // namespace qx
