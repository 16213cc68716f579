/*
 * Looks up the wording for a delivery failure, a journal fault or a waiting entry and returns it
 * in GBK, without translating it. Failures go through one table keyed by DeliveryFailure, and
 * FileFailureText appends the server's reply, sizes or other names where they help. For entries
 * that still wait, StageOf reduces the put and record states to the next step, and WaitingText
 * words that step. No state is kept between calls.
 */
#include "report/core/DeliveryTexts.h"

#include "platform/system/CodePage.h"

#include <algorithm>
#include <array>

namespace qx {
namespace {

// FileFailureText dereferences its search of this table without a check, so a failure passed to it
// needs a row here, even one with an empty text.
struct Wording {
    DeliveryFailure Failure;
    const char* Text;
};

// clang-format off
const std::array<Wording, 14> FILE_FAILURES{{
    {DeliveryFailure::Journal,          ""},
    {DeliveryFailure::NotAsked,         "无法向后台查询该日已登记的上报文件，等待下次上报"},
    {DeliveryFailure::CopyLost,         "在上报记录中的副本已丢失或损坏，无法上传；请手动上报该日该类数据"},
    {DeliveryFailure::RequestsDamaged,  "在上报记录中的登记内容已丢失或损坏，未上传；请手动上报该日该类数据"},
    {DeliveryFailure::NotStored,        "上传失败，等待下次上报"},
    {DeliveryFailure::Refused,          "被FTP服务器拒绝存储，未上传；请联系FTP服务器的管理员检查其磁盘空间、文件大小限制和上传权限，下次上报时将重新上传。服务器答复："},
    {DeliveryFailure::NotConfirmed,     "无法确认是否已完整上传至FTP服务器（服务器未答复，或不提供文件的大小和列表），等待下次上报"},
    {DeliveryFailure::Unreadable,       "在FTP服务器上有同样大小的同名文件，但服务器不允许读回，无法确认其为本文件；请在FTP服务器上核对，如非本文件请将其删除，下次上报时将重新上传"},
    {DeliveryFailure::Differs,          "已由FTP服务器确认收到，但服务器上的同名文件与之不符，等待下次上报；如一再出现，请联系FTP服务器的管理员"},
    {DeliveryFailure::RemnantStays,     "在FTP服务器上不完整，且服务器不允许删除或覆盖；请在FTP服务器上删除该文件，下次上报时将重新上传"},
    {DeliveryFailure::Blocked,          "在FTP服务器上另有同名文件，且服务器既不允许删除也不允许覆盖，本系统不再以此名上传；请在FTP服务器上删除该同名文件，下次上报时将重新上传"},
    {DeliveryFailure::RecordsNotStored, "已上传FTP，发送至后台存储失败，等待下次上报"},
    {DeliveryFailure::RowsNotMarked,    "已上传FTP并登记，修改数据上报状态失败，等待下次上报"},
    {DeliveryFailure::RequestsLost,     "已上传FTP，但其登记内容在上报记录中已丢失或损坏；请联系系统管理员"},
}};
// clang-format on

std::string Gbk(std::string_view text)
{
    return operator""_gbk(text.data(), text.size());
}

} // namespace

std::string FileFailureText(DeliveryFailure failure, const Delivery& delivery, const QXString& detail)
{
    std::string text = Gbk(std::ranges::find(FILE_FAILURES, failure, &Wording::Failure)->Text);
    switch (failure) {
    // This row's text ends with a colon introducing the server's reply, so an empty detail is
    // replaced by a word for "none" rather than leaving the sentence open.
    case DeliveryFailure::Refused:
        return text + (detail.empty() ? Gbk("无") : std::string(detail));
    case DeliveryFailure::Differs:
        // The detail is worded as the size the server reported. Without it the whole bracket is
        // left out, since the file's own size alone would explain nothing.
        if (!detail.empty()) {
            text += Gbk("（服务器报告的大小为") + detail + Gbk("字节，本文件为") + std::to_string(delivery.Size) +
                    Gbk("字节）");
        }
        return text;
    case DeliveryFailure::Blocked:
        if (!delivery.Copies.empty()) {
            text += Gbk("。服务器已将本文件另存为：") + delivery.Copies.Join(Gbk("、"));
        }
        return text;
    default:
        return text;
    }
}

FolderText JournalFailureText(JournalState state)
{
    // Any state other than Damaged gets the unreadable wording, Ready included, so ask only after
    // a failure.
    if (state == JournalState::Damaged) {
        return {"上报记录 "_gbk, " 已损坏，本次未上报任何文件，其中内容均已保留；请联系系统管理员"_gbk};
    }
    return {"上报记录 "_gbk, " 无法读写"_gbk};
}

FolderText TakenOverText(std::size_t count)
{
    return {"已接续旧版本的上报记录 "_gbk, " 中未完成的"_gbk + std::to_string(count) + "个文件，将随本次上报发送"_gbk};
}

// The put is tested first, so InDoubt and Blocked count as ToPut whatever the records say.
// OnServer with records InDoubt gives ToStore. RowsMarked is not looked at: a finished delivery
// would still give ToMark.
DeliveryStage StageOf(const Delivery& delivery)
{
    if (delivery.Put != PutState::OnServer) {
        return DeliveryStage::ToPut;
    }
    return delivery.Records == RecordState::Stored ? DeliveryStage::ToMark : DeliveryStage::ToStore;
}

std::string WaitingText(const Delivery& delivery)
{
    switch (StageOf(delivery)) {
    case DeliveryStage::ToPut:
        return delivery.Put == PutState::Blocked ? "在FTP服务器上另有无法删除或覆盖的同名文件，等待其被删除"_gbk
                                                 : "等待下次上报"_gbk;
    case DeliveryStage::ToStore:
        return "已上传FTP，其登记等待下次上报"_gbk;
    case DeliveryStage::ToMark:
        break;
    }
    return "已上传FTP并登记，其数据上报状态等待下次修改"_gbk;
}

} // namespace qx
