// Which test each text type puts a character to, in the typed edits and memo and in a grid's cells, side by side. The
// columns differ on purpose: a cell takes any key for digits, SWIFT texts and bank names, an edit tests the last two
// as whole texts when they are pasted, and a point typed into an edit's integer passes (dropping it would make
// 20000000.00 a hundred times as much). Telephone numbers and passwords take the date's test, digits only, in both. The
// tests of one name differ too, each class saying how in its own header.
#pragma once

#include "common/TextType.h"

#include <cstddef>
#include <iterator>

namespace qx {

enum class CharacterCheck { Any, String, EMail, AccountNo, DateTime, Number, Integer, BankName, Swift };

struct CharacterChecks {
    TTextType Type;
    CharacterCheck Typed;  // a key typed into an edit
    CharacterCheck Pasted; // a text pasted into an edit; BankName and Swift test it whole
    CharacterCheck InCell; // a key typed into a cell, and each character of its text; Number and Integer test it whole
};

namespace character_checks {

using enum CharacterCheck;

// clang-format off
inline constexpr CharacterChecks TABLE[] = {
    // type           typed       pasted      in a cell
    {ttAny,           Any,        Any,        Any},
    {ttString,        String,     String,     String},
    {ttDigit,         String,     String,     Any},
    {ttInteger,       Number,     Integer,    Integer},
    {ttNumber,        Number,     Number,     Number},
    {ttCurrency,      Number,     Number,     Number},
    {ttAccountNo,     AccountNo,  AccountNo,  AccountNo},
    {ttInterestRate,  Number,     Number,     Number},
    {ttDateTime,      DateTime,   DateTime,   DateTime},
    {ttDate,          DateTime,   DateTime,   DateTime},
    {ttTime,          DateTime,   DateTime,   DateTime},
    {ttPassword,      DateTime,   DateTime,   DateTime},
    {ttTelephone,     DateTime,   DateTime,   DateTime},
    {ttMobilePhone,   DateTime,   DateTime,   DateTime},
    {ttEmail,         EMail,      EMail,      EMail},
    {ttBankName,      Any,        BankName,   Any},
    {ttSwift,         String,     Swift,      Any},
    {ttCltnbr,        String,     String,     String},
};
// clang-format on

constexpr bool ListsEveryTypeInOrder()
{
    for (std::size_t index = 0; index < std::size(TABLE); ++index) {
        if (TABLE[index].Type != static_cast<TTextType>(index)) {
            return false;
        }
    }
    return std::size(TABLE) == ttCltnbr + 1;
}
static_assert(ListsEveryTypeInOrder());

} // namespace character_checks

// A value outside the enumeration takes every character.
constexpr CharacterChecks ChecksOf(TTextType type)
{
    if (type >= 0 && type < std::ssize(character_checks::TABLE)) {
        return character_checks::TABLE[type];
    }
    return {type, CharacterCheck::Any, CharacterCheck::Any, CharacterCheck::Any};
}

// The test that a check names, among the tests of the same names of an edit or of a cell. Number and Integer, which
// need more than the character, are each class's own; like Any and the whole-text tests, they pass here.
template <typename Tests>
bool PassesCharacterTest(const Tests& tests, int code, CharacterCheck check)
{
    switch (check) {
    case CharacterCheck::String:
        return tests.CheckString(code);
    case CharacterCheck::EMail:
        return tests.CheckEMail(code);
    case CharacterCheck::AccountNo:
        return tests.CheckAccountNo(code);
    case CharacterCheck::DateTime:
        return tests.CheckDateTime(code);
    default:
        return true;
    }
}

} // namespace qx
