// The tree that a flat list of records describes: each record names its own key in one field and its parent's key in
// another, and the top record names itself as its parent.
#pragma once

#include "host/params/Tree.h"
#include "types/QXProperty.h"
#include "types/QXPropertyVector.h"
#include "types/QXString.h"

namespace qx {

class QXGenTree : public tree<QXString, QXProperty> {
public:
    // The order under which children follow one another as they were attached; under any other each goes first.
    static constexpr int APPEND_CHILDREN = 1;

    void SetSubKeyName(const QXString& name);
    void SetFatherKeyName(const QXString& name);

    // False unless both field names are set, every record has both keys and exactly one is its own parent.
    // Records that do not hang from the root, and repeated keys, are left out.
    bool Build(const QXPropertyVector& records, int order);

private:
    bool PlaceRoot(const QXPropertyVector& records);
    bool AttachRecords(const QXPropertyVector& records, int order);

    QXString FSubKeyName;
    QXString FFatherKeyName;
};

} // namespace qx
