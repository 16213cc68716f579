/*
 * Keeps a fixed table of messages and serves them in the encoding that the caller needs. The first
 * lookup makes InitMsgPool turn the rows into one list per language, each Chinese one in its own
 * code page; after that the lists are only read. GetMsgByCode returns the stored bytes, PooledText
 * decodes them, PooledString encodes the result in the current code page, and CodedMessage puts
 * the code in front. Each of these builds on the one before, so a change to the stored encoding
 * has to be matched in PooledText.
 */
#include "components/edit/Msgpool.h"

#include "platform/system/CodePage.h"
#include "platform/system/QtText.h"
#include "types/QXProperty.h"

#include <array>

namespace qx {
namespace {

// One message in its three languages, the Chinese ones written in UTF-8. Texts are handed out with
// "%d" still in them, so the languages of a row have to agree on their placeholders, as the three
// texts of VZCOM31 do with one each.
struct PooledMessage {
    const char* Code;
    const char* English;
    const char* Simplified;
    const char* Traditional;
};

// Users know these texts as they are, so blanks and spellings stay.
constexpr PooledMessage MESSAGES[] = {
    {"VZCOM01", " shall not be empty", "不能为空", "不能為空"},
    {"VZCOM02", "Illegal characters in name! ~`!@#$%^&*()|{}[]:;\"'<>,/? are not allowed",
     "姓名有非法字符！不允许出现~`!@#$%^&*()|{}[]:;\"'<>,/?等字符",
     "姓名有非法字符！不允許出現~`!@#$%^&*()|{}[]:;\"'<>,/?等字符"},
    {"VZCOM03",
     "Amount format error! Only digits are allowed, 13 digits for the integer part, and 2 digits for the fraction part",
     "金额格式错误！只允许数字，整数部分最多13位，小数部分两位",
     "金額格式錯誤！只允許數字，整數部分最多13位，小數部分兩位"},
    {"VZCOM04", "Date format error", "日期格式错误", "日期格式錯誤"},
    {"VZCOM05", "Time format error", "时间格式错误", "時間格式錯誤"},
    {"VZCOM07", "Simple password is not allowed", "请不要使用简单密码", "請不要使用簡單密碼"},
    {"VZCOM08", "Phone number format error", "电话号码格式错误", "電話號碼格式錯誤"},
    {"VZCOM09", "Mobile No. format error", "移动电话号码格式错误", "移動電話號碼格式錯誤"},
    {"VZCOM11", "Email format error", "电子邮件格式错误", "電子郵件格式錯誤"},
    {"VZCOM12", "Invalid bank name", "开户行名称不合法", "開戶行名稱不合法"},
    {"VZCOM13", "AccountNo must have  17 digits", "账号长度错误,必须为17位", "帳號長度錯誤,必須為17位"},
    {"VZCOM14", "Only digits and letters are allowed in accounts", "账号只允许字母和数字", "帳號只允許字母和數字"},
    {"VZCOM15", "Only digits are allowed in Number", "数字格式错误,含有非法字符", "數字格式錯誤,含有非法字符"},
    {"VZCOM16", "DateTime format error", "日期时间格式错误", "日期時間格式錯誤"},
    {"VZCOM17",
     "Amount format error! Only digits are allowed, 4 digits for the integer part, and 7 digits for the fraction part",
     "利率格式错误！只允许数字，整数部分最多4位，小数部分7位",
     "利率格式錯誤！只允許數字，整數部分最多4位，小數部分7位"},
    {"VZCOM18", "Password shall have at least 8 digits", "密码只允许8位的数字", "密碼只允許8位的數字"},
    {"VZCOM20", "Max shortcuts have reached", "超过允许的最大个数", "超過允許的最大個數"},
    {"VZCOM21", "Only Leaf Node can be added", "不允许操作包含子节点的节点", "不允許操作包含子節點的節點"},
    {"VZCOM23", "The shortcut of this node has been added", "该节点的快捷方式已经添加", "該節點的快捷方式已經添加"},
    {"VZCOM24", "Menu", "菜单", "菜單"},
    {"VZCOM25", "WindowsList", "窗口列表", "窗口列表"},
    {"VZCOM26", "Mininize all windows", "最小化所有窗口", "最小化所有窗口"},
    {"VZCOM27", "Close all windows", "关闭所有窗口", "關閉所有窗口"},
    {"VZCOM28", "Open all windows", "打开所有窗口", "打開所有窗口"},
    {"VZCOM29", "Double click to view detail information", "双击可浏览详细汇总信息", "雙擊可瀏覽詳細匯總信息"},
    {"VZCOM30", "The shortcut of this node has been added", "该节点的快捷方式已经添加", "該節點的快捷方式已經添加"},
    {"VZCOM31", "Checked %d records(records/amount)", "选中 %d 笔（笔数/金额）", "選中 %d 筆（筆數/金額）"},
    {"VZCOM32", "Total %d records", "共 %d 笔", "共 %d 筆"},
    {"VZCOM33", "Input length of cell is less than ", "单元格输入的长度小于最小长度", "單元格輸入的長度小於最小長度"},
    {"VZCOM34", "Input data formt is wrong!", "输入数据格式有误！", "輸入數據格式有誤！"},
    {"VZCOM35", "Press F5 or Ctrl+F to display or hide detail information",
     "按下F5或者Ctrl + F可以显示或者隐藏纪录明细信息!", "按下F5或者Ctrl + F可以顯示或者隱藏紀錄明細信息!"},
    {"VZCOM36", " records / amount", "(笔数 / 金额) ", "(筆數 / 金額) "},
    {"VZCOM37", "Summary detail info", "汇总明细信息", "匯總明細信息"},
    {"VZCOM38", "Summary type", "汇总类别", "匯總類別"},
    {"VZCOM39", "Edit shortcuts", "编辑快捷方式", "編輯快捷方式"},
    {"VZCOM40", "Menu list", "菜单列表", "菜單列表"},
    {"VZCOM41", "Shortcut list", "快捷方式列表", "快捷方式列表"},
    {"VZCOM42", "&Clear", "清空[&C]", "清空[&C]"},
    {"VZCOM43", "&Delete", "删除[&D]", "刪除[&D]"},
    {"VZCOM44", "C&onfirm", "确定[&O]", "確定[&O]"},
    {"VZCOM45", "&Exit", "退出[&X]", "退出[&X]"},
    {"VZCOM46", "Date", "日期", "日期"},
    {"VZCOM47", "Time", "时间", "時間"},
    {"VZCOM48", "H", "时", "時"},
    {"VZCOM49", "M", "分", "分"},
    {"VZCOM50", "S", "秒", "秒"},
    {"VZCOM51", "GetListItemAt, row x overflow", "GetListItemAt的行参数x越界", "GetListItemAt的行參數x越界"},
    {"VZCOM52", "GetListItemAt, column y overflow", "GetListItemAt的列参数y越界", "GetListItemAt的列參數y越界"},
    {"VZCOM53", "TQXListView::Get, iLine overflow", "TQXListView::Get的行参数iLine越界",
     "TQXListView::Get的行參數iLine越界"},
    {"QXCOM54", "Date can only contain 8 digits, and its format is 'yyyymmdd'!",
     "日期只能由8位数字组成，格式为'yyyymmdd'！", "日期只能由8位數字組成，格式為'yyyymmdd'"},
    {"QXCOM55", "Time can only contain 6 digits, and its format is 'hhnnss'!", "时间只能由6位数字组成，格式为'hhnnss'",
     "時間只能由6位數字組成，格式為'hhnnss'"},
    {"VZCOM56", "&Copy Selected Item    Ctrl-X", "复制选中记录(&C)       Ctrl-X", "复制選中記錄(&C)       Ctrl-X"},
    {"VZCOM57", "Copy &All Items        Ctrl-B", "复制全部记录(&A)       Ctrl-B", "复制全部記錄(&A)       Ctrl-B"},
    {"VZCOM58", "Ch&eck All Items       Ctrl-E", "勾选全部记录(&E)       Ctrl-E", "勾選全部記錄(&E)       Ctrl-E"},
    {"VZCOM59", "&Uncheck All Items     Ctrl-U", "取消勾选全部记录(&U)   Ctrl-U", "取消勾選全部記錄(&U)   Ctrl-U"},
    {"VZCOM60", "&Print All Items       Ctrl-P", "打印列表(&P)           Ctrl-P", "打印列表(&P)           Ctrl-P"},
    {"VZCOM61", "&Save All Items        Ctrl-S", "保存列表到文件(&S)     Ctrl-S", "保存列表到文件(&S)     Ctrl-S"},
    {"VZCOM62", "Save successfully!", "保存成功!", "保存成功!"},
    {"VZCOM63", "Save unsuccessfully!Please check whether you have the permission to write the file!",
     "保存失败!请检查是否有权限写入该文件!", "保存失敗!請檢查是否有權限寫入該文件!"},
    {"VZCOM64", "Print Checked Items    Ctrl-O", "打印勾选记录(&O)       Ctrl-O", "打印勾選記錄(&O)       Ctrl-O"},
    {"VZCOM65", "Save Checked Items     Ctrl-D", "保存勾选记录到文件(&D) Ctrl-D", "保存勾選記錄到文件(&D) Ctrl-D"},
    {"VZCOM66", "Adjust &Columns...", "调整列(&C)...", "調整列(&C)..."},
    {"VZCOM67", "Adjusting Column is not allowed.", "未设置菜单标题, 不允许调整列.", "未設置菜單標題, 不允許調整列."},
    {"VZCOM68", "Sum related column does not allowed to hide.", "数据汇总相关列不允许隐藏.",
     "數據匯總相關列不允許隱藏."},
    {"VZCOM69", "Checked %d records", "选中 %d 笔", "選中 %d 筆"},
};

using MessageTables = std::array<QXProperty, ltBIG5 + 1>;

// Fills the lists so that the language number is the index: ltAnsi 0, ltGB 1, ltBIG5 2. The whole
// code is the key, prefix included, so "QXCOM54" is found while "VZCOM54" is not.
MessageTables InitMsgPool()
{
    MessageTables tables;
    for (const PooledMessage& message : MESSAGES) {
        // English goes in unconverted and therefore has to stay ASCII, whose bytes mean the same
        // in GBK and Big5.
        tables[ltAnsi].SetValue(message.Code, message.English);
        // The code page is fixed by the language and not taken from the current setting, so the
        // lists come out the same whenever the first lookup happens.
        tables[ltGB].SetValue(message.Code, Utf8ToAnsi(message.Simplified, CODE_PAGE_GBK));
        tables[ltBIG5].SetValue(message.Code, Utf8ToAnsi(message.Traditional, CODE_PAGE_BIG5));
    }
    return tables;
}

} // namespace

QXString GetMsgByCode(std::string_view code, int language)
{
    // A static local is initialized once even when several threads arrive together. Being const
    // afterwards, the lists can be read without a lock.
    static const MessageTables tables = InitMsgPool();
    // The number becomes an array index below, so -1 or 3 would reach outside the three lists.
    if (language < ltAnsi || language > ltBIG5) {
        return "unknown message code:" + std::string(code);
    }
    return tables[language].GetValue(code);
}

QString PooledText(std::string_view code, int language)
{
    // Both calls must get the same language: for 2 the bytes are Big5 and are decoded as Big5,
    // while GBK would turn them into other characters. For a number outside the enumeration, such
    // as 7, CodePageOf answers GBK, which leaves the ASCII wording of the "unknown message code:"
    // notice intact.
    return QString::fromStdString(AnsiToUtf8(GetMsgByCode(code, language), CodePageOf(language)));
}

QXString PooledString(std::string_view code, int language)
{
    // The way through QString is what changes the encoding. Returning the stored bytes directly
    // would show a Big5 text wrongly wherever the current code page is GBK.
    return FromQString(PooledText(code, language));
}

QXString CodedMessage(std::string_view code, int language)
{
    // The code stays visible even when the pool lacks it: "VZCOM06" has no row, so the result is
    // "VZCOM06" followed by a blank.
    return std::string(code) + ' ' + PooledString(code, language);
}

} // namespace qx
