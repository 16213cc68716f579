// The popup menu that a published list offers unless it has one of its own, and the Ctrl keys of its commands. The keys
// are the focused list's, not the window's, since a form may hold two lists.
#pragma once

#include "components/list/RecordListView.h"

namespace qx {

class DefaultListMenu {
public:
    bool EnableDefaultPopupMenu() const { return FEnabled; }
    void SetEnableDefaultPopupMenu(bool enable) { FEnabled = enable; }
    bool IsDefaultMenuUsed() const;

    // Builds the menu, once; its captions stay in the language of that moment.
    void InitDefaultPopupMenu();

    // None of these does anything while the menu is not in use.
    void CopySelectedMenuEvent();
    void CopyAllMenuEvent();
    void CheckAllMenuEvent();
    void UncheckAllMenuEvent();
    void PrintAllMenuEvent();
    void SaveAllMenuEvent();
    void PrintCheckedMenuEvent();
    void SaveCheckedMenuEvent();

protected:
    // Takes the list's OnContextPopup.
    explicit DefaultListMenu(RecordListView& list);
    virtual ~DefaultListMenu() = default;

    // The menu for the request at hand.
    virtual TPopupMenu& PrepareMenu();
    void RunShortcut(int key, TShiftState shift);

private:
    void ContextPopupEvent(QPoint position, bool& handled);

    RecordListView& FList;
    TPopupMenu* FDefaultMenu = nullptr; // one of the list's components
    bool FEnabled = true;
};

} // namespace qx
