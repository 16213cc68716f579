/*
 * Holds the column tables of both data types, in the order in which ReportColumns hands them out.
 * Each table is a type's own columns set between the shared ones by WithCommonColumns. A column
 * only names the source, key and rule of its value; no value is fetched or converted here.
 */
#include "report/core/ReportType.h"

#include "platform/system/CodePage.h"
#include "report/core/ReportKeys.h"

#include <vector>

namespace qx {
namespace {

using enum ValueSource;
using enum ValueRule;

// Every type's own columns stand between the same first and last ones.
std::vector<ReportColumn> WithCommonColumns(std::initializer_list<ReportColumn> own)
{
    std::vector<ReportColumn> columns = {
        {"comCode", "上报单位编码"_gbk, Config, config_key::COMPANY_CODE},
        {"comName", "上报单位名称"_gbk, Config, config_key::COMPANY_NAME},
        {"recordId", "上报资金唯一标识"_gbk, RecordId},
        {"year", "数据年度"_gbk, Row, "DTAYER"},
        {"dayIdx", "数据所属日期"_gbk, Row, "DAYIDX"},
    };
    // A reserved column gives just a name and a title, so it keeps the defaults of ReportColumn:
    // no source, an empty key and no rule.
    const std::initializer_list<ReportColumn> last = {
        {"sumlevel", "金额筛选额度"_gbk, Config, config_key::THRESHOLD, WholeUnits},
        {"reserved1", "预留字段1"_gbk},
        {"reserved2", "预留字段2"_gbk},
        {"reserved3", "预留字段3"_gbk},
        {"reserved4", "预留字段4"_gbk},
        {"reserved5", "预留字段5"_gbk},
    };
    // The order of the two inserts is the order of the columns: payments get 5 + 7 + 6 = 18
    // columns, totals 5 + 5 + 6 = 16.
    columns.insert(columns.end(), own);
    columns.insert(columns.end(), last);
    return columns;
}

} // namespace

// UploadUnderWay puts this code into the names of its lock files too, so processes that disagree
// on it would not see each other's uploads.
QXString DataTypeCode(DataType type)
{
    return type == DataType::LargePayments ? "0001" : "0003";
}

std::span<const ReportColumn> ReportColumns(DataType type)
{
    // Static, because the returned span refers to the vector and must outlive the call. The first
    // call builds both tables, whichever type it asks for.
    static const std::vector<ReportColumn> largePayments = WithCommonColumns({
        {"payUnitName", "支付单位名称"_gbk, Row, "PAYNAM"},
        {"receiveUnitName", "对方单位名称"_gbk, Row, "RECNAM"},
        {"amountMoney", "资金金额"_gbk, Row, "PAYAMT", WholeUnits},
        {"moneyUse", "资金用途"_gbk, Row, "AMTUSE", Trimmed},
        {"moneyUseExplain", "用途说明"_gbk, Row, "USEEXP"},
        {"operType", "操作类型"_gbk, Row, row_key::OPERATION, Operation},
        {"remark", "备注"_gbk, Row, "REMARK"},
    });
    static const std::vector<ReportColumn> dailyTotals = WithCommonColumns({
        {"operType", "操作类型"_gbk, Row, row_key::OPERATION, Operation},
        {"remark", "备注"_gbk, Row, "REMARK"},
        {"totalMoney", "当日支付总金额"_gbk, Row, "TOTMNT", WholeUnits},
        {"largeTotalMoney", "当日大额资金总金额"_gbk, Row, "TOTBIT", WholeUnits},
        {"numberOfLargeMoney", "当日大额资金笔数"_gbk, Row, "BIGNUT"},
    });
    return type == DataType::LargePayments ? largePayments : dailyTotals;
}

} // namespace qx
