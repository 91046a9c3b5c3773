#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/color.h"
#include "framework/components/component.h"
#include "framework/controls/gestures.h"
#include "framework/controls/input.h"
#include "framework/controls/layout.h"
#include "framework/controls/messages.h"

namespace zazodi {

class TCanvas;
class TControl;
class TFont;
class TPopupMenu;
class TWinControl;

enum TControlStyleFlag {
    csAcceptsControls,
    csCaptureMouse,  // holds the mouse while the left button is down
    csDesignInteractive,
    csClickEvents,
    csSetCaption,
    csOpaque,
    csDoubleClicks,  // without it a double click is a second press
    csNoDesignVisible,
    csNoStdEvents,  // no calls of the mouse and key operations
    csTouch = 24,   // takes touch contacts itself
    csQuickTransparent = 25,
};
using TControlStyle = TFlags<TControlStyleFlag>;

enum TControlStateFlag { csLButtonDown, csClicked, csAligning, csPaintCopy, csPanning, csRecreating };
using TControlState = TFlags<TControlStateFlag>;

enum TDragKind { dkDrag, dkDock };

using TMouseEvent = std::function<void(TComponent* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(TComponent* sender, TShiftState shift, int x, int y)>;
using TMouseWheelEvent =
    std::function<void(TComponent* sender, TShiftState shift, int wheel_delta, TPoint screen_pos, bool& handled)>;
using TMouseActivateEvent = std::function<void(TComponent* sender, TMouseButton button, TShiftState shift, int x, int y,
                                               int hit_test, TMouseActivate& answer)>;
using TContextPopupEvent = std::function<void(TComponent* sender, TPoint pos, bool& handled)>;
using TGestureEvent = std::function<void(TComponent* sender, const TGestureEventInfo& info, bool& handled)>;
using TConstrainedResizeEvent = std::function<void(TComponent* sender, TSizeLimits& limits)>;

// A rectangle in a parent that paints itself and takes the mouse.
//
// To derive: set the size and ControlStyle in SetUp, override Paint, and override the operations
// and message handlers you need; a call of the base handler is the inherited handling. For a
// message without a handler, override Dispatch and pass the others to the base:
//
//     void Dispatch(TMessage& message) override {
//         message.Msg == WM_MINE ? WMMine(message) : TControl::Dispatch(message);
//     }
//
// A message travels Perform -> WndProc -> Dispatch -> its handler -> DefaultHandler.
class TControl : public TComponent {
public:
    // Place in the tree. A parent frees its children, whoever owns them.
    TWinControl* Parent() const { return parent_; }
    virtual void SetParent(TWinControl* parent);
    // This control when it has a window of its own, else null.
    virtual TWinControl* AsWinControl() { return nullptr; }
    void BringToFront() { SetZOrder(true); }
    void SendToBack() { SetZOrder(false); }

    // Bounds, in the parent's client coordinates.
    int Left() const { return bounds_.Left; }
    int Top() const { return bounds_.Top; }
    int Width() const { return bounds_.Width(); }
    int Height() const { return bounds_.Height(); }
    TRect BoundsRect() const { return bounds_; }
    void SetLeft(int value) { SetBounds(value, Top(), Width(), Height()); }
    void SetTop(int value) { SetBounds(Left(), value, Width(), Height()); }
    void SetWidth(int value) { SetBounds(Left(), Top(), value, Height()); }
    void SetHeight(int value) { SetBounds(Left(), Top(), Width(), value); }
    void SetBoundsRect(const TRect& r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }
    virtual void SetBounds(int left, int top, int width, int height);
    // Only stores the bounds and, unless AnchorMove is set, anchors the control there.
    void UpdateBoundsRect(const TRect& bounds);
    // SetBounds with AnchorMove and csAligning set meanwhile.
    void MoveInLayout(const TRect& bounds);

    virtual TRect GetClientRect() const;
    TRect ClientRect() const { return GetClientRect(); }
    int ClientWidth() const { return GetClientRect().Right; }
    int ClientHeight() const { return GetClientRect().Bottom; }
    void SetClientSize(int width, int height);
    virtual TPoint ClientOrigin() const;
    TPoint ClientToScreen(TPoint p) const { return p + ClientOrigin(); }
    TPoint ScreenToClient(TPoint p) const { return p - ClientOrigin(); }

    // Layout. Margins hold a distance for each side.
    TAlign Align() const { return align_; }
    void SetAlign(TAlign value);
    TAnchors Anchors() const { return anchors_; }
    void SetAnchors(TAnchors value);
    TRect Margins() const { return margins_; }
    void SetMargins(const TRect& value);
    bool AlignWithMargins() const { return align_with_margins_; }
    void SetAlignWithMargins(bool value);
    // The bounds, grown by the margins when they take part in alignment.
    TRect BoundsWithMargins() const;
    bool AutoSize() const { return auto_size_; }
    void SetAutoSize(bool value);
    // Applies the automatic size.
    virtual void AdjustSize();
    virtual void RequestAlign();
    virtual void ChangeScale(int m, int d);

    // State. Setting a colour, font or ShowHint clears its Parent... flag.
    bool Visible() const { return visible_; }
    void SetVisible(bool value);
    virtual void Show();
    void Hide() { SetVisible(false); }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);
    const std::wstring& Text() const { return text_; }
    void SetText(std::wstring value);
    const std::wstring& Caption() const { return text_; }
    void SetCaption(std::wstring value) { SetText(std::move(value)); }
    TColor Color() const { return color_; }
    void SetColor(TColor value);
    bool ParentColor() const { return parent_color_; }
    void SetParentColor(bool value);
    TFont& Font() const { return *font_; }
    bool ParentFont() const { return parent_font_; }
    void SetParentFont(bool value);
    // Sets the flag without CM_PARENTFONTCHANGED, for that message's own handlers.
    void StoreParentFont(bool value) { parent_font_ = value; }
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor value);
    bool ShowHint() const { return show_hint_; }
    void SetShowHint(bool value);
    bool ParentShowHint() const { return parent_show_hint_; }
    void SetParentShowHint(bool value);
    TPopupMenu* PopupMenu() const;
    void SetPopupMenu(TPopupMenu* menu);
    // The menu that the right button opens.
    virtual TPopupMenu* GetPopupMenu() { return PopupMenu(); }
    bool MouseCapture() const;
    void SetMouseCapture(bool value);

