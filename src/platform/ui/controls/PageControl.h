// Pages behind a row of tabs, of which one is shown. A sheet becomes a page by getting the page control as its parent.
#pragma once

#include "platform/ui/model/WinControl.h"

class QTabWidget;

namespace qx {

class TPageControl;

class TTabSheet : public TWinControl {
    Q_OBJECT
    QX_PUBLISH(bool, Enabled)
    QX_PUBLISH(qx::TFont, Font)
    QX_PUBLISH(bool, ParentFont)
    QX_PUBLISH(std::string, Caption)

public:
    explicit TTabSheet(TComponent* owner);
    ~TTabSheet() override;

    TPageControl* PageControl() const;
    void SetParent(TWinControl* parent) override;

protected:
    void TextChanged() override;
};

class TPageControl : public TWinControl {
    Q_OBJECT
    QX_PUBLISH_CONTROL

public:
    explicit TPageControl(TComponent* owner);

    // Null, or -1, while there are no pages.
    TTabSheet* ActivePage() const;
    int ActivePageIndex() const;

    // The user has turned to another page.
    TNotifyEvent OnChange;

protected:
    QRect AlignArea() const override;

private:
    friend class TTabSheet;

    void InsertPage(TTabSheet& page);
    void RemovePage(const TTabSheet& page);
    void UpdatePages();

    QTabWidget* FTabs;
    std::vector<TTabSheet*> FPages;
};

} // namespace qx
