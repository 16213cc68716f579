/*
 * Answers automation members by name with a tree of shared objects: an application holds its
 * workbooks, and a workbook holds one sheet together with the collection that presents it. A
 * caller starts at CreateAutomationObject, or finds the instance again with
 * GetActiveAutomationObject, and walks down through Get and Call. A name that a class does not
 * answer goes up to its base class and ends in AutomationObject, which throws. Edits reach the
 * workbook's Worksheet through the worksheet object, and SaveXlsxFile gets that sheet only on Save
 * or SaveAs.
 */
#include "platform/system/spreadsheet/SpreadsheetApplication.h"

#include "platform/system/Files.h"
#include "platform/system/spreadsheet/WorksheetObject.h"
#include "platform/system/spreadsheet/XlsxFile.h"

#include <utility>

namespace qx {
namespace {

// Items are variants that share ownership of their objects, so an object already handed out
// survives Clear.
class Collection : public AutomationObject {
public:
    Variant Get(std::string_view name, Arguments arguments) override
    {
        if (name == "Count" && arguments.empty()) {
            return static_cast<std::int32_t>(FItems.size());
        }
        if (name == "Item" && arguments.size() == 1) {
            return Item(arguments[0].AsInteger());
        }
        return AutomationObject::Get(name, arguments);
    }

    // The result is a copy of the new element and shares its object, so the caller changes the
    // same object that the list holds.
    Variant Append(std::shared_ptr<AutomationObject> item) { return FItems.emplace_back(std::move(item)); }
    void Clear() { FItems.clear(); }

private:
    Variant Item(std::int32_t number) const
    {
        // Items count from 1: of two items, 1 and 2 are found, while 0 and 3 throw. The comparison
        // is sign-aware because the number is signed and the size is not.
        if (number < 1 || std::cmp_greater(number, FItems.size())) {
            throw Exception("The collection has no item " + std::to_string(number));
        }
        return FItems[number - 1];
    }

    std::vector<Variant> FItems;
};

// A workbook of one sheet. It starts empty even when it stands for an existing file, which saving replaces whole.
class Workbook : public AutomationObject {
public:
    explicit Workbook(std::string path = {}, bool readOnly = false) : FPath(std::move(path)), FReadOnly(readOnly)
    {
        // The worksheet object shares FSheet, which is how SaveAs sees the edits made through it.
        FWorksheets->Append(MakeWorksheetObject(FSheet));
    }

    Variant Get(std::string_view name, Arguments arguments) override
    {
        if (name == "FullName" && arguments.empty()) {
            return {FPath};
        }
        if (name == "Worksheets" && arguments.empty()) {
            return {FWorksheets};
        }
        return AutomationObject::Get(name, arguments);
    }

    void Put(std::string_view name, const Variant& value) override
    {
        if (name == "Password") {
            // Kept for every later save until another text replaces it; a value that is not a text
            // throws.
            FPassword = value.AsText();
        } else {
            AutomationObject::Put(name, value);
        }
    }

    Variant Call(std::string_view name, Arguments arguments) override
    {
        if (name == "Save" && arguments.empty()) {
            return SaveAs(FPath);
        }
        if (name == "SaveAs" && arguments.size() == 1) {
            return SaveAs(arguments[0].AsText());
        }
        return AutomationObject::Call(name, arguments);
    }

private:
    // The bytes of the file, so that a caller who keeps them need not read the file back.
    Variant SaveAs(const std::string& path)
    {
        // Reading only protects just the path that was opened: a workbook opened so from a.xlsx
        // may be saved as b.xlsx, and from then on Save writes b.xlsx.
        if (FReadOnly && path == FPath) {
            throw Exception("The workbook \"" + path + "\" is open for reading only");
        }
        std::string bytes = SaveXlsxFile(path, *FSheet, FPassword);
        // The path and the flag change only after the file is saved, so when saving throws, the
        // workbook still stands for its former file.
        FPath = path;
        FReadOnly = false;
        return {std::move(bytes)};
    }

    std::shared_ptr<Worksheet> FSheet = std::make_shared<Worksheet>();
    std::shared_ptr<Collection> FWorksheets = std::make_shared<Collection>();
    std::string FPath;
    std::string FPassword;
    bool FReadOnly;
};

// Count and Item come from Collection; this class adds only the two ways to gain a workbook.
class Workbooks : public Collection {
public:
    Variant Call(std::string_view name, Arguments arguments) override
    {
        if (name == "Add" && arguments.empty()) {
            return Append(std::make_shared<Workbook>());
        }
        // The second argument is about links to other workbooks, which ours never have.
        if (name == "Open" && arguments.size() == 3) {
            return Open(arguments[0].AsText(), arguments[2].AsBool());
        }
        return Collection::Call(name, arguments);
    }

private:
    Variant Open(const std::string& path, bool readOnly)
    {
        // Only the file's presence is tested here; its contents are not read.
        if (!FileExists(path)) {
            throw Exception("Cannot open the workbook \"" + path + "\"");
        }
        return Append(std::make_shared<Workbook>(path, readOnly));
    }
};

class Application : public AutomationObject {
public:
    bool IsRunning() const { return FRunning; }

    Variant Get(std::string_view name, Arguments arguments) override
    {
        if (name == "Workbooks" && arguments.empty()) {
            return {FWorkbooks};
        }
        return AutomationObject::Get(name, arguments);
    }

    void Put(std::string_view name, const Variant& value) override
    {
        // There is no window to show or hide.
        if (name != "Visible") {
            AutomationObject::Put(name, value);
        }
    }

    Variant Call(std::string_view name, Arguments arguments) override
    {
        if (name == "Quit" && arguments.empty()) {
            // Workbooks that the caller still refers to live on. The flag is needed because the
            // caller may also still hold the application, which must no longer be found as the
            // active one.
            FWorkbooks->Clear();
            FRunning = false;
            return {};
        }
        return AutomationObject::Call(name, arguments);
    }

private:
    std::shared_ptr<Workbooks> FWorkbooks = std::make_shared<Workbooks>();
    bool FRunning = true;
};

// A weak reference, so that remembering the instance does not keep it running.
thread_local std::weak_ptr<Application> activeApplication;

} // namespace

Variant GetActiveAutomationObject(std::string_view programId)
{
    // The lock holds the instance from the checks until it is returned. An unknown identifier
    // gives an empty value here, whereas CreateAutomationObject throws.
    const std::shared_ptr<Application> application = activeApplication.lock();
    if (programId != SPREADSHEET_PROGRAM_ID || !application || !application->IsRunning()) {
        return {};
    }
    return {application};
}

Variant CreateAutomationObject(std::string_view programId)
{
    if (programId != SPREADSHEET_PROGRAM_ID) {
        throw Exception("There is no automation server \"" + std::string(programId) + "\"");
    }
    const auto application = std::make_shared<Application>();
    activeApplication = application;
    return {application};
}

} // namespace qx
