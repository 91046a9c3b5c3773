#pragma once

#include "framework/controls/win_control.h"
#include "runtime/containers/quick_list.h"

namespace zazodi {

// One finger, from the batch that brings it down to the one that lifts it. Positions are in the control's client
// coordinates, with their fractions.
struct TTouchContact {
    // The control with csTouch that was under the finger when it went down.
    TWeakRef<TControl> Control;
    float StartX = 0;
    float StartY = 0;
    DWORD StartTime = 0;
    DWORD ID = 0;
    DWORD Time = 0;
    // The TOUCHEVENTF_ flags of the last event. Once a down has been delivered it reads as a move.
    DWORD Flags = 0;
    // It went down on a control that had no contact yet.
    bool First = false;
    // The control has seen this state.
    bool Delivered = false;
    // The last event repeated the one before.
    bool Unchanged = false;
    float X = 0;
    float Y = 0;
    // The size of the touched area; -1 when unknown.
    float CX = -1;
    float CY = -1;
    // Free for the control.
    float LastX = -1;
    float LastY = -1;

    bool IsFirstOnTouchControl() const { return First; }
    bool IsDown() const { return (Flags & TOUCHEVENTF_DOWN) != 0; }
    bool IsUp() const { return (Flags & TOUCHEVENTF_UP) != 0; }

    // Does nothing unless the contact has just gone down.
    void ResetStart();
    // The way from the start, in pixels of a 96 PPI monitor. False for a contact that only hovers.
    bool GetTotalMove(float& dx, float& dy) const;
};

// Turns WM_TOUCH batches into lasting contacts, and calls the DoTouch of each control whose contacts changed.
class TTouchEngine : public TComponent {
public:
    // Closes the message's input handle. Errors of the controls are dropped.
    void ProcessTouchInput(TWinControl* window, const TMessage& message);

    // The contacts of the control whose DoTouch is running, oldest first; none at any other time.
    int GroupCount() const { return group_count_; }
    TTouchContact& GetContact(int index) const { return *contacts_[group_start_ + index]; }

    // The contacts of one control are adjacent.
    const TBufList<TTouchContact>& Contacts() const { return contacts_; }
    // -1 when the control has no contact.
    int IndexOfControl(const TControl* control) const;
    // The window that was touched last.
    TWinControl* CurrentWindow() const { return current_window_; }

    // Null unless the control at that point of the screen has csTouch.
    static TControl* TouchControlAt(TPoint screen_pos);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    struct Event;

    void SetCurrentWindow(TWinControl* window);
    void ApplyEvent(const Event& event);
    TTouchContact* FindContact(DWORD id) const;
    TTouchContact* BindContact(TTouchContact* existing, const Event& event);
    int GroupEnd(int start) const;
    void DispatchAndPrune();
    bool DeliverNextGroup();
    void Prune();

    TWinControl* current_window_ = nullptr;
    TBufList<TTouchContact> contacts_;
    int group_start_ = 0;
    int group_count_ = 0;
};

// Set from StartTouchEngine to StopTouchEngine.
inline TTouchEngine* TouchEngine = nullptr;

void StartTouchEngine();
void StopTouchEngine();

}  // namespace zazodi
