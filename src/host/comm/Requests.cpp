#include "host/comm/Requests.h"

#include "common/Messages.h"
#include "host/Services.h"
#include "host/comm/TQXCom.h"
#include "platform/ui/desktop/Cursor.h"

#include <vector>

namespace qx {
namespace {

QXIniPlus RecordSetOf(std::span<const SectionView> sections)
{
    QXIniPlus recordSet;
    for (const auto& [name, records] : sections) {
        recordSet.SetSection(QXString(name), *records);
    }
    return recordSet;
}

bool Send(const QXString& functionCode, std::span<const SectionView> sections, QXIniPlus& reply,
          const QXString& continuationSection, bool keepPartial, bool rethrow)
{
    try {
        const HourGlass hourGlass;
        reply.clear();
        std::optional<QXIniPlus> continued;
        std::vector<SectionView> continuedSections;
        while (true) {
            QXIniPlus part = QXCom().CommSections(functionCode, sections);
            QXProperty continuation;
            part.GetProperty(continuation, continuationSection);
            reply.Merge(std::move(part));
            if (continuation.empty()) {
                return true;
            }
            if (!continued) {
                continued = RecordSetOf(sections);
            }
            continued->SetProperty(continuationSection, std::move(continuation));
            continuedSections = SectionViews(*continued);
            sections = continuedSections;
        }
    } catch (const TException& error) {
        if (rethrow) {
            throw;
        }
        ShowErrorMessage(error.Message);
        return keepPartial && !reply.empty();
    }
}

} // namespace

bool SendRequestEx(const QXString& functionCode, const QXIniPlus& request, QXIniPlus& reply,
                   const QXString& continuationSection, bool keepPartial, bool rethrow)
{
    return Send(functionCode, SectionViews(request), reply, continuationSection, keepPartial, rethrow);
}

bool SendRequest(const QXString& functionCode, const QXIniPlus& request)
{
    return SendSections(functionCode, SectionViews(request));
}

bool SendSections(const QXString& functionCode, std::span<const SectionView> sections)
{
    QXIniPlus reply;
    return Send(functionCode, sections, reply, CONTINUATION_SECTION, false, false);
}

bool SendTaken(const QXString& functionCode, QXIniPlus request)
{
    try {
        const HourGlass hourGlass;
        QXCom().CommString(functionCode, std::move(request));
        return true;
    } catch (const TException& error) {
        ShowErrorMessage(error.Message);
        return false;
    }
}

} // namespace qx
