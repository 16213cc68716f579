// The filters of typed and pasted text that the edit and the memo share.
#pragma once

#include "components/edit/CharacterChecks.h"
#include "components/edit/TTextFormat.h"
#include "components/edit/typed/DataEntry.h"
#include "platform/ui/controls/Edit.h"

#define QX_PUBLISH_TYPED_INPUT                                                                                         \
    QX_PUBLISH_DATA_ENTRY QX_PUBLISH(qx::TTextType, TextType) Q_PROPERTY(qx::TTextFormat* TextFormat READ TextFormat)

namespace qx {

class TypedInput : public DataEntry {
public:
    // Every setting presets TextFormat and the alignment anew.
    TTextType TextType() const { return FTextType; }
    void SetTextType(TTextType type);
    TTextFormat* TextFormat() { return &FFormat; }

    // The tests of one character by its first byte, which is 128 to 255 when typed and negative when pasted, as
    // CharacterChecks.h chooses them. Control characters pass them all. Unlike a cell's, an e-mail refuses a typed
    // Chinese byte, an account number takes letters and digits whatever the format says, and a number is not refused
    // for a text that is already too long.
    bool CheckString(int code) const;
    bool CheckEMail(int code) const;
    bool CheckAccountNo(int code) const;
    bool CheckNumber(int code) const;
    bool CheckInteger(int code) const { return code != '.' && CheckNumber(code); }
    static bool CheckDateTime(int code);
    static bool CheckPhone(int code) { return CheckDateTime(code); }
    static bool CheckPassword(int code) { return CheckDateTime(code); }
    static bool CheckBankName(int /*code*/) { return true; }

    // The test of a whole pasted text.
    bool CheckAllType(std::string_view text, TTextType type) const;

    // How many characters follow the first point; -1 without one.
    static int FindDecimalDigits(std::string_view text);

protected:
    explicit TypedInput(TCustomEdit& edit) : FEdit(edit), FFormat(edit) {}

    bool AcceptsTyped(std::string_view character) const;

    // The text whose digits CheckNumber counts.
    virtual QXString NumberText() const { return FEdit.Text(); }

private:
    bool Passes(int code, CharacterCheck check) const;

    TCustomEdit& FEdit;
    TTextFormat FFormat;
    TTextType FTextType = ttAny;
};

} // namespace qx
