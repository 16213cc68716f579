/*
 * Builds the table of functions that the back end starts with: the report functions and a fixed
 * reply for testing the connection.
 */
#include "standin/backend/Functions.h"

#include "platform/system/CodePage.h"
#include "standin/backend/report/ReportFunctions.h"

namespace qx::standin {
namespace {

QXIniPlus TestData(const Call&)
{
    constexpr int RECORD_COUNT = 5;
    QXPropertyVector records;
    for (int number = 1; number <= RECORD_COUNT; ++number) {
        records.push_back({{"SEQNBR", IntToString(number)}, {"TSTDTA", "通讯测试数据"_gbk}});
    }
    return {{"SYTESTDTZ", records}};
}

} // namespace

FunctionTable StandardFunctions()
{
    FunctionTable functions = ReportFunctions();
    // emplace does not overwrite, so a report function with this code would stay.
    functions.emplace("SYTESTDT", TestData);
    return functions;
}

} // namespace qx::standin
