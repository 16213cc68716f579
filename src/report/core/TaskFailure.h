// What a user is told of an error that ended a report's task before its end: memory that ran out, a thread that could
// not start, or anything else that was thrown. Tasks catch what they must tell; the worker's own guard tells nothing.
#pragma once

#include "types/QXString.h"

namespace qx {

// Why the exception that is being handled was thrown, in the current character set. Only inside a catch.
QXString CurrentFailureReason();

// A failure text, in GBK, followed by the reason: "大额支付数据XML文件生成失败：内存不足".
QXString WithReason(std::string_view gbkText, const QXString& reason);

// A task that ended before its end: "上报任务意外中止（内存不足），未完成的文件将随下次上报发送".
QXString TaskBrokenText(const QXString& reason);

} // namespace qx
