#pragma once

namespace zazodi {

struct TPoint {
    int X = 0;
    int Y = 0;

    friend constexpr TPoint operator+(TPoint a, TPoint b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr TPoint operator-(TPoint a, TPoint b) { return {a.X - b.X, a.Y - b.Y}; }
    friend constexpr TPoint operator-(TPoint a) { return {-a.X, -a.Y}; }
    friend constexpr bool operator==(TPoint, TPoint) = default;
};

struct TSize {
    int Width = 0;
    int Height = 0;

    friend constexpr bool operator==(TSize, TSize) = default;
};

// Right and Bottom are exclusive.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    constexpr TSize Size() const { return {Width(), Height()}; }
    constexpr TPoint TopLeft() const { return {Left, Top}; }
    constexpr TPoint BottomRight() const { return {Right, Bottom}; }
    constexpr bool Empty() const { return Left >= Right || Top >= Bottom; }

    constexpr bool Contains(TPoint p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }
    constexpr TRect Moved(int dx, int dy) const { return {Left + dx, Top + dy, Right + dx, Bottom + dy}; }
    constexpr TRect Moved(TPoint by) const { return Moved(by.X, by.Y); }
    constexpr TRect Grown(int dx, int dy) const { return {Left - dx, Top - dy, Right + dx, Bottom + dy}; }

    friend constexpr bool operator==(const TRect&, const TRect&) = default;
};

constexpr TRect Bounds(int left, int top, int width, int height) {
    return {left, top, left + width, top + height};
}

struct TPointF {
    double X = 0;
    double Y = 0;

    friend constexpr bool operator==(TPointF, TPointF) = default;
};

struct TRectF {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;

    constexpr double Width() const { return Right - Left; }
    constexpr double Height() const { return Bottom - Top; }

    friend constexpr bool operator==(const TRectF&, const TRectF&) = default;
};

constexpr TRectF ToRectF(const TRect& r) {
    return {static_cast<double>(r.Left), static_cast<double>(r.Top), static_cast<double>(r.Right),
            static_cast<double>(r.Bottom)};
}

}  // namespace zazodi
