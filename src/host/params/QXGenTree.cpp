#include "host/params/QXGenTree.h"

namespace qx {

void QXGenTree::SetSubKeyName(const QXString& name)
{
    FSubKeyName = name;
}

void QXGenTree::SetFatherKeyName(const QXString& name)
{
    FFatherKeyName = name;
}

bool QXGenTree::Build(const QXPropertyVector& records, int order)
{
    if (FSubKeyName.empty() || FFatherKeyName.empty() || !PlaceRoot(records)) {
        return false;
    }
    while (AttachRecords(records, order)) {
        // A record that stands before its parent has to wait for the next pass.
    }
    return true;
}

bool QXGenTree::PlaceRoot(const QXPropertyVector& records)
{
    bool rootFound = false;
    for (const QXProperty& record : records) {
        const QXString key = record.GetValue(FSubKeyName);
        const QXString parentKey = record.GetValue(FFatherKeyName);
        const bool isRoot = key == parentKey;
        if (key.empty() || parentKey.empty() || (isRoot && rootFound)) {
            if (rootFound) {
                Clear();
            }
            return false;
        }
        if (isRoot) {
            SetRoot(key, record);
            rootFound = true;
        }
    }
    return rootFound;
}

// One pass over the records; true when it attached any.
bool QXGenTree::AttachRecords(const QXPropertyVector& records, int order)
{
    bool attached = false;
    for (const QXProperty& record : records) {
        const QXString key = record.GetValue(FSubKeyName);
        const QXString parentKey = record.GetValue(FFatherKeyName);
        if (HasNode(parentKey) && !HasNode(key)) {
            tree_node& parent = GetNode(parentKey);
            parent.AddChild(key, record, order == APPEND_CHILDREN ? parent.GetChildCount() : 0);
            attached = true;
        }
    }
    return attached;
}

} // namespace qx
