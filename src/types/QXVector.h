// The base of the framework's lists.
#pragma once

#include <vector>

namespace qx {

template <typename Element>
class QXVector : public std::vector<Element> {
public:
    using std::vector<Element>::vector;
};

} // namespace qx
