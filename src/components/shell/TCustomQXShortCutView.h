// The logged-in user's shortcuts to start-menu entries, as large icons. A double click or Enter runs one, Delete
// removes it and F5 reads them again. All users of a workstation share one enciphered file, so every change reads it
// first and writes it whole.
#pragma once

#include "components/edit/LanguageType.h"
#include "components/shell/TQXStartMenu.h"
#include "platform/ui/controls/ListView.h"

namespace qx {

class TCustomQXShortCutView : public TCustomListView {
    Q_OBJECT
    QX_PUBLISH(int, MaxShortCuts)
    Q_PROPERTY(qx::TLanguageType Language READ Language WRITE SetLanguageType)
    QX_PUBLISH(qx::TQXStartMenu*, Menu)
    Q_PROPERTY(qx::TGraphic Picture READ GetPicture WRITE SetPicture)

public:
    explicit TCustomQXShortCutView(TComponent* owner);

    // How many the editor lets a user keep.
    int MaxShortCuts() const { return FMaxShortCuts; }
    void SetMaxShortCuts(int count) { FMaxShortCuts = count; }

    // Of the editor.
    TLanguageType Language() const { return FLanguage; }
    void SetLanguageType(TLanguageType language) { FLanguage = language; }

    // Not owned. Its large images become the view's.
    TQXStartMenu* Menu() const { return FMenu; }
    void SetMenu(TQXStartMenu* menu);

    // Stretched over the background.
    const TPicture& GetPicture() const { return FPicture; }
    void SetPicture(const TPicture& picture);

    void SetTopMargin(int pixels) { SetWorkAreaTop(pixels); }

    // The user's records, removed ones too.
    void GetShortCuts(QXPropertyVector& records);

    // These change the file, not the icons. A shortcut that is in the file, even as a removed one, is not added.
    void AddShortCut(const QXProperty& record);
    void DelShortCut(const QXProperty& record);
    void DelShortCut(std::string_view menuName);

    void ShowShortCuts();
    void HideShortCuts() { Clear(); }

    // Removes the icons and all of the user's records.
    void ClearShortCuts();

    void ReadIni();
    void WriteIni() const;
    static void DeleteIni();

private:
    const QXPropertyVector& ReadUserRecords();

    void ItemDblClick();
    void ItemKeyUp(int key);
    void DrawBackPicture(const QRect& area);
    void ItemCustomDrawItem(const TListItem& item, TCustomDrawState state);

    int FMaxShortCuts = 10;
    TLanguageType FLanguage = ltGB;
    QPointer<TQXStartMenu> FMenu;
    TPicture FPicture;
    QXIniPlus FShortCuts;
};

} // namespace qx
