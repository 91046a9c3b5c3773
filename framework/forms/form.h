#pragma once

#include "framework/controls/win_control.h"

namespace zazodi {

// Scoped, because the custom-drawn controls have border styles of the same names.
enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable };

enum TBorderIcon { biSystemMenu, biMinimize, biMaximize };
using TBorderIcons = TFlags<TBorderIcon>;

enum TFormStyle { fsNormal, fsStayOnTop };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TPosition { poDesigned, poScreenCenter };
enum TCloseAction { caNone, caHide, caFree };

using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;

// How far the desktop's glass reaches into the client area.
struct TGlassFrame {
    bool Enabled = false;
    bool SheetOfGlass = false;
    TRect Insets;

    friend bool operator==(const TGlassFrame&, const TGlassFrame&) = default;
};

using TCloseEvent = std::function<void(TComponent* sender, TCloseAction& action)>;

// A window of its own, owned by the application's main window; or embedded, with a Parent(); or
// inside a foreign window, with a ParentWindow(). It starts hidden and is never scaled or moved to
// another monitor unasked.
//
// To derive: set defaults in SetUp and create the controls, with the form as owner, in ReadLayout
// (the base's first). Create<T> runs SetUp, ReadLayout, every Loaded and then OnCreate; Free runs
// OnHide, OnDestroy, destroys the window and then runs TearDown.
class TCustomForm : public TCustomControl {
public:
    // Shows the form and brings it to the front.
    void Show() override;
    // Disables the thread's other windows and runs a message loop until ModalResult is set.
    virtual TModalResult ShowModal();
    bool Modal() const { return modal_; }
    // Cancels a modal form; otherwise OnClose decides, and the default is to hide.
    void Close();
    // Frees the form once the messages now in the queue are handled.
    void Release();

    bool Active() const { return active_; }
    // Only sets the flag; Activate and Deactivate are the notifications.
    void SetActive(bool value) { active_ = value; }
    virtual void Activate();
    virtual void Deactivate();

    // The control that has the focus whenever the form is active; null for the form itself.
    TWinControl* ActiveControl() const { return active_control_; }
    void SetActiveControl(TWinControl* control);
    // Makes `control` the active control and gives it the focus now.
    void FocusControl(TWinControl* control);
    // Records that `control` has received the focus, with CM_EXIT and CM_ENTER on the way.
    void SetFocusedControl(TWinControl* control);
    void SetFocus() override;

    TFormBorderStyle BorderStyle() const { return border_style_; }
    void SetBorderStyle(TFormBorderStyle value);
    TBorderIcons BorderIcons() const { return border_icons_; }
    void SetBorderIcons(TBorderIcons value);
    TFormStyle FormStyle() const { return form_style_; }
    void SetFormStyle(TFormStyle value);
    TWindowState WindowState() const { return window_state_; }
    void SetWindowState(TWindowState value);
    const TGlassFrame& GlassFrame() const { return glass_frame_; }
    void SetGlassFrame(const TGlassFrame& value);
    // The glass frame is enabled and not empty, and the desktop is composed.
    bool GlassFrameExtended() const;
    // Neither a parent control nor a parent window.
    bool Floating() const { return !Parent() && !ParentWindow(); }

    void Paint() override;
    void MouseWheelHandler(TMessage& message) override;

    TModalResult ModalResult = mrNone;
    // Applied each time the form is shown.
    TPosition Position = poDesigned;
    // The form's key events see each key before the focused control does.
    bool KeyPreview = false;
    int PixelsPerInch = 96;
    // Settings for descendants that snap to edges.
    bool ScreenSnap = false;
    int SnapBuffer = 10;

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnPaint;
    TCloseEvent OnClose;

protected:
    void SetUp() override;
    virtual void ReadLayout() {}
    void AfterConstruction() override;
    void BeforeDestruction() override;

    // CMShowingChanged calls these before the window appears and after it has gone.
    virtual void DoShow();
    virtual void DoHide();
    // False makes the base CMShowingChanged show the form without activating it.
    virtual bool ActivatesOnShow() const { return true; }
    virtual void UpdateGlassFrame();

    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    bool StandsAlone() const override { return true; }
    TRect FrameInsets() const override;
    bool PreviewsKeys() const override { return KeyPreview; }

    void Dispatch(TMessage& message) override;
    virtual void WMActivate(TMessage& message);
    virtual void WMNCActivate(TMessage& message) { DefaultHandler(message); }
    virtual void WMCommand(TMessage& message);
    virtual void WMClose(TMessage&) { Close(); }
    virtual void WMGetMinMaxInfo(TMessage& message) { DefaultHandler(message); }
    virtual void WMSizing(TMessage& message) { DefaultHandler(message); }
    virtual void WMDwmCompositionChanged(TMessage& message);
    void WMSetFocus(TMessage& message) override;
    void WMWindowPosChanged(TMessage& message) override;
    virtual void CMActivate(TMessage&) { Activate(); }
    virtual void CMDeactivate(TMessage&) { Deactivate(); }
    virtual void CMRelease(TMessage&) { Free(); }
    void CMShowingChanged(TMessage& message) override;

private:
    DWORD FrameStyle() const;
    void ChangeFrame(TFormBorderStyle style, TBorderIcons icons);
    void ShowFormWindow();
    void AnnounceActivation(bool active);
    TCloseAction AskCloseAction();
    void RunModalLoop();
    void WMNCDestroy(TMessage& message);
    void FocusActiveControl();

    TWeakRef<TWinControl> active_control_;
    TGlassFrame glass_frame_;
    TFormBorderStyle border_style_ = TFormBorderStyle::bsSizeable;
    TBorderIcons border_icons_{biSystemMenu, biMinimize, biMaximize};
    TFormStyle form_style_ = fsNormal;
    TWindowState window_state_ = wsNormal;
    bool releasing_ = false;
    bool active_ = false;
    bool announced_active_ = false;
    bool appearing_ = false;
    bool modal_ = false;
};

class TForm : public TCustomForm {};

// The outermost form at or above `control`; null when there is none.
TCustomForm* GetParentForm(TControl* control);

}  // namespace zazodi
