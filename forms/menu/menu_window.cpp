#include "forms/menu/menu_window.h"

#include <algorithm>

#include "controls/metrics/ui_settings.h"
#include "controls/paint/invalidation.h"
#include "controls/paint/paint_root.h"
#include "controls/paint/paint_surface.h"
#include "controls/scroller/num_bar.h"
#include "forms/menu/drag_anchor.h"
#include "forms/menu/menu_painter.h"
#include "framework/forms/application.h"
#include "framework/system/text.h"
#include "runtime/os_functions.h"
#include "runtime/windows/windows_tools.h"

namespace zazodi {
namespace {

constexpr int kCascadeLevel = 3;

// The wheel leaves the cursor's x alone when it is at least this far inside the item.
constexpr int kCursorInset = 4;

}  // namespace

TQuickPopupMenuWindow::TQuickPopupMenuWindow() = default;
TQuickPopupMenuWindow::~TQuickPopupMenuWindow() = default;

void TQuickPopupMenuWindow::SetUp() {
    TBaseGlassForm::SetUp();
    SetGlassFrame({.Enabled = GlassFrame().Enabled, .SheetOfGlass = true});
    SetPaintRoot(this, true);
    ControlStyle.Exclude(csCaptureMouse);
    Options.Exclude(wpMovable);
    NoActivate = true;
    open_slide_ = FancyAnimations >= kCascadeLevel ? 1 : 0;
}

void TQuickPopupMenuWindow::AfterConstruction() {
    TBaseGlassForm::AfterConstruction();
    AdoptPopupMetrics(this);
}

void TQuickPopupMenuWindow::CreateParams(TCreateParams& params) {
    TBaseGlassForm::CreateParams(params);
    if (!Application->MainForm) {
        params.Style = WS_POPUP;
        params.ExStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE;
    }
}

void TQuickPopupMenuWindow::Attach(TQuickPopupMenu& menu, IMenuWindowStack& stack, TMenuItem& parent_item, int level) {
    menu_ = &menu;
    stack_ = &stack;
    ParentItem = &parent_item;
    Level = level;
    parent_item.FreeNotification(this);
    HandleNeeded();
}

void TQuickPopupMenuWindow::Retire() {
    stack_ = nullptr;
    if (const HWND holder = GetCapture(); holder && (holder == WindowHandle() || IsChild(WindowHandle(), holder)))
        ReleaseCapture();
    if (FadingOut() || Destroying())
        return;
    RemoveAnimTimerCallback<&TQuickPopupMenuWindow::AnimTick>(this);
    Close();
    if (!menu_ || menu_->DragWindow != this)
        Release();
}

// Without its item or its window a level has nothing to show, and would leave the loop running unseen.
void TQuickPopupMenuWindow::Notification(TComponent* component, TOperation operation) {
    TBaseGlassForm::Notification(component, operation);
    if (stack_ && operation == opRemove && component == ParentItem && component->Destroying())
        stack_->CloseWindow(this);
}

void TQuickPopupMenuWindow::DestroyWnd() {
    if (stack_)
        stack_->CloseWindow(this);
    TBaseGlassForm::DestroyWnd();
}

void TQuickPopupMenuWindow::CMRelease(TMessage& message) {
    RemovePendingMouseMove(WindowHandle());
    TBaseGlassForm::CMRelease(message);
}

TRect TQuickPopupMenuWindow::ItemsRect() const {
    TRect rect = ClientRect().Grown(-Props.BorderWidth, -Props.BorderWidth);
    rect.Bottom -= ScrollBar->Visible() ? ScrollBar->Height() : 0;
    return rect;
}

TMenuItem* TQuickPopupMenuWindow::ItemAt(int x, int y) const {
    const int border = Props.BorderWidth;
    if (x < border || x >= ClientWidth() - border || y < border)
        return nullptr;
    return layout_.ItemAt({x + scroll_x_, y}, Props);
}

TRect TQuickPopupMenuWindow::ItemRect(const TMenuItem* item) const {
    const int index = layout_.IndexOf(item);
    return index < 0 ? TRect{} : layout_.Items[index].Rect.Moved(-scroll_x_, 0);
}

void TQuickPopupMenuWindow::InvalidateItem(const TMenuItem* item) {
    InvalidateControlRect(this, ItemRect(item));
}

void TQuickPopupMenuWindow::RefreshSelectable(const TMenuItem& item) {
    if (TMenuInfo* const info = layout_.Find(&item); info && !item.Caption.empty())
        info->Selectable = item.Enabled && !item.IsLine();
}

void TQuickPopupMenuWindow::Hover(TMenuItem* item, THoverFlags flags) {
    if (item == HoveredItem)
        return;
    const TKeepAlive keep(this);
    DisarmItemDrag();
    StartItemAnim(HoveredItem);
    InvalidateItem(HoveredItem);
    HoveredItem = item;
    InvalidateItem(item);

    if (const TMenuInfo* const info = layout_.Find(item); info && flags.Has(hfScrollIntoView))
        ScrollIntoView(*info);
    if (stack_ && flags.Has(hfMakeHot))
        stack_->SetHotWindow(this);
    if (stack_)
        Update();
    // Each of these steps runs handlers, which may close the menu.
    if (stack_ && menu_)
        menu_->Fire(menu_->OnSelectItem, HoveredItem.get());
    if (stack_) {
        StartItemAnim(HoveredItem);
        UpdateItemHint();
    }
}

void TQuickPopupMenuWindow::UpdateItemHint() {
    if (!HoveredItem || Hint == HoveredItem->Hint)
        return;
    Hint = GetLongHint(HoveredItem->Hint);
    if (Visible() && menu_) {
        Application->HintControl = dynamic_cast<TControl*>(menu_->PopupComponent.get());
        Application->SetHint(Hint);
    }
}

void TQuickPopupMenuWindow::MoveCursorToHoveredItem() {
    if (!HoveredItem)
        return;
    const TRect item = ItemRect(HoveredItem).Moved(ClientOrigin());
    TPoint cursor{CursorPos().X, (item.Top + item.Bottom) / 2};
    if (!item.Grown(-kCursorInset, 0).Contains(cursor))
        cursor.X = item.Left + item.Width() * 3 / 4;
    LogicalToPhysical(WindowHandle(), cursor);
    SetPhysicalCursor(cursor);
}

void TQuickPopupMenuWindow::Paint() {
    TDIB* const target = PaintDIB();
    if (!target)
        return;
    if (fade_image_) {
        fade_image_->CopyRectTo(*target, fade_rect_.Left, fade_rect_.Top, fade_image_->GetBoundsRect());
    } else {
        // The last row of items lies under the top line of the scroll bar.
        TRect inner = ItemsRect();
        inner.Bottom += ScrollBar->Visible() ? 1 : 0;
        TMenuPainter(QuickCanvas(), *this, layout_, ClientRect().Size(), open_slide_).PaintWindow(inner, scroll_x_);
    }
    if (TRect painted = fade_image_ ? fade_rect_ : ClientRect(); Alpha() < 255 && target->ClipToClipRect(painted))
        target->MultiplyColors(painted, AlphaF());
}

void TQuickPopupMenuWindow::RenderItemImage(const TMenuItem& item, std::unique_ptr<TDIB>& image, TPoint& top_left) {
    const TRect rect = ItemRect(&item);
    top_left = ClientToScreen(rect.TopLeft());
    // A section, as items that draw themselves may want a device context.
    auto picture = std::make_unique<TDIB>(rect.Width(), rect.Height(), 32, TDIBStorage::Section);
    picture->FillRect(picture->GetBoundsRect(), ToPixel(Props.Color).Opaque());
    if (const TMenuInfo* const info = layout_.Find(&item)) {
        const ScopedCanvasSurface surface(QuickCanvas(), TPaintSurface::Of(*picture));
        TMenuPainter(QuickCanvas(), *this, layout_, ClientRect().Size(), open_slide_)
            .PaintItem(*info, picture->GetBoundsRect());
    }
    image = std::move(picture);
}

}  // namespace zazodi
