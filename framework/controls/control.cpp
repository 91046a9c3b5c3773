// TControl: its place in the tree, its properties and its painting.
#include "framework/controls/control.h"

#include "base/numeric.h"
#include "base/scope_exit.h"
#include "framework/controls/control_canvas.h"
#include "framework/controls/list_order.h"
#include "framework/controls/win_control.h"
#include "framework/menus/popup_menu.h"
#include "framework/system/errors.h"

namespace zazodi {

TControl::TControl() : color_(clWindow), font_(std::make_unique<TFont>()) {
    font_->OnChange = [this] { FontChanged(); };
}

TControl::~TControl() = default;

void TControl::BeforeDestruction() {
    SetMouseCapture(false);
    SetParent(nullptr);
    TComponent::BeforeDestruction();
}

void TControl::Loaded() {
    TComponent::Loaded();
    InheritFromParent();
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == parent_)
        return;
    TWinControl* const windowed = AsWinControl();
    if (windowed && windowed->ContainsControl(parent))
        throw EInvalidOperation(L"A control cannot have itself as its parent");
    const TKeepAlive keep(this);
    if (parent_)
        parent_->RemoveControl(this);
    if (Destroying())
        return;
    if (parent)
        parent->InsertControl(this);
    else if (windowed)
        windowed->UpdateControlState();
}

void TControl::SetZOrder(bool topmost) {
    SetZOrderPosition(topmost ? MaxInt : 0);
}

void TControl::SetZOrderPosition(int position) {
    if (parent_ && MoveInList(parent_->graphic_controls_, this, position))
        Invalidate();
}

void TControl::InheritFromParent() {
    for (const UINT msg :
         {CM_PARENTCOLORCHANGED, CM_PARENTFONTCHANGED, CM_PARENTSHOWHINTCHANGED, CM_PARENTTABLETOPTIONSCHANGED})
        Perform(msg);
}

void TControl::NotifyChildren(UINT msg) {
    if (TWinControl* windowed = AsWinControl())
        windowed->NotifyControls(msg);
}

void TControl::SetVisible(bool value) {
    if (std::exchange(visible_, value) == value)
        return;
    const TKeepAlive keep(this);
    Perform(CM_VISIBLECHANGED, value);
    RequestAlign();
}

void TControl::Show() {
    SetVisible(true);
}

void TControl::SetEnabled(bool value) {
    if (std::exchange(enabled_, value) != value)
        Perform(CM_ENABLEDCHANGED);
}

void TControl::SetText(std::wstring value) {
    if (value == text_)
        return;
    text_ = std::move(value);
    Perform(CM_TEXTCHANGED);
}

void TControl::SetCursor(TCursor value) {
    if (std::exchange(cursor_, value) != value)
        Perform(CM_CURSORCHANGED);
}

void TControl::SetColor(TColor value) {
    parent_color_ = false;
    StoreColor(value);
}

void TControl::StoreColor(TColor value) {
    if (std::exchange(color_, value) != value)
        Perform(CM_COLORCHANGED);
}

void TControl::SetParentColor(bool value) {
    if (std::exchange(parent_color_, value) != value && parent_)
        Perform(CM_PARENTCOLORCHANGED);
}

void TControl::CMParentColorChanged(TMessage& message) {
    if (parent_color_ && message.WParam)
        StoreColor(TColor(static_cast<std::uint32_t>(message.LParam)));
    else if (parent_color_ && parent_)
        StoreColor(parent_->color_);
}

void TControl::FontChanged() {
    if (!keeping_parent_font_)
        parent_font_ = false;
    Perform(CM_FONTCHANGED);
}

void TControl::SetParentFont(bool value) {
    if (std::exchange(parent_font_, value) != value && parent_)
        Perform(CM_PARENTFONTCHANGED);
}

void TControl::CMParentFontChanged(TMessage&) {
    if (!parent_font_ || !parent_)
        return;
    const ScopedValue keeping(keeping_parent_font_, true);
    font_->Assign(parent_->Font());
}

void TControl::SetShowHint(bool value) {
    parent_show_hint_ = false;
    StoreShowHint(value);
}

void TControl::StoreShowHint(bool value) {
    if (std::exchange(show_hint_, value) != value)
        NotifyChildren(CM_PARENTSHOWHINTCHANGED);
}

void TControl::SetParentShowHint(bool value) {
    if (std::exchange(parent_show_hint_, value) != value && parent_)
        Perform(CM_PARENTSHOWHINTCHANGED);
}

void TControl::CMParentShowHintChanged(TMessage&) {
    if (parent_show_hint_ && parent_)
        StoreShowHint(parent_->show_hint_);
}

TPopupMenu* TControl::PopupMenu() const {
    return static_cast<TPopupMenu*>(popup_menu_.get());
}

void TControl::SetPopupMenu(TPopupMenu* menu) {
    popup_menu_ = menu;
}

void TControl::SetCanvas(std::unique_ptr<TCanvas> canvas) {
    FCanvas = std::move(canvas);
}

TRect TControl::GetRect_Opacity() const {
    const bool covers = ControlStyle.Has(csOpaque) && PaintAlpha >= 256;
    return covers ? Bounds(0, 0, Width(), Height()) : TRect{};
}

TRect TControl::GetRect_Outside() const {
    return Bounds(0, 0, Width(), Height());
}

HRGN TControl::GetRgn_BaseClip() const {
    const RECT outside = ToRECT(GetRect_Outside());
    return CreateRectRgnIndirect(&outside);
}

void TControl::Invalidate() {
    if (visible_)
        InvalidateControl();
}

void TControl::InvalidateControl() {
    if (!parent_ || !parent_->HandleAllocated())
        return;
    const RECT area = ToRECT(bounds_);
    InvalidateRect(parent_->WindowHandle(), &area, !parent_->ControlStyle.Has(csOpaque));
}

void TControl::Update() {
    if (parent_)
        parent_->Update();
}

void TControl::Repaint() {
    Invalidate();
    Update();
}

void TControl::CMVisibleChanged(TMessage&) {
    InvalidateControl();
}

void TControl::CMEnabledChanged(TMessage&) {
    Invalidate();
}

void TControl::CMColorChanged(TMessage&) {
    Invalidate();
}

void TControl::CMFontChanged(TMessage&) {
    Invalidate();
}

void TGraphicControl::SetUp() {
    TControl::SetUp();
    SetCanvas(std::make_unique<TControlCanvas>(this));
}

void TGraphicControl::WMPaint(TMessage& message) {
    if (!message.WParam)
        return;
    const ScopedCanvasHandle handle(*Canvas(), reinterpret_cast<HDC>(message.WParam));
    Paint();
}

}  // namespace zazodi
