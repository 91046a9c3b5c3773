#pragma once

#include <vector>

#include "framework/controls/control.h"

namespace zazodi {

class TBrush;

struct TCreateParams {
    DWORD Style = 0;
    DWORD ExStyle = 0;
    // The parent of a child window, the owner of any other.
    HWND WndParent = nullptr;
    UINT ClassStyle = 0;
    // Whether the window class has the arrow as its cursor.
    bool ClassCursor = true;
};

// Setting the key to 0 consumes it.
using TKeyEvent = std::function<void(TComponent* sender, WORD& key, TShiftState shift)>;
using TKeyPressEvent = std::function<void(TComponent* sender, wchar_t& key)>;
using TAlignInsertBeforeEvent = std::function<bool(TWinControl* sender, TControl* first, TControl* second)>;
using TAlignPositionEvent =
    std::function<void(TWinControl* sender, TControl* control, int& new_left, int& new_top, int& new_width,
                       int& new_height, TRect& align_rect, const TAlignInfo& info)>;

// A control with a window, and the parent of other controls. The window is made when the control
// is first shown or Handle() is called, and may be destroyed and made again at any time; so do what
// a window needs in CreateWnd or CreateWindowHandle and undo it in DestroyWnd. Free() destroys the
// window before any TearDown runs. Derive as from TControl.
class TWinControl : public TControl {
public:
    // Makes the window if need be; null only while the control is being destroyed.
    HWND Handle();
    void HandleNeeded();
    bool HandleAllocated() const { return handle_ != nullptr; }
    // The window as it is, perhaps null.
    HWND WindowHandle() const { return handle_; }
    // A window that is not ours to live in. Setting it has no effect while there is a Parent().
    HWND ParentWindow() const { return parent_window_; }
    void SetParentWindow(HWND window);
    void RecreateWnd();
    bool Showing() const { return showing_; }

    // Children, each list from the lowest to the topmost. Windowed ones lie above the windowless.
    const std::vector<TControl*>& GraphicControls() const { return graphic_controls_; }
    const std::vector<TWinControl*>& WinControls() const { return win_controls_; }
    std::vector<TControl*> Controls() const;
    int ControlCount() const { return static_cast<int>(graphic_controls_.size() + win_controls_.size()); }
    // True for this control and everything below it.
    bool ContainsControl(const TControl* control) const;
    // The topmost parent, or this control.
    TWinControl* RootControl();
    // The topmost visible child that takes the mouse at a client point.
    TControl* ControlAtPos(TPoint pos, bool allow_disabled, bool allow_win_controls = false);
    // Hands the message to each child until one answers non-zero.
    void Broadcast(TMessage& message);
    void NotifyControls(UINT msg, WPARAM wparam = 0, LPARAM lparam = 0);

    // Layout. Padding holds a distance for each side.
    TRect Padding() const { return padding_; }
    void SetPadding(const TRect& value);
    void DisableAlign() { ++align_lock_; }
    void EnableAlign();
    void Realign() { AlignControl(nullptr); }
    // Scales the control and everything in it, leaving its top-left corner in place.
    void ScaleBy(int m, int d);

    // Focus and keys.
    virtual bool CanFocus() const;
    virtual void SetFocus();
    bool Focused() const { return handle_ && GetFocus() == handle_; }
    bool ContainsFocus() const { return Focused() || (handle_ && IsChild(handle_, GetFocus())); }
    int TabOrder() const;
    void SetTabOrder(int value);
    virtual void GetTabOrderList(std::vector<TWinControl*>& list);
    // The control after or before `current` in tab order, wrapping round; null when there is none.
    TWinControl* FindNextControl(TWinControl* current, bool forward, bool tab_stops_only);
    // Focuses that control. False when there is none.
    bool SelectNext(TWinControl* current, bool forward, bool tab_stops_only);
    virtual void DoEnter();
    virtual void DoExit();
    virtual void KeyDown(WORD& key, TShiftState shift);
    virtual void KeyUp(WORD& key, TShiftState shift);
    virtual void KeyPress(wchar_t& key);

