// Hands out a long reply page by page. The rest of it is kept here, so a query runs once and its pages fit together.
#pragma once

#include "types/QXIniPlus.h"

#include <algorithm>
#include <map>

namespace qx::standin {

class Pager {
public:
    // The most records that a page holds of each section.
    void SetPageSize(std::size_t records) { FPageSize = std::max<std::size_t>(records, 1); }

    // Every page but the last has a continuation record.
    QXIniPlus First(QXIniPlus reply);

    // Throws Refusal unless the record is the one that came with the latest page of a reply.
    QXIniPlus Next(const QXProperty& continuation);

private:
    struct OpenReply {
        QXIniPlus Sections;
        std::size_t Sent = 0;
    };
    using OpenReplies = std::map<int, OpenReply>;

    QXIniPlus TakePage(OpenReplies::iterator open);

    std::size_t FPageSize = 500;
    int FLastId = 0;
    OpenReplies FOpen;
};

} // namespace qx::standin
