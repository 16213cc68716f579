#include "convert/WordTables.h"

#include "common/SystemCodePage.h"

#include <memory>

namespace qx {
namespace {

class TablesOwner {
public:
    TablesOwner() { InitBasefuncTables(); }
    ~TablesOwner() { FreeBasefuncTables(); }
    TablesOwner(const TablesOwner&) = delete;
    TablesOwner& operator=(const TablesOwner&) = delete;
};

// The priorities put these ahead of all ordinary static objects, whose constructors and destructors may need words.
[[gnu::init_priority(101)]] std::unique_ptr<const WordTables> tables;
[[gnu::init_priority(102)]] const TablesOwner owner;

} // namespace

WordForm SystemWordForm()
{
    return IsSystemBig5() ? wfBig5 : wfGB;
}

const WordTables& Words()
{
    return *tables;
}

const QXString& OverwritePrompt()
{
    const auto& [gb, big5, english] = Words().OverwritePrompts;
    if (IsSystemGB()) {
        return gb;
    }
    return IsSystemBig5() ? big5 : english;
}

void InitBasefuncTables()
{
    if (!tables) {
        tables = std::make_unique<const WordTables>();
    }
}

void FreeBasefuncTables()
{
    tables.reset();
}

} // namespace qx
