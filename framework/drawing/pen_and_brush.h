#pragma once

#include "base/handles.h"
#include "framework/drawing/colors.h"

namespace zazodi {

// A GDI object of one solid colour. The handle is made on first use and follows the user's theme.
template <typename Owner, auto Create, TColor Initial>
class TSolidTool {
public:
    TColor Color() const { return color_; }
    void SetColor(TColor color) { color_ = color; }

    typename Owner::pointer Handle() const {
        const COLORREF wanted = ToCOLORREF(color_);
        if (!handle_ || wanted != made_with_) {
            handle_.reset(Create(wanted));
            made_with_ = wanted;
        }
        return handle_.get();
    }

private:
    TColor color_ = Initial;
    mutable Owner handle_;
    mutable COLORREF made_with_ = 0;
};

inline HPEN CreateThinPen(COLORREF color) {
    return CreatePen(PS_SOLID, 1, color);
}

inline HBRUSH CreatePlainBrush(COLORREF color) {
    return CreateSolidBrush(color);
}

class TPen : public TSolidTool<UniquePen, CreateThinPen, clBlack> {};
class TBrush : public TSolidTool<UniqueBrush, CreatePlainBrush, clWhite> {};

}  // namespace zazodi
