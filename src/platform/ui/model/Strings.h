// The string lists of controls. An index outside the list throws Exception.
#pragma once

#include "platform/ui/model/Text.h"

#include <functional>
#include <vector>

namespace qx {

// A subclass supplies the count, the access and the changes; the other operations work through
// these, wherever the entries are stored. Lists cannot be copied as objects; Items and Assign
// carry the contents over.
class TStrings {
public:
    TStrings() = default;
    virtual ~TStrings() = default;
    TStrings(const TStrings&) = delete;
    TStrings& operator=(const TStrings&) = delete;

    virtual int Count() const = 0;
    virtual TText Item(int index) const = 0;
    virtual void Put(int index, const TText& text) = 0;
    virtual void Insert(int index, const TText& text) = 0;
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;

    // Returns the new entry's index.
    virtual int Add(const TText& text);

    // Gives a copy of the bytes, so changing the result leaves the list as it was; use Put for
    // that.
    std::string operator[](int index) const { return Item(index).Bytes(); }

    // The first entry with exactly these bytes, or -1.
    int IndexOf(std::string_view text) const;

    void Assign(const std::vector<TText>& texts);
    std::vector<TText> Items() const;
};

// Throws unless 0 <= index < count, so with a count of 0 every index throws.
void CheckIndex(int index, int count);

class TStringList : public TStrings {
public:
    enum class Change { Inserted, Replaced, Deleted, Cleared };

    int Count() const override { return static_cast<int>(FItems.size()); }
    TText Item(int index) const override;
    void Put(int index, const TText& text) override;
    void Insert(int index, const TText& text) override;
    void Delete(int index) override;
    void Clear() override;

    // May be left empty. It is called after the change; for Deleted, the index is where the entry
    // stood, and for Cleared it is -1.
    std::function<void(Change change, int index)> OnChange;

private:
    void Changed(Change change, int index) const;

    std::vector<TText> FItems;
};

} // namespace qx
