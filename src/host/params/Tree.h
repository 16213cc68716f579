// A tree whose nodes are found by key. References to nodes stay valid while nodes are added.
#pragma once

#include "types/TException.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

namespace qx {

template <typename Key, typename Data>
class tree {
public:
    class tree_node {
    public:
        tree_node(Key key, Data data, tree& owner) : FKey(std::move(key)), FData(std::move(data)), FOwner(&owner) {}

        tree_node(Key key, Data data, const tree_node& parent, tree& owner)
            : FKey(std::move(key)), FData(std::move(data)), FParentKey(parent.FKey), FOwner(&owner)
        {
        }

        Key GetKey() const { return FKey; }
        Key GetParentKey() const { return FParentKey; }
        Data& GetData() { return FData; }
        const Data& GetData() const { return FData; }
        std::size_t GetChildCount() const { return FChildren.size(); }

        tree_node& GetChild(std::size_t index) const
        {
            if (index >= FChildren.size()) {
                throw TException("Child index out of range.");
            }
            return FOwner->GetNode(FChildren[index]);
        }

        // False when the key is taken. A position past the last child appends.
        bool AddChild(const Key& key, const Data& data, std::size_t position)
        {
            return FOwner->InsertNode(tree_node(key, data, *this, *FOwner)) && InsertChild(key, position);
        }

        // Lists the key among the children, or moves it when it is listed already.
        bool InsertChild(const Key& key, std::size_t position)
        {
            if (const auto listed = std::ranges::find(FChildren, key); listed != FChildren.end()) {
                FChildren.erase(listed);
            }
            const auto offset = static_cast<std::ptrdiff_t>(std::min(position, FChildren.size()));
            FChildren.insert(FChildren.begin() + offset, key);
            return true;
        }

    private:
        friend class tree;

        Key FKey;
        Data FData;
        Key FParentKey{};
        std::vector<Key> FChildren;
        tree* FOwner;
    };

    tree() = default;
    virtual ~tree() = default;

    // Nodes point back at their tree.
    tree(const tree&) = delete;
    tree& operator=(const tree&) = delete;

    tree_node& GetRoot()
    {
        if (!FHasRoot) {
            throw TException("Tree does not have Root");
        }
        return GetNode(FRootKey);
    }

    tree_node& GetNode(const Key& key)
    {
        const auto found = FNodes.find(key);
        if (found == FNodes.end()) {
            throw TException("Tree does not have this node.");
        }
        return found->second;
    }

    // False when the key is taken. An earlier root becomes the first child of the new one.
    bool SetRoot(const Key& key, const Data& data)
    {
        if (!InsertNode(tree_node(key, data, *this))) {
            return false;
        }
        if (FHasRoot) {
            GetRoot().FParentKey = key;
            GetNode(key).InsertChild(FRootKey, 0);
        }
        FRootKey = key;
        FHasRoot = true;
        return true;
    }

    // False when the node's key is taken.
    bool InsertNode(const tree_node& node) { return FNodes.try_emplace(node.FKey, node).second; }

protected:
    bool HasNode(const Key& key) const { return FNodes.contains(key); }

    void Clear()
    {
        FNodes.clear();
        FHasRoot = false;
    }

private:
    bool FHasRoot = false;
    Key FRootKey{};
    std::map<Key, tree_node> FNodes;
};

} // namespace qx
