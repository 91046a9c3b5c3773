#pragma once

#include <string>
#include <type_traits>

#include "framework/components/component.h"
#include "framework/components/guard.h"
#include "plugin/abi/plug_interface.h"
#include "runtime/containers/message_queue.h"

namespace zazodi {

class TControl;
class TCustomForm;
class TMenuItem;

// The host's object for paths. We only keep it.
struct TPathManagerWrapper {
    std::intptr_t HostObject = 0;
};

// What every plug-in built on the framework needs: the ties to the host and to the application, and a safe end.
//
// The host may destroy an instance from inside any callback, and while a dialog or an error box runs its message loop.
// Code that goes on after one of those holds a TPlugPin. The instance then leaves the screen and the clock at once and
// never calls the host again, but it and its forms stay whole until the last pin is gone.
class TNativeVidavPlug : public TVidavPlug {
public:
    TNativeVidavPlug(const TNativeVidavPlug&) = delete;
    TNativeVidavPlug& operator=(const TNativeVidavPlug&) = delete;

    void DestroyInstance() noexcept override;
    std::intptr_t HandleRequest(TPlugRequest id, std::intptr_t index, std::intptr_t value) noexcept override;
    std::intptr_t HostCall7() noexcept override { return AbstractCall(); }
    std::intptr_t HostCall13() noexcept override { return AbstractCall(); }
    std::intptr_t HostCall14() noexcept override { return AbstractCall(); }
    std::intptr_t HostCall15() noexcept override { return AbstractCall(); }
    std::intptr_t HostCall16() noexcept override { return AbstractCall(); }
    std::intptr_t HostCall17() noexcept override { return AbstractCall(); }
    std::intptr_t HostCall18() noexcept override { return AbstractCall(); }
    std::intptr_t HostCall19() noexcept override { return AbstractCall(); }

    virtual void SendHint(const std::wstring& text);
    // With a trailing backslash.
    virtual std::wstring GetFolderName() const;
    // Runs on the animation clock while the editor is shown.
    virtual void EditorTick() {}

    // A retired instance keeps these from the host, and the answer is 0.
    std::intptr_t Request(THostRequest id, int index = 0, std::intptr_t value = 0);
    void NotifyParamChanged(int index, int value);

    bool OwnsControl(TControl* control) const;

    // The first half of the end: nothing is seen or heard of the instance any more.
    void Retire() noexcept;
    bool Retired() const { return retired_; }

protected:
    TNativeVidavPlug(std::intptr_t tag, THostCallbacks& host);
    virtual ~TNativeVidavPlug();

    // Call it first, once the object is whole. When anything fails, DestroyInstance undoes what has been done.
    void ConnectToHost();
    // Retire calls this to take the instance's windows off the screen.
    virtual void Withdraw() = 0;

    // The body of a host slot. An error is shown and answered with 0, as is a call to a retired instance.
    template <typename Action>
    auto Serve(Action action) noexcept;

    UniqueComponent<TCustomForm> EditorForm;
    // From the thread that plays notes to the user-interface thread.
    TLFMsgHandler_MW Queue;
    TPathManagerWrapper PathManager;

private:
    friend class TPlugPin;

    std::intptr_t AbstractCall() noexcept;
    void NoteEditorShown(bool shown);
    void Unregister();

    int pins_ = 0;
    bool retired_ = false;
    bool destroyed_ = false;
};

// Puts off the deletion of an instance until the scope is left. For the user-interface thread only.
class [[nodiscard]] TPlugPin {
public:
    explicit TPlugPin(TNativeVidavPlug& plug) : plug_(plug) { ++plug_.pins_; }
    TPlugPin(const TPlugPin&) = delete;
    TPlugPin& operator=(const TPlugPin&) = delete;
    ~TPlugPin();

private:
    TNativeVidavPlug& plug_;
};

template <typename Action>
auto TNativeVidavPlug::Serve(Action action) noexcept {
    using Result = std::invoke_result_t<Action>;
    if (retired_)
        return Result();
    const TPlugPin pin(*this);
    if constexpr (std::is_void_v<Result>)
        Guarded(action);
    else
        return Guarded(Result(), action);
}

// Replaces the children of `item` after the first `kept_count` with the host's entries for a parameter. The Tag of each
// is its entry number.
void FillHostParamMenu(TNativeVidavPlug& plug, TMenuItem& item, int param_index, int kept_count,
                       const TNotifyEvent& on_click);

}  // namespace zazodi