    // A brush of Color().
    TBrush& Brush() const { return *brush_; }
    // The colour that children see behind them.
    virtual TColor GetBackColor() const { return Color(); }
    // Paints this control, without its children.
    virtual void PaintWindow(HDC) {}

    TWinControl* AsWinControl() override { return this; }
    void SetBounds(int left, int top, int width, int height) override;
    TRect GetClientRect() const override;
    TPoint ClientOrigin() const override;
    void ChangeScale(int m, int d) override;
    void Paint() override {}
    void Invalidate() override;
    void Update() override;

    bool TabStop = false;
    bool DockSite = false;

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;
    // Order and place the children with alCustom.
    TAlignInsertBeforeEvent OnAlignInsertBefore;
    TAlignPositionEvent OnAlignPosition;

protected:
    TWinControl();
    ~TWinControl() override;
    void BeforeDestruction() override;
    void TearDown() override;
    void Loaded() override;

    // CreateHandle calls CreateWnd, which calls CreateParams and then CreateWindowHandle.
    virtual void CreateHandle();
    virtual void CreateWnd();
    virtual void CreateParams(TCreateParams& params);
    virtual void CreateWindowHandle(const TCreateParams& params);
    // Runs while the window still exists, whoever destroys it.
    virtual void DestroyWnd() {}
    void DestroyHandle();
    // Whether the control can be seen without any parent.
    virtual bool StandsAlone() const { return false; }
    // The thickness of the system's frame on each side, for as long as there is no window to ask.
    virtual TRect FrameInsets() const { return {}; }

    // `changed` is the child that asked, or null. `area` is the client area, padding included.
    virtual void AlignControls(TControl* changed, TRect& area);
    // The rectangle around the visible children.
    virtual TRect GetControlExtents() const;
    bool CanAutoSize(int& width, int& height) override;
    void SetZOrderPosition(int position) override;

    // Offer the key to the forms that preview keys, then to KeyDown, KeyUp or KeyPress. They write
    // the key back into the message and answer true when it was consumed.
    bool DoKeyDown(TMessage& message);
    bool DoKeyUp(TMessage& message);
    bool DoKeyPress(TMessage& message);
    virtual bool PreviewsKeys() const { return false; }
    // Sends CM_EXIT and CM_ENTER along the way from the control of this tree that had the focus.
    void MoveFocusTo(TWinControl* control);
    // Takes the focus away from this control and everything in it.
    void GiveUpFocus();

    void WndProc(TMessage& message) override;
    void Dispatch(TMessage& message) override;
    void DefaultHandler(TMessage& message) override;

    virtual void WMEraseBkgnd(TMessage& message);
    virtual void WMNCCalcSize(TMessage& message) { DefaultHandler(message); }
    virtual void WMNCHitTest(TMessage& message) { DefaultHandler(message); }
    virtual void WMNCPaint(TMessage& message) { DefaultHandler(message); }
    virtual void WMWindowPosChanging(TMessage& message);
    virtual void WMMove(TMessage& message) { DefaultHandler(message); }
    virtual void WMSize(TMessage& message);
    virtual void WMSetCursor(TMessage& message);
    virtual void WMMouseActivate(TMessage& message);
    virtual void WMCaptureChanged(TMessage& message);
    virtual void WMSetFocus(TMessage& message);
    virtual void WMKillFocus(TMessage& message);
    virtual void WMGetDlgCode(TMessage& message) { DefaultHandler(message); }
    virtual void WMKeyDown(TMessage& message);
    virtual void WMKeyUp(TMessage& message);
    virtual void WMSysKeyDown(TMessage& message);
    virtual void WMSysKeyUp(TMessage& message);
    virtual void WMChar(TMessage& message);
    virtual void WMDropFiles(TMessage& message) { DefaultHandler(message); }
    virtual void WMTouch(TMessage& message) { DefaultHandler(message); }
    virtual void WMTouchHitTesting(TMessage& message) { DefaultHandler(message); }
    virtual void WMGestureNotify(TMessage& message);
    virtual void WMGesture(TMessage& message);
    virtual void WMTabletQuerySystemGestureStatus(TMessage& message);
    void WMPaint(TMessage& message) override;
    void WMWindowPosChanged(TMessage& message) override;
    void WMCancelMode(TMessage& message) override;
    void WMContextMenu(TMessage& message) override;

