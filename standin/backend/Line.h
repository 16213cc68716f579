// The line to the back end, as the communication library sees it. Any thread may call it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qx::standin {

class Line {
public:
    virtual ~Line() = default;

    virtual bool IsUp() const = 0;

    // Request and reply are record sets in their XML form, in GBK. Nothing comes back when the connection is lost.
    virtual std::optional<std::string> Exchange(std::string_view function, std::string_view request) = 0;
};

} // namespace qx::standin
