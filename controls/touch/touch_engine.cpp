#include "controls/touch/touch_engine.h"

#include <algorithm>
#include <span>
#include <vector>

#include "base/numeric.h"
#include "base/scope_exit.h"
#include "controls/metrics/disp_metrics.h"
#include "runtime/os_functions.h"

namespace zazodi {
namespace {

// Touch data comes in hundredths of a physical pixel.
constexpr float kTouchUnit = 0.01f;
constexpr DWORD kTouching = TOUCHEVENTF_MOVE | TOUCHEVENTF_DOWN | TOUCHEVENTF_UP;
constexpr DWORD kComparedFlags = kTouching | TOUCHEVENTF_INRANGE | TOUCHEVENTF_PRIMARY;

bool OnlyInRange(DWORD flags) {
    return (flags & (kTouching | TOUCHEVENTF_INRANGE)) == TOUCHEVENTF_INRANGE;
}

bool HasNews(const TTouchContact* contact) {
    return !contact->Delivered && !contact->Unchanged;
}

std::vector<TOUCHINPUT> TakeInputs(HTOUCHINPUT handle, UINT count) {
    const ScopeExit close([handle] {
        if (os::CloseTouchInputHandle)
            os::CloseTouchInputHandle(handle);
    });
    std::vector<TOUCHINPUT> inputs(count);
    if (!os::GetTouchInputInfo || !os::GetTouchInputInfo(handle, count, inputs.data(), sizeof(TOUCHINPUT)))
        inputs.clear();
    return inputs;
}

void Deliver(TControl* control) noexcept {
    try {
        const TKeepAlive keep(control);
        control->DoTouch();
    } catch (...) {
        // An error box for each of a finger's many events would lock the user out.
    }
}

}  // namespace

// An input in logical pixels. Windows converts only whole ones, so the fractions go round that.
struct TTouchEngine::Event {
    Event(const TOUCHINPUT& input, HWND window) : id(input.dwID), time(input.dwTime), flags(input.dwFlags) {
        const float x = static_cast<float>(input.x) * kTouchUnit;
        const float y = static_cast<float>(input.y) * kTouchUnit;
        screen_pos = {Round(x), Round(y)};
        fraction_x = x - static_cast<float>(screen_pos.X);
        fraction_y = y - static_cast<float>(screen_pos.Y);
        PhysicalToLogical(window, screen_pos);
        if (input.dwMask & TOUCHINPUTMASKF_CONTACTAREA) {
            width = static_cast<float>(input.cxContact) * kTouchUnit;
            height = static_cast<float>(input.cyContact) * kTouchUnit;
        }
    }

    bool Down() const { return (flags & TOUCHEVENTF_DOWN) != 0; }

    DWORD id;
    DWORD time;
    DWORD flags;
    TPoint screen_pos;
    float fraction_x;
    float fraction_y;
    float width = -1;
    float height = -1;
};

void TTouchContact::ResetStart() {
    if (IsDown()) {
        StartX = X;
        StartY = Y;
        StartTime = Time;
    }
}

bool TTouchContact::GetTotalMove(float& dx, float& dy) const {
    if ((Flags & kTouching) == 0)
        return false;
    dx = (X - StartX) / MainMetrics.TrueScale;
    dy = (Y - StartY) / MainMetrics.TrueScale;
    return true;
}

void TTouchEngine::ProcessTouchInput(TWinControl* window, const TMessage& message) {
    const auto handle = reinterpret_cast<HTOUCHINPUT>(message.LParam);
    const HWND window_handle = window->WindowHandle();
    SetCurrentWindow(window);
    for (const TOUCHINPUT& input : TakeInputs(handle, LOWORD(message.WParam)))
        ApplyEvent(Event(input, window_handle));
    DispatchAndPrune();
}

int TTouchEngine::IndexOfControl(const TControl* control) const {
    const auto found = std::ranges::find_if(contacts_, [&](const TTouchContact* c) { return c->Control == control; });
    return found == contacts_.end() ? -1 : static_cast<int>(found - contacts_.begin());
}

TControl* TTouchEngine::TouchControlAt(TPoint screen_pos) {
    TControl* const control = FindDragTarget(screen_pos, false);
    return control && control->ControlStyle.Has(csTouch) ? control : nullptr;
}

void TTouchEngine::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == current_window_) {
        current_window_ = nullptr;
        contacts_.SetCount(0);
        group_count_ = 0;
    }
}

