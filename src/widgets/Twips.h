#pragma once

#include <QtMath>

// Geometry is kept in twips; 15 twips are one logical pixel (Qt scales for high DPI).
namespace Twips {
constexpr int kPerPixel = 15;
inline int toPx(int twips)
{
    return qRound(twips / double(kPerPixel));
}
inline int fromPx(int px)
{
    return px * kPerPixel;
}
}  // namespace Twips
