// One face for Qt's text widgets. Positions count characters, and a line break is one line feed.
#pragma once

#include <QPoint>
#include <QString>

#include <memory>

class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QTextEdit;

namespace qx {

class TextField {
public:
    static std::unique_ptr<TextField> Over(QLineEdit* widget);
    static std::unique_ptr<TextField> Over(QPlainTextEdit* widget);
    static std::unique_ptr<TextField> Over(QTextEdit* widget);
    virtual ~TextField() = default;

    virtual QString Text() const = 0;
    virtual void SetText(const QString& text) = 0;
    virtual int SelectionStart() const = 0;
    virtual int SelectionLength() const = 0;
    virtual void Select(int start, int length) = 0;

    // Replaces the selection as the user would. A single line takes the text up to its first line break.
    virtual void Insert(const QString& text) = 0;

    virtual bool ReadOnly() const = 0;
    virtual void SetReadOnly(bool readOnly) = 0;
    virtual void SetAlignment(Qt::Alignment alignment) = 0;
    virtual void SetFramed(bool framed) = 0;
    virtual QMenu* CreateContextMenu() = 0;

    // Puts the caret where a point of the widget is.
    virtual void MoveCaretTo(QPoint position) = 0;
};

} // namespace qx