void TTouchEngine::SetCurrentWindow(TWinControl* window) {
    if (window == current_window_)
        return;
    if (current_window_)
        current_window_->RemoveFreeNotification(this);
    current_window_ = window;
    window->FreeNotification(this);
}

void TTouchEngine::ApplyEvent(const Event& event) {
    TTouchContact* contact = FindContact(event.id);
    // Two events of one finger in a batch reach the control one after the other.
    if (contact && !contact->Delivered) {
        DispatchAndPrune();
        contact = FindContact(event.id);
    }
    if (event.Down() || OnlyInRange(event.flags))
        contact = BindContact(contact, event);
    if (!contact)
        return;

    const TPoint pos = contact->Control ? contact->Control->ScreenToClient(event.screen_pos) : event.screen_pos;
    const float x = static_cast<float>(pos.X) + event.fraction_x;
    const float y = static_cast<float>(pos.Y) + event.fraction_y;
    contact->Unchanged = ((contact->Flags ^ event.flags) & kComparedFlags) == 0 && contact->X == x && contact->Y == y &&
                         contact->CX == event.width && contact->CY == event.height;
    contact->Delivered = false;
    contact->Time = event.time;
    contact->Flags = event.flags;
    contact->X = x;
    contact->Y = y;
    contact->CX = event.width;
    contact->CY = event.height;
    contact->ResetStart();
}

TTouchContact* TTouchEngine::FindContact(DWORD id) const {
    const auto found = std::ranges::find(contacts_, id, &TTouchContact::ID);
    return found == contacts_.end() ? nullptr : *found;
}

// The record for a finger that arrives, among those of the control under it.
TTouchContact* TTouchEngine::BindContact(TTouchContact* existing, const Event& event) {
    TControl* const target = TouchControlAt(event.screen_pos);
    if (existing && existing->Control == target)
        return existing;
    if (existing)
        contacts_.Remove(existing);

    const int group = IndexOfControl(target);
    TTouchContact* const contact = contacts_.Insert(group < 0 ? 0 : GroupEnd(group));
    *contact = {.Control = target, .ID = event.id, .First = event.Down() && target && group < 0};
    return contact;
}

int TTouchEngine::GroupEnd(int start) const {
    int end = start + 1;
    while (end < contacts_.Count() && contacts_[end]->Control.get() == contacts_[start]->Control.get())
        ++end;
    return end;
}

void TTouchEngine::DispatchAndPrune() {
    while (DeliverNextGroup()) {
    }
    Prune();
}

// A DoTouch may free controls, or open a menu whose loop brings further batches. So the contacts are marked before it
// runs, and the search starts afresh after it.
bool TTouchEngine::DeliverNextGroup() {
    for (int start = 0, end = 0; start < contacts_.Count(); start = end) {
        end = GroupEnd(start);
        const std::span group(contacts_.begin() + start, contacts_.begin() + end);
        TControl* const control = contacts_[start]->Control;
        if (!control || std::ranges::none_of(group, HasNews))
            continue;

        for (TTouchContact* const contact : group)
            contact->Delivered = true;
        group_start_ = start;
        group_count_ = end - start;
        Deliver(control);
        group_count_ = 0;
        return true;
    }
    return false;
}

void TTouchEngine::Prune() {
    for (int i = contacts_.Count() - 1; i >= 0; --i) {
        TTouchContact& contact = *contacts_[i];
        if (!contact.Control || contact.IsUp() || OnlyInRange(contact.Flags)) {
            contacts_.Delete(i);
            continue;
        }
        contact.Delivered = true;
        if (contact.IsDown())
            contact.Flags = (contact.Flags & ~TOUCHEVENTF_DOWN) | TOUCHEVENTF_MOVE;
    }
}

void StartTouchEngine() {
    TouchEngine = Create<TTouchEngine>(nullptr);
}

void StopTouchEngine() {
    FreeAndNil(TouchEngine);
}

}  // namespace zazodi
