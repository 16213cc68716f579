#include "module/Commands.h"

#include "platform/system/CodePage.h"
#include "platform/ui/model/Application.h"
#include "platform/ui/model/Form.h"
#include "report/auto/TDataAutoUploadFrm.h"
#include "report/auto/TSendConfigFrm.h"
#include "report/manual/TJRXFileManageFrm.h"
#include "report/manual/TPayInfoManualFrm.h"
#include "report/manual/TPayInfoTotalManualFrm.h"

#include <map>
#include <tuple>

namespace qx {
namespace {

// Once it shows, the window belongs to the application and frees itself when it is closed.
template <typename Form>
void OpenWindow()
{
    std::unique_ptr<Form> form = CreateForm<Form>(&Application());
    form->Show();
    std::ignore = form.release();
}

} // namespace

QXString MenuText()
{
    return "[ONLINE-MENU]\r\n"
           "MENU=/- ;NAME=Menu19 ;COMMAND=NONE ;STATUS=ENABLED\r\n"
           "MENU=/衡审委报送[&C] ;NAME=SC000001 ;COMMAND=NONE ;STATUS=ENABLED\r\n"
           "MENU=//数据上报配置[&1] ;NAME=SC000011 ;COMMAND=1 ;STATUS=ENABLED\r\n"
           "MENU=//大额资金数据手动上报[&2] ;NAME=SC000012 ;COMMAND=2 ;STATUS=ENABLED\r\n"
           "MENU=//支付总额数据手动上报[&3] ;NAME=SC000013 ;COMMAND=3 ;STATUS=ENABLED\r\n"
           "MENU=//数据自动上报[&4] ;NAME=SC000014 ;COMMAND=4 ;STATUS=ENABLED\r\n"
           "MENU=//衡审委上报文件管理[&5] ;NAME=SC000015 ;COMMAND=5 ;STATUS=ENABLED\r\n"_gbk;
}

void RunCommand(int command)
{
    // By the COMMAND of the menu text.
    static const std::map<int, void (*)()> windows = {
        {1, OpenWindow<TSendConfigFrm>},         {2, OpenWindow<TPayInfoManualFrm>},
        {3, OpenWindow<TPayInfoTotalManualFrm>}, {4, OpenWindow<TDataAutoUploadFrm>},
        {5, OpenWindow<TJRXFileManageFrm>},
    };

    if (const auto found = windows.find(command); found != windows.end()) {
        found->second();
    }
}

} // namespace qx
