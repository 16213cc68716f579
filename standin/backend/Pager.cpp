/*
 * Splits a reply into pages and keeps the unsent rest under a growing number. First opens a reply,
 * and Next finds it again from its continuation record; both leave the cutting to TakePage.
 */
#include "standin/backend/Pager.h"

#include "host/comm/Protocol.h"
#include "platform/system/CodePage.h"
#include "standin/backend/Refusal.h"

namespace qx::standin {
namespace {

constexpr char REPLY_KEY[] = "RPYNBR";
constexpr char SENT_KEY[] = "RECCNT";

// A client that fails halfway never asks for the rest.
constexpr std::size_t MAX_OPEN_REPLIES = 16;

} // namespace

QXIniPlus Pager::First(QXIniPlus reply)
{
    // Numbers only grow and the map is sorted by them, so its first entry is the oldest reply.
    if (FOpen.size() == MAX_OPEN_REPLIES) {
        FOpen.erase(FOpen.begin());
    }
    return TakePage(FOpen.emplace(++FLastId, OpenReply{std::move(reply)}).first);
}

QXIniPlus Pager::Next(const QXProperty& continuation)
{
    const auto open = FOpen.find(StrToInteger(continuation.ValueView(REPLY_KEY)));
    if (open == FOpen.end() || continuation.ValueView(SENT_KEY) != std::to_string(open->second.Sent)) {
        throw Refusal{"SYS0003", "续传信息已失效，请重新查询"_gbk};
    }
    return TakePage(open);
}

QXIniPlus Pager::TakePage(OpenReplies::iterator open)
{
    auto& [sections, sent] = open->second;
    const std::size_t end = sent + FPageSize;
    QXIniPlus page;
    bool isLast = true;
    // With 1200 records and pages of 500, the pages hold 500, 500 and 200, and the continuations
    // say 500 and 1000. Exactly 1000 records end with the second page.
    for (auto& [name, records] : sections) {
        QXPropertyVector& taken = page[name];
        for (std::size_t i = sent; i < std::min(end, records.size()); ++i) {
            taken.push_back(std::move(records[i]));
        }
        isLast = isLast && records.size() <= end;
    }

    if (isLast) {
        FOpen.erase(open);
    } else {
        sent = end;
        page.SetProperty(CONTINUATION_SECTION,
                         {{REPLY_KEY, IntToString(open->first)}, {SENT_KEY, std::to_string(end)}});
    }
    return page;
}

} // namespace qx::standin