    // Shortcuts and dialog keys are taken here, before the WM_ form of the message.
    virtual void CNKeyDown(TMessage& message);
    virtual void CNKeyUp(TMessage&) {}
    virtual void CNChar(TMessage& message);
    virtual void CNSysKeyDown(TMessage& message);
    virtual void CNSysChar(TMessage& message);

    virtual void CMShowingChanged(TMessage& message);
    virtual void CMControlChange(TMessage&) {}
    virtual void CMBorderChanged(TMessage& message);
    virtual void CMRecreateWnd(TMessage& message);
    virtual void CMEnter(TMessage&) { DoEnter(); }
    virtual void CMExit(TMessage&) { DoExit(); }
    void CMVisibleChanged(TMessage& message) override;
    void CMEnabledChanged(TMessage& message) override;
    void CMColorChanged(TMessage& message) override;
    void CMFontChanged(TMessage& message) override;
    void CMCursorChanged(TMessage& message) override;
    void CMTextChanged(TMessage& message) override;
    void CMDialogKey(TMessage& message) override;
    void CMDialogChar(TMessage& message) override { Broadcast(message); }

private:
    friend class TControl;
    friend void DestroyControlWindows();

    static LRESULT CALLBACK WindowProcedure(HWND window, UINT msg, WPARAM wparam, LPARAM lparam);
    void ReceiveMessage(TMessage& message);
    void WindowDestroyed();
    void UpdateControlState();
    void UpdateShowing();
    void UpdateBounds();
    void RestackWindow();

    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    void AlignControl(TControl* changed);
    void AlignGroup(TAlign align, TControl* changed, TRect& area);
    void PlaceAligned(TControl* control, const TAlignInfo& info, TRect& area);
    bool PlacedBefore(TControl* first, TControl* second);
    void AnchorChildrenHere();
    void PaintControls(HDC dc);

    TControl* ControlOrSelfAt(TPoint screen_pos);
    bool RouteMouseMessage(TMessage& message);
    void TrackHover(TPoint pos);
    void MouseLeftWindow();
    void LetGoOfMouse();
    TControl* MouseTarget(TPoint pos);
    bool TakeKey(const TMessage& message);
    bool IsMenuKey(TMessage& message);
    template <typename Deliver>
    bool OfferKey(TMessage& message, Deliver deliver);
    bool IsDialogInput(TMessage& message, UINT form_msg, LRESULT wanted_by_control);

    HWND handle_ = nullptr;
    HWND parent_window_ = nullptr;
    std::vector<TControl*> graphic_controls_;
    std::vector<TWinControl*> win_controls_;
    std::vector<TWinControl*> tab_list_;
    std::unique_ptr<TBrush> brush_;
    // For a root: the innermost control that has had CM_ENTER and no CM_EXIT since.
    TWeakRef<TWinControl> entered_;
    TWeakRef<TControl> gesture_target_;
    TRect padding_;
    int align_lock_ = 0;
    bool align_needed_ = false;
    bool showing_ = false;
};

// A windowed control that draws through a GDI canvas. To derive: override Paint.
class TCustomControl : public TWinControl {
public:
    void PaintWindow(HDC dc) override;

protected:
    void SetUp() override;
};

// Puts off the alignment of a control's children until the scope is left.
class [[nodiscard]] ScopedAlignLock {
public:
    explicit ScopedAlignLock(TWinControl& control) : control_(control), keep_(&control) { control.DisableAlign(); }
    ~ScopedAlignLock();

private:
    TWinControl& control_;
    TKeepAlive keep_;
};

// Null for a window that is not one of this library's controls.
TWinControl* FindControl(HWND window);

// For the framework's stop: no window of a control, and no window class, is left afterwards.
void DestroyControlWindows();

}  // namespace zazodi