    // Painting. Canvas() is null until a descendant installs one.
    TCanvas* Canvas() const { return FCanvas.get(); }
    void SetCanvas(std::unique_ptr<TCanvas> canvas);
    virtual void Paint() = 0;
    virtual void Invalidate();
    virtual void Update();
    void Repaint();
    // The part that painting covers completely, and the part it may touch, in own coordinates.
    virtual TRect GetRect_Opacity() const;
    virtual TRect GetRect_Outside() const;
    // A new region of GetRect_Outside, which the caller deletes.
    virtual HRGN GetRgn_BaseClip() const;

    // Input. Each base operation fires the event of its name.
    virtual void Click();
    virtual void DblClick();
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual bool DoMouseWheel(TShiftState shift, int wheel_delta, TPoint screen_pos);
    // Decides who gets a WM_MOUSEWHEEL; the decision lies with the topmost parent.
    virtual void MouseWheelHandler(TMessage& message);
    virtual void DoContextPopup(TPoint pos, bool& handled);
    // What TControl does with WM_CONTEXTMENU, whatever descendants make of that message.
    void HandleContextMenu(TMessage& message);
    virtual void DoTouch();
    virtual void DoGesture(const TGestureEventInfo& info, bool& handled);
    virtual void DoGetGestureOptions(TInteractiveGestures& gestures, TInteractiveGestureOptions& options);

    LRESULT Perform(UINT msg, WPARAM wparam = 0, LPARAM lparam = 0);
    void Perform(TMessage& message);

