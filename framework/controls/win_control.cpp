// TWinControl: its children, and how it paints them.
#include "framework/controls/win_control.h"

#include <ranges>

#include "base/handles.h"
#include "base/scope_exit.h"
#include "framework/controls/control_canvas.h"
#include "framework/controls/list_order.h"

namespace zazodi {

TWinControl::TWinControl() : brush_(std::make_unique<TBrush>()) {
    brush_->SetColor(Color());
}

TWinControl::~TWinControl() = default;

void TWinControl::BeforeDestruction() {
    TControl::BeforeDestruction();
    DestroyHandle();
}

void TWinControl::TearDown() {
    for (const auto children = WeakCopy(Controls()); TControl * child : children | std::views::reverse) {
        if (child && child->parent_ == this) {
            RemoveControl(child);
            child->Free();
        }
    }
    TControl::TearDown();
}

void TWinControl::Loaded() {
    TControl::Loaded();
    AnchorChildrenHere();
    Realign();
    UpdateControlState();
}

std::vector<TControl*> TWinControl::Controls() const {
    std::vector<TControl*> all = graphic_controls_;
    all.insert(all.end(), win_controls_.begin(), win_controls_.end());
    return all;
}

bool TWinControl::ContainsControl(const TControl* control) const {
    while (control && control != this)
        control = control->parent_;
    return control != nullptr;
}

TWinControl* TWinControl::RootControl() {
    return parent_ ? parent_->RootControl() : this;
}

void TWinControl::InsertControl(TControl* control) {
    const TKeepAlive keep(this);
    TWinControl* const windowed = control->AsWinControl();
    if (windowed) {
        windowed->DestroyHandle();
        if (windowed->Destroying())
            return;
        windowed->parent_window_ = nullptr;
        windowed->entered_ = nullptr;
        win_controls_.push_back(windowed);
        tab_list_.push_back(windowed);
    } else {
        graphic_controls_.push_back(control);
    }
    control->parent_ = this;
    control->UpdateAnchorRules();
    control->InheritFromParent();
    Perform(CM_CONTROLCHANGE, reinterpret_cast<WPARAM>(control), true);
    AlignControl(control);
    if (windowed)
        windowed->UpdateControlState();
    else
        control->Invalidate();
}

void TWinControl::RemoveControl(TControl* control) {
    const TKeepAlive keep(this);
    if (TWinControl* const windowed = control->AsWinControl()) {
        windowed->GiveUpFocus();
        windowed->DestroyHandle();
        if (TWinControl* const root = RootControl(); windowed->ContainsControl(root->entered_))
            root->entered_ = this;
        std::erase(win_controls_, windowed);
        std::erase(tab_list_, windowed);
    } else {
        if (control->MouseCapture())
            ReleaseCapture();
        if (control->visible_ && !Destroying())
            control->InvalidateControl();
        std::erase(graphic_controls_, control);
    }
    if (!Destroying())
        Perform(CM_CONTROLCHANGE, reinterpret_cast<WPARAM>(control), false);
    control->parent_ = nullptr;
    Realign();
}

void TWinControl::Broadcast(TMessage& message) {
    for (TControl* child : WeakCopy(Controls())) {
        if (child && message.Result == 0)
            child->Perform(message);
    }
}

void TWinControl::NotifyControls(UINT msg, WPARAM wparam, LPARAM lparam) {
    for (TControl* child : WeakCopy(Controls())) {
        if (child)
            child->Perform(msg, wparam, lparam);
    }
}

void TWinControl::SetZOrderPosition(int position) {
    if (parent_)
        MoveInList(parent_->win_controls_, this, position);
    if (handle_ && parent_)
        RestackWindow();
    else if (handle_)
        SetWindowPos(handle_, position > 0 ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void TWinControl::RestackWindow() {
    HWND above = HWND_TOP;
    for (const TWinControl* sibling : parent_->win_controls_ | std::views::reverse) {
        if (sibling == this)
            break;
        if (sibling->handle_)
            above = sibling->handle_;
    }
    SetWindowPos(handle_, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TWinControl::CMVisibleChanged(TMessage&) {
    if (!visible_)
        GiveUpFocus();
    UpdateControlState();
}

void TWinControl::CMEnabledChanged(TMessage&) {
    if (!enabled_)
        GiveUpFocus();
    if (handle_)
        EnableWindow(handle_, enabled_);
}

void TWinControl::CMColorChanged(TMessage& message) {
    brush_->SetColor(Color());
    TControl::CMColorChanged(message);
    NotifyControls(CM_PARENTCOLORCHANGED);
}

void TWinControl::CMFontChanged(TMessage& message) {
    TControl::CMFontChanged(message);
    NotifyControls(CM_PARENTFONTCHANGED);
}

void TWinControl::CMTextChanged(TMessage&) {
    if (handle_)
        SetWindowTextW(handle_, text_.c_str());
}

void TWinControl::Invalidate() {
    if (handle_)
        InvalidateRect(handle_, nullptr, !ControlStyle.Has(csOpaque));
}

void TWinControl::Update() {
    if (handle_)
        UpdateWindow(handle_);
}

void TWinControl::WMEraseBkgnd(TMessage& message) {
    const RECT client = ToRECT(GetClientRect());
    FillRect(reinterpret_cast<HDC>(message.WParam), &client, brush_->Handle());
    message.Result = TRUE;
}

void TWinControl::WMPaint(TMessage& message) {
    const HWND window = handle_;
    PAINTSTRUCT paint;
    const bool own_dc = !message.WParam;
    const HDC dc = own_dc ? BeginPaint(window, &paint) : reinterpret_cast<HDC>(message.WParam);
    if (!dc)
        return;
    const ScopeExit end_paint([&] {
        if (own_dc)
            EndPaint(window, &paint);
    });
    {
        const ScopedSaveDC saved(dc);
        for (const TControl* child : graphic_controls_) {
            const TRect covered = child->GetRect_Opacity().Moved(child->Left(), child->Top());
            if (child->visible_ && !covered.Empty())
                ExcludeClipRect(dc, covered.Left, covered.Top, covered.Right, covered.Bottom);
        }
        PaintWindow(dc);
    }
    PaintControls(dc);
}

void TWinControl::PaintControls(HDC dc) {
    for (TControl* child : WeakCopy(graphic_controls_)) {
        if (!child || !child->visible_)
            continue;
        const ScopedSaveDC saved(dc);
        OffsetWindowOrgEx(dc, -child->Left(), -child->Top(), nullptr);
        if (IntersectClipRect(dc, 0, 0, child->Width(), child->Height()) != NULLREGION)
            child->Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc));
    }
}

void TCustomControl::SetUp() {
    TWinControl::SetUp();
    SetCanvas(std::make_unique<TControlCanvas>(this));
}

void TCustomControl::PaintWindow(HDC dc) {
    const ScopedCanvasHandle handle(*Canvas(), dc);
    Paint();
}

}  // namespace zazodi
