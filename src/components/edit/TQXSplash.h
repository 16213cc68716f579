// Shows a picture in a borderless window of its own while an application loads. The window opens, empty and centred on
// the screen, as soon as the control is made.
#pragma once

#include "platform/ui/controls/Decorations.h"
#include "platform/ui/model/Form.h"

namespace qx {

class TQXSplash : public TWinControl {
    Q_OBJECT
    QX_PUBLISH(bool, ShowStatusBar)
    QX_PUBLISH(int, ShowTime)
    Q_PROPERTY(qx::TGraphic Picture READ GetPicture WRITE SetPicture)
    QX_PUBLISH(qx::TFont, Font)
    QX_PUBLISH(bool, ParentFont)
    QX_PUBLISH(std::string, ImeName)

public:
    static constexpr int DRAW_ONCE = -1;

    explicit TQXSplash(TComponent* owner);

    // The window takes the picture's size and keeps its top left corner. An empty picture leaves the size.
    const TPicture& GetPicture() const { return FPicture; }
    void SetPicture(const TPicture& picture);

    // Does nothing for a file that does not exist; throws Exception for one that is no bitmap, icon or JPEG image.
    void LoadPicture(std::string_view fileName);

    // For how many milliseconds Show holds its caller. Any other negative time than DRAW_ONCE draws nothing.
    int ShowTime() const { return FShowTime; }
    void SetShowTime(int milliseconds) { FShowTime = milliseconds; }

    // Stored only: nothing writes a status text.
    bool ShowStatusBar() const { return FShowStatusBar; }
    void SetShowStatusBar(bool show) { FShowStatusBar = show; }

    // Draws the picture, if there is one. The window stays until Hide.
    void Show();
    void Hide() { FWindow->Hide(); }

private:
    void SetupInternalLabel();
    void WaitForWindow();

    bool FShowStatusBar = false;
    int FShowTime = DRAW_ONCE;
    TPicture FPicture;
    TForm* FWindow = nullptr;
    TImage* FImage = nullptr;
};

} // namespace qx
