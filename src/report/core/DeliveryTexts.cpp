#include "report/core/DeliveryTexts.h"

#include "platform/system/CodePage.h"

#include <algorithm>
#include <array>

namespace qx {
namespace {

struct Wording {
    DeliveryFailure Failure;
    const char* Text;
};

// clang-format off
const std::array<Wording, 10> FILE_FAILURES{{
    {DeliveryFailure::Journal,          ""},
    {DeliveryFailure::NotAsked,         "无法向后台查询该日已登记的上报文件，等待下次上报"},
    {DeliveryFailure::CopyLost,         "在上报记录中的副本已丢失或损坏，无法上传；请手动上报该日该类数据"},
    {DeliveryFailure::NotStored,        "上传失败，等待下次上报"},
    {DeliveryFailure::Lost,             "上传后不在FTP服务器上，等待下次上报"},
    {DeliveryFailure::NotConfirmed,     "无法确认是否已完整上传至FTP服务器，等待下次上报"},
    {DeliveryFailure::RemnantStays,     "在FTP服务器上不完整或另有同名文件，且无法删除或覆盖；请在FTP服务器上删除该文件"},
    {DeliveryFailure::RecordsNotStored, "已上传FTP，发送至后台存储失败，等待下次上报"},
    {DeliveryFailure::RowsNotMarked,    "已上传FTP，修改数据上报状态失败，等待下次上报"},
    {DeliveryFailure::RequestsLost,     "已上传FTP，但其登记内容在上报记录中已丢失或损坏；请联系系统管理员"},
}};
// clang-format on

} // namespace

std::string FileFailureText(DeliveryFailure failure)
{
    const std::string_view text = std::ranges::find(FILE_FAILURES, failure, &Wording::Failure)->Text;
    return operator""_gbk(text.data(), text.size());
}

FolderText JournalFailureText(JournalState state)
{
    if (state == JournalState::Damaged) {
        return {"上报记录"_gbk, "已损坏，本次未上报任何文件，其中内容均已保留；请联系系统管理员"_gbk};
    }
    return {"上报记录"_gbk, "无法读写"_gbk};
}

std::string WaitingText(const Delivery& delivery)
{
    return delivery.Put == PutState::OnServer ? "已上传FTP，其登记等待下次上报"_gbk : "等待下次上报"_gbk;
}

} // namespace qx