    TControlStyle ControlStyle{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
    TControlState ControlState;
    // 256 is opaque, 0 invisible.
    int PaintAlpha = 256;
    // "short|long"
    std::wstring Hint;
    TTouchManager Touch{*this};
    TDragKind DragKind = dkDrag;
    // Set while the control is moved without changing where it is anchored.
    bool AnchorMove = false;

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    TNotifyEvent OnResize;
    TNotifyEvent OnTouch;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TMouseWheelEvent OnMouseWheel;
    TMouseActivateEvent OnMouseActivate;
    TContextPopupEvent OnContextPopup;
    TGestureEvent OnGesture;
    TConstrainedResizeEvent OnConstrainedResize;

protected:
    TControl();
    ~TControl() override;
    // Leaves the parent, so TearDown finds Parent() null.
    void BeforeDestruction() override;
    void Loaded() override;

    virtual void Resize();
    // Each may change the proposed size; false refuses it.
    virtual bool CanResize(int& width, int& height);
    virtual bool CanAutoSize(int& width, int& height);
    virtual void ConstrainedResize(TSizeLimits& limits);
    virtual void SetZOrder(bool topmost);
    // `position` counts among the siblings of the same kind, windowless or windowed; 0 is lowest.
    virtual void SetZOrderPosition(int position);
    // Invalidates the control's place in its parent, even when the control is hidden.
    virtual void InvalidateControl();
    // A windowless control has lost the mouse without letting go of it, so the release will never come. This ends
    // the press with MouseUp(mbLeft) at kCaptureLostPos.
    virtual void CaptureLost();
    void DoMouseDown(const TMessage& message, TMouseButton button, TShiftState shift);
    void DoMouseUp(const TMessage& message, TMouseButton button);

    virtual void WndProc(TMessage& message);
    virtual void Dispatch(TMessage& message);
    virtual void DefaultHandler(TMessage&) {}

    // WParam is the device context, or 0 for a window that is to begin painting itself.
    virtual void WMPaint(TMessage& message) { DefaultHandler(message); }
    virtual void WMWindowPosChanged(TMessage& message) { DefaultHandler(message); }
    virtual void WMMouseMove(TMessage& message);
    virtual void WMLButtonDown(TMessage& message);
    virtual void WMLButtonUp(TMessage& message);
    virtual void WMLButtonDblClk(TMessage& message);
    virtual void WMRButtonDown(TMessage& message);
    virtual void WMRButtonUp(TMessage& message);
    virtual void WMRButtonDblClk(TMessage& message);
    virtual void WMMButtonDown(TMessage& message);
    virtual void WMMButtonUp(TMessage& message);
    virtual void WMMButtonDblClk(TMessage& message);
    virtual void WMXButtonDown(TMessage& message);
    virtual void WMXButtonUp(TMessage& message);
    virtual void WMXButtonDblClk(TMessage& message);
    virtual void WMMouseWheel(TMessage& message);
    virtual void WMCancelMode(TMessage& message);
    virtual void WMContextMenu(TMessage& message) { HandleContextMenu(message); }

    virtual void CMVisibleChanged(TMessage& message);
    virtual void CMEnabledChanged(TMessage& message);
    virtual void CMColorChanged(TMessage& message);
    virtual void CMFontChanged(TMessage& message);
    virtual void CMCursorChanged(TMessage&) {}
    virtual void CMTextChanged(TMessage&) {}
    virtual void CMParentColorChanged(TMessage& message);
    virtual void CMParentFontChanged(TMessage& message);
    virtual void CMParentShowHintChanged(TMessage& message);
    virtual void CMParentTabletOptionsChanged(TMessage& message);
    virtual void CMHitTest(TMessage& message) { message.Result = HTCLIENT; }
    virtual void CMDesignHitTest(TMessage&) {}
    virtual void CMMouseEnter(TMessage& message);
    virtual void CMMouseLeave(TMessage& message);
    virtual void CMMouseWheel(TMessage& message);
    virtual void CMDialogKey(TMessage&) {}
    virtual void CMDialogChar(TMessage&) {}

private:
    friend class TWinControl;
    friend class TTouchManager;

    bool CheckNewSize(int& width, int& height);
    void UpdateAnchorRules();
    TRect AnchoredBounds(TSize parent_size) const;
    void SetBoundsWithMargins(const TRect& outer);
    void InheritFromParent();
    void NotifyChildren(UINT msg);
    void StoreColor(TColor value);
    void StoreShowHint(bool value);
    void FontChanged();
    void PressButton(TMessage& message, TMouseButton button, TShiftState shift);
    void PressXButton(TMessage& message, TShiftState shift);
    void ReleaseButton(TMessage& message, TMouseButton button);

    TWinControl* parent_ = nullptr;
    TRect bounds_;
    TRect margins_{3, 3, 3, 3};
    // Where the control was last put by hand, and how large the parent's client area was then.
    TRect anchored_bounds_;
    TSize anchored_parent_size_;
    TAlign align_ = alNone;
    TAnchors anchors_{akLeft, akTop};
    std::wstring text_;
    TColor color_;
    TCursor cursor_ = crDefault;
    std::unique_ptr<TFont> font_;
    std::unique_ptr<TCanvas> FCanvas;
    TWeakRef<TComponent> popup_menu_;
    bool visible_ = true;
    bool enabled_ = true;
    bool align_with_margins_ = false;
    bool auto_size_ = false;
    bool show_hint_ = false;
    bool parent_color_ = true;
    bool parent_font_ = true;
    bool parent_show_hint_ = true;
    bool keeping_parent_font_ = false;
};

// A windowless control that draws through a GDI canvas. To derive: override Paint.
class TGraphicControl : public TControl {
public:
    void Paint() override {}

protected:
    void SetUp() override;
    void WMPaint(TMessage& message) override;
};

// The control that holds the mouse; a windowless one does so through its parent's window.
TControl* GetCaptureControl();
void SetCaptureControl(TControl* control);

// The innermost of our controls at a point of the screen.
TControl* FindDragTarget(TPoint screen_pos, bool allow_disabled);

}  // namespace zazodi
