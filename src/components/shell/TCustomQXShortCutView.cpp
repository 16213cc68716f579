#include "components/shell/TCustomQXShortCutView.h"

#include "components/shell/ShortCutRecord.h"
#include "host/HostServices.h"
#include "host/QXCrypt.h"

#include <QPainter>

namespace qx {
namespace {

constexpr int MENU_NAME_CELL = 1;
constexpr int ICON_AREA_HEIGHT = 40;
constexpr int LABEL_MARGIN = 2;
constexpr TColor SELECTION_COLOR = RGB(0, 78, 152);

QXString ShortCutFile()
{
    return GetSysProperty(property::SYSTEM_DATA_DIRECTORY) + "\\SHORTCUT.INI";
}

QXString UserSection()
{
    return GetSysProperty(property::USER_NUMBER) + "_ShortCut";
}

void InitCipher()
{
    InitCrypt(GetSysPropertyPtr(property::CIPHER_LIBRARY), GetSysProperty(property::APP_NAME));
}

void DrawSelection(QPainter& painter, const QRect& area)
{
    painter.fillRect(area, ToQColor(SELECTION_COLOR));
    painter.setPen(QPen(ToQColor(clWhite), 1, Qt::DotLine));
    painter.drawRect(area.adjusted(0, 0, -1, -1));
}

} // namespace

TCustomQXShortCutView::TCustomQXShortCutView(TComponent* owner) : TCustomListView(owner)
{
    SetViewStyle(vsIcon);
    SetBorderStyle(bsNone);
    SetColor(clBtnFace);
    OnDblClick = [this] { ItemDblClick(); };
    OnKeyUp = [this](int& key, TShiftState) { ItemKeyUp(key); };
    OnCustomDraw = [this](const QRect& area, bool&) { DrawBackPicture(area); };
    OnCustomDrawItem = [this](TListItem* item, TCustomDrawState state, bool& defaultDraw) {
        defaultDraw = false;
        ItemCustomDrawItem(*item, state);
    };
}

void TCustomQXShortCutView::SetMenu(TQXStartMenu* menu)
{
    FMenu = menu;
    SetLargeImages(menu != nullptr ? menu->LargeImages() : nullptr);
}

void TCustomQXShortCutView::SetPicture(const TPicture& picture)
{
    FPicture = picture;
    Invalidate();
}

void TCustomQXShortCutView::ReadIni()
{
    InitCipher();
    LoadEncryptIniPlusFile(ShortCutFile(), FShortCuts);
}

void TCustomQXShortCutView::WriteIni() const
{
    InitCipher();
    WriteEncryptFile(ShortCutFile(), FShortCuts.ToString());
}

void TCustomQXShortCutView::DeleteIni()
{
    RemoveFile(ShortCutFile());
}

const QXPropertyVector& TCustomQXShortCutView::ReadUserRecords()
{
    ReadIni();
    return FShortCuts.Records(UserSection());
}

void TCustomQXShortCutView::GetShortCuts(QXPropertyVector& records)
{
    records = ReadUserRecords();
}

void TCustomQXShortCutView::AddShortCut(const QXProperty& record)
{
    if (ReadUserRecords().Find(shortcut::MENU_NAME, record.ValueView(shortcut::MENU_NAME)) >= 0) {
        return;
    }
    QXProperty added{{shortcut::USED, shortcut::IN_USE}};
    for (const char* key : {shortcut::CAPTION, shortcut::IMAGE_INDEX, shortcut::MENU_NAME}) {
        added.SetValue(key, record.GetValue(key));
    }
    // Appends until that position exists, and replaces it from then on.
    FShortCuts.SetProperty(UserSection(), std::move(added), FMaxShortCuts + 1);
    WriteIni();
}

void TCustomQXShortCutView::DelShortCut(const QXProperty& record)
{
    DelShortCut(record.ValueView(shortcut::MENU_NAME));
}

void TCustomQXShortCutView::DelShortCut(std::string_view menuName)
{
    if (const int index = ReadUserRecords().Find(shortcut::MENU_NAME, menuName); index >= 0) {
        FShortCuts.SetValue(UserSection(), shortcut::USED, shortcut::REMOVED, index);
    }
    WriteIni();
}

void TCustomQXShortCutView::ShowShortCuts()
{
    if (FMenu) {
        SetLargeImages(FMenu->LargeImages());
    }
    const QXPropertyVector inUse = ReadUserRecords().Select({{shortcut::USED, shortcut::IN_USE}});
    Clear();
    for (const QXProperty& record : inUse) {
        TListItem* item = Items().Add();
        item->SetCaption(record.ValueView(shortcut::CAPTION));
        item->SetImageIndex(StrToInteger(record.ValueView(shortcut::IMAGE_INDEX)));
        item->SetCell(MENU_NAME_CELL, record.ValueView(shortcut::MENU_NAME));
    }
}

void TCustomQXShortCutView::ClearShortCuts()
{
    Clear();
    ReadIni();
    FShortCuts.RemoveSection(UserSection());
    WriteIni();
}

void TCustomQXShortCutView::ItemDblClick()
{
    if (Selected() == nullptr || !FMenu) {
        return;
    }
    const TMenuItem* entry = FMenu->GetMenuItemByName(Selected()->Cell(MENU_NAME_CELL), false);
    if (entry == nullptr || !entry->CanBePicked()) {
        return;
    }
    ClearSelection();
    if (entry->Tag == TCustomStartMenu::MENU_FILE_TAG) {
        FMenu->MenuOnClick(entry);
    } else if (entry->Tag == TCustomStartMenu::TAKEN_OVER_TAG) {
        entry->Click();
    }
}

void TCustomQXShortCutView::ItemKeyUp(int key)
{
    if (key == VK_RETURN) {
        ItemDblClick();
    } else if (key == VK_DELETE && Selected() != nullptr) {
        DelShortCut(Selected()->Cell(MENU_NAME_CELL));
        Items().Delete(Selected()->Index());
    } else if (key == VK_F5) {
        HideShortCuts();
        ShowShortCuts();
    }
}

void TCustomQXShortCutView::DrawBackPicture(const QRect& area)
{
    Canvas().Painter->setRenderHint(QPainter::SmoothPixmapTransform);
    Canvas().Painter->drawImage(area, FPicture.Image());
}

void TCustomQXShortCutView::ItemCustomDrawItem(const TListItem& item, TCustomDrawState state)
{
    const TListCanvas canvas = Canvas();
    QPainter& painter = *canvas.Painter;
    const QRect cell = item.DisplayRect();
    painter.save();
    painter.setClipRect(cell, Qt::IntersectClip);
    if (LargeImages() != nullptr) {
        const QSize spare = QSize(cell.width(), ICON_AREA_HEIGHT) - LargeImages()->Size();
        painter.drawImage(cell.topLeft() + QPoint(spare.width() / 2, spare.height() / 2),
                          LargeImages()->Image(item.ImageIndex()));
    }

    const QString caption = ToQString(item.Caption());
    QTextOption layout(Qt::AlignHCenter);
    layout.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const QRect room = cell.adjusted(LABEL_MARGIN, ICON_AREA_HEIGHT + LABEL_MARGIN, -LABEL_MARGIN, 0);
    if ((state & cdsSelected) != 0) {
        const QRect label = painter.boundingRect(room, caption, layout).toAlignedRect();
        DrawSelection(painter, label.adjusted(-LABEL_MARGIN, -LABEL_MARGIN, LABEL_MARGIN, 0));
    }
    painter.setPen(ToQColor(canvas.FontColor));
    painter.drawText(room, caption, layout);
    painter.restore();
}

} // namespace qx
