// What the reporting asks of the back end: each exchange's function code and sections, and the keys and codes of the
// records that go to and fro (see docs/formats.md).
#pragma once

namespace qx {

// One exchange: its function code, the section of its request's records, and that of its reply's (none is empty).
struct Exchange {
    const char* Code;
    const char* Request;
    const char* Reply;
};

namespace exchange {
inline constexpr Exchange DAY_END_STATE{"DYENDSTA", "", "DAYENDSTY"};
inline constexpr Exchange GET_CONFIG{"JRCFGGET", "JRXCFGQRY", "JRXCFGOUT"};
inline constexpr Exchange SET_CONFIG{"JRCFGSET", "JRCFGINFY", ""};
inline constexpr Exchange SYNCHRONISE{"JRACCGET", "JRACCGETX", "JRACCGETZ"};
inline constexpr Exchange QUERY_PAYMENTS{"JRPAYQRY", "JRPAYQRYX", "JRPAYQRYZ"};
inline constexpr Exchange QUERY_TOTALS{"JRTOTQRY", "JRTOTQRYX", "JRTOTQRYZ"};
inline constexpr Exchange QUERY_TRANSACTIONS{"JRREFQRY", "JRREFQRYX", "JRREFQRYZ"};
inline constexpr Exchange FILES_HELD{"JRFEXIST", "JRFEXISTX", "JRFEXISTZ"};
// The back end answers in the section that the records were stored with.
inline constexpr Exchange QUERY_FILES{"JRFILQRY", "JRFILQRYX", "JRFILEUPX"};
inline constexpr Exchange STORE_FILES{"JRFILEUP", "JRFILEUPX", ""};
inline constexpr Exchange MARK_PAYMENTS{"JRSUPFLG", "JRSUPFLGX", ""};
inline constexpr Exchange MARK_TOTALS{"JRTUPFLG", "JRTUPFLGX", ""};
inline constexpr Exchange SET_PAYMENT_OPERATION{"JROPTSET", "JROPTSETX", ""};
inline constexpr Exchange SET_TOTALS_OPERATION{"JRTOPTSE", "JRTOPSETX", ""};
inline constexpr Exchange SET_TO_BE_REPORTED{"JRDUPSET", "JRDUPSETX", ""};
} // namespace exchange

// The reporting configuration.
namespace config_key {
inline constexpr char COMPANY_CODE[] = "COMCOD";
inline constexpr char COMPANY_NAME[] = "COMNAM";
inline constexpr char DATA_VERSION[] = "DTACOP";
inline constexpr char THRESHOLD[] = "SUMLVL";
inline constexpr char FTP_ADDRESS[] = "FTPADR";
inline constexpr char FTP_PORT[] = "FTPPOT";
inline constexpr char FTP_DIRECTORY[] = "FTPDIR";
inline constexpr char FTP_USER[] = "USRNAM";
inline constexpr char FTP_PASSWORD[] = "PSWORD";
inline constexpr char UPLOAD_TIME[] = "UPLTIM";
inline constexpr char UPLOAD_DATE[] = "UPLDAT";
inline constexpr char FILE_TYPES[] = "FILTYP";
inline constexpr char AUTOMATIC[] = "OPNFLG";
inline constexpr char MAKE_UP_MISSED[] = "AUTCUP";
inline constexpr char OVER_LIMIT[] = "EXDLIM";
inline constexpr char USD_RATE[] = "USDEXR";
inline constexpr char EUR_RATE[] = "EUREXR";
inline constexpr char JPY_RATE[] = "JPYEXR";
inline constexpr char HKD_RATE[] = "HKDEXR";
} // namespace config_key

// A large payment or a day's totals.
namespace row_key {
inline constexpr char NUMBER[] = "DTANBR";
inline constexpr char DATA_DATE[] = "DTADAT";
inline constexpr char OPERATION[] = "OPRTYP";
inline constexpr char UPLOAD_STATE[] = "UPLFLG";
inline constexpr char REPORT_OR_NOT[] = "DESUPL";
} // namespace row_key

// The back end's record of a report file.
namespace file_key {
inline constexpr char ID[] = "UNQKEY";
inline constexpr char DATA_TYPE[] = "DTATYP";
inline constexpr char COMPANY_CODE[] = "COMCOD";
inline constexpr char DATA_VERSION[] = "DTACOP";
inline constexpr char DATA_DATE[] = "DTADAT";
inline constexpr char NAME[] = "FILNAM";
inline constexpr char FILE_TYPE[] = "FILTYP";
inline constexpr char UPLOAD_STATE[] = "UPLFLG";
inline constexpr char PACKAGE_TEXT[] = "FILCOT";
inline constexpr char UPLOAD_TIME[] = "UPLTIM";
inline constexpr char AUTOMATIC[] = "AUTOUP";
} // namespace file_key

inline constexpr char UPLOAD_STATE_REPORTED[] = "02";

inline constexpr char AUTOMATIC_ON[] = "01";
inline constexpr char AUTOMATIC_OFF[] = "02";

inline constexpr char FILE_TYPE_PACKAGE[] = "01";
inline constexpr char FILE_TYPE_SHEET[] = "02";
inline constexpr char FILE_TYPES_BOTH[] = "01;02";

} // namespace qx
