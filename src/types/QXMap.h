// The base of records and record sets: a map in ascending key order that can be searched by string view.
#pragma once

#include <functional>
#include <map>

namespace qx {

template <typename Key, typename Value>
class QXMap : public std::map<Key, Value, std::less<>> {
public:
    using std::map<Key, Value, std::less<>>::map;

    QXMap() = default;
    QXMap(const QXMap&) = default;
    QXMap(QXMap&&) noexcept = default;
    QXMap& operator=(const QXMap&) = default;
    QXMap& operator=(QXMap&&) noexcept = default;
    virtual ~QXMap() = default;
};

} // namespace qx
