// Colours as settings files hold them: 0x00BBGGRR, or a negative number whose low byte names a system colour.
#pragma once

#include <QColor>

#include <cstdint>

namespace qx {

using TColor = std::int32_t;

// Sets the top bit, which makes the number negative and so keeps it apart from literal colours:
// index 5 becomes 0x80000005.
constexpr TColor SystemColor(int index)
{
    return static_cast<TColor>(0x80000000U | index);
}

// Red goes into the lowest byte, so RGB(0, 128, 128) is 0x808000. Each part must lie within 0 to
// 255: nothing is masked, and a larger one would spill into its neighbour's byte.
constexpr TColor RGB(int red, int green, int blue)
{
    return red | green << 8 | blue << 16;
}

constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clWhite = RGB(255, 255, 255);
constexpr TColor clRed = RGB(255, 0, 0);
constexpr TColor clGreen = RGB(0, 128, 0);
constexpr TColor clBlue = RGB(0, 0, 255);
constexpr TColor clTeal = RGB(0, 128, 128);
constexpr TColor clGray = RGB(128, 128, 128);
constexpr TColor clSilver = RGB(192, 192, 192);

constexpr TColor clWindow = SystemColor(5);
constexpr TColor clWindowText = SystemColor(8);
constexpr TColor clHighlight = SystemColor(13);
constexpr TColor clHighlightText = SystemColor(14);
constexpr TColor clBtnFace = SystemColor(15);
constexpr TColor clBtnShadow = SystemColor(16);
constexpr TColor clInfoBk = SystemColor(24);

QColor ToQColor(TColor color);

} // namespace qx
