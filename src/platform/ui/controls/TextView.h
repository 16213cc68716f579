// A long text, shown read-only: a busy day's stored package has a million lines. The text is held once, as ANSI
// bytes, and only the lines in view are converted and drawn, so showing it costs little more than the text itself.
//
// Lines do not wrap; a horizontal bar comes when a line in view is wider than the control. The user scrolls with the
// wheel, the bars, the arrows and PageUp and PageDown, and goes to either end with Ctrl+Home and Ctrl+End. Whole lines
// are selected by dragging the mouse, with Shift and the keys that move, or with Ctrl+A, and Ctrl+C copies them. The
// keys move a caret line, which the view follows and which is framed while the control has the focus.
#pragma once

#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/TextLines.h"

#include <QTimer>

class QAbstractScrollArea;
class QPainter;

namespace qx {

class TCustomTextView : public TWinControl {
    Q_OBJECT

public:
    explicit TCustomTextView(TComponent* owner);

    // What is added there is shown. Each line reads with CR LF after it.
    TextLines& Lines() { return FLines; }
    const TextLines& Lines() const { return FLines; }
    TText ControlText() const override;

    // The vertical bar is always there with ssVertical or ssBoth, and otherwise only when the text is taller than
    // the control; the horizontal one only when a line is wider.
    void SetScrollBars(TScrollStyle style);

    // Whether Tab stays here instead of moving the focus on. Tab characters are drawn at the same stops either way.
    bool WantTabs = false;

    int TopLine() const;
    void SetTopLine(int line);
    // The lines that fit wholly in view.
    int VisibleLineCount() const;
    int CaretLine() const { return FCaret; }

    // The first and the last selected line, or -1 for both without a selection.
    int SelFirst() const { return FAnchor < 0 ? -1 : std::min(FAnchor, FCaret); }
    int SelLast() const { return FAnchor < 0 ? -1 : std::max(FAnchor, FCaret); }
    void SelectAll();
    // The selected lines in Unicode, a line feed between each two.
    QString SelText() const;
    void CopyToClipboard() const;

protected:
    void SetControlText(const TText& text) override;
    void TextChanged() override;
    void FontChanged() override;
    void Resized() override;
    void DoEnter() override;
    void DoExit() override;
    void KeyDown(int& key, TShiftState shift) override;
    bool WantsKey(int key) const override { return key == VK_TAB && WantTabs; }
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    friend class LinePage;

    void Paint(QPainter& canvas);
    // Returns the line's width.
    int DrawLine(QPainter& canvas, int line, int top);
    int WidthOf(int line) const;
    std::string Joined(int first, int last, std::string_view lineBreak, bool closed) const;
    void MeasureFont();
    void FitScrollBars();
    void Invalidate();

    // Moves the caret; with extend the selection then reaches from where it began to the caret, and without it there
    // is none. The view follows.
    void MoveCaret(int line, bool extend);
    void ScrollBy(int lines);
    void ScrollAcross(int pixels);
    void MakeVisible(int line);
    // The line at a height in the view, which may be above or below it.
    int LineAt(int y) const;
    void DragOn();

    QAbstractScrollArea* const FPage;
    TextLines FLines;
    QTimer FDragTimer;

    int FLineHeight = 1;
    int FAscent = 0;
    int FTextWidth = 0; // of the widest line measured so far
    int FCaret = 0;
    int FAnchor = -1;
    int FDragDirection = 0;
    bool FDragging = false;
};

} // namespace qx
