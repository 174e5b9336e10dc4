#pragma once

#include <QtMath>

// Geometry is kept in twips; 15 twips are one logical pixel (Qt scales for high DPI).
namespace Twips {
constexpr int PerPixel = 15;
inline int toPx(int twips)
{
    return qRound(twips / double(PerPixel));
}
inline int fromPx(int px)
{
    return px * PerPixel;
}
}  // namespace Twips
