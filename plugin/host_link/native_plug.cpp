/*
 * Joins one plug-in instance to its host and ends the tie in two steps. ConnectToHost registers
 * the instance in PlugHelper and fetches the host's window and path object; HandleRequest takes
 * the host's calls through Serve, which pins the instance while it works. Retire stops the traffic
 * both ways and takes the instance off the lists, while the object itself is deleted by the last
 * TPlugPin after DestroyInstance.
 */
#include "plugin/host_link/native_plug.h"

#include "controls/menu/quick_popup_menu.h"
#include "framework/forms/application.h"
#include "framework/forms/form.h"
#include "framework/system/text.h"
#include "plugin/host_link/editor_snapshot.h"
#include "plugin/host_link/plug_helper.h"
#include "runtime/timing/anim_timer_client.h"

namespace zazodi {
namespace {

constexpr int kInitialQueueNodes = 4;

}  // namespace

// --- Life

TNativeVidavPlug::TNativeVidavPlug(std::intptr_t tag, THostCallbacks& host) : Queue(kInitialQueueNodes) {
    HostTag = tag;
    Host = &host;
}

TNativeVidavPlug::~TNativeVidavPlug() {
    // A slot that was under way when the instance retired may have registered it anew.
    Unregister();
}

void TNativeVidavPlug::ConnectToHost() {
    Request(THostRequest::InstanceCreating);
    PlugHelper->Instances.Add(this);
    Application->MainFormOnTaskBar = true;
    // The handler that HookApplication installs answers with this window, so it is set first.
    PlugHelper->HostMainWindow = reinterpret_cast<HWND>(Request(THostRequest::GetMainWindow));
    PlugHelper->HookApplication(Host->AppWindow);
    PathManager.HostObject = Request(THostRequest::GetPathManager);
    Request(THostRequest::InstanceCreated);
}

void TNativeVidavPlug::DestroyInstance() noexcept {
    // Without an outer pin this is the only one, and leaving the scope deletes the instance.
    const TPlugPin pin(*this);
    destroyed_ = true;
    Retire();
}

void TNativeVidavPlug::Retire() noexcept {
    // The flag is set before the cleanup, so a second call from within Withdraw returns at once
    // and Request already answers 0.
    if (std::exchange(retired_, true))
        return;
    Unregister();
    Guarded([this] { Withdraw(); });
}

void TNativeVidavPlug::Unregister() {
    RemoveAnimTimerCallbacksOf(this);
    PlugHelper->Instances.Remove(this);
    PlugHelper->RemoveOpenEditor(this);
}

// When the host destroys an instance from inside a callback, two pins are held: the one in
// DestroyInstance counts down to 1, and the callback's own pin then finds 1 and deletes.
TPlugPin::~TPlugPin() {
    // The last pin stays in, so that a handler that runs during the deletion cannot start another.
    if (plug_.pins_ == 1 && plug_.destroyed_)
        delete &plug_;
    else
        --plug_.pins_;
}

// --- The host calls us

std::intptr_t TNativeVidavPlug::HandleRequest(TPlugRequest id, std::intptr_t index, std::intptr_t value) noexcept {
    return Serve([&]() -> std::intptr_t {
        switch (id) {
        case TPlugRequest::ShowEditor:
            NoteEditorShown(value != 0);
            return 0;
        case TPlugRequest::NavigateMenu:
            return QuickMenuHostKey(index, value);
        case TPlugRequest::TakeSnapshot:
            // The host passes the address in `value`. A snapshot whose Width is already set is
            // left as it is.
            if (auto* const snapshot = reinterpret_cast<TEditorSnapshot*>(value);
                EditorHandle && snapshot && snapshot->Width == 0)
                RenderEditorSnapshot(EditorHandle, *snapshot);
            return 0;
        default:
            return 0;
        }
    });
}

void TNativeVidavPlug::NoteEditorShown(bool shown) {
    if (shown) {
        PlugHelper->AddOpenEditor(this);
        AddAnimTimerCallback<&TNativeVidavPlug::EditorTick>(this);
    } else {
        RemoveAnimTimerCallback<&TNativeVidavPlug::EditorTick>(this);
        PlugHelper->RemoveOpenEditor(this);
    }
}

std::intptr_t TNativeVidavPlug::AbstractCall() noexcept {
    // The error does not reach the host: Serve shows it and answers 0.
    return Serve([]() -> std::intptr_t { throw EAbstractError(); });
}

// --- We call the host

std::intptr_t TNativeVidavPlug::Request(THostRequest id, int index, std::intptr_t value) {
    return retired_ ? 0 : Host->Request(HostTag, id, index, value);
}

void TNativeVidavPlug::NotifyParamChanged(int index, int value) {
    if (!retired_)
        Host->NotifyParamChanged(HostTag, index, value);
}

void TNativeVidavPlug::SendHint(const std::wstring& text) {
    // The converted text is a temporary, so the host's pointer to it is good only until ShowHint
    // returns.
    if (!retired_)
        Host->ShowHint(HostTag, ToUtf8(text).c_str());
}

std::wstring TNativeVidavPlug::GetFolderName() const {
    return FromUtf8(Info->LongName) + L'\\';
}

bool TNativeVidavPlug::OwnsControl(TControl* control) const {
    if (!EditorForm)
        return false;
    if (control->Owner() == EditorForm.get())
        return true;
    // A control without a window of its own lives in its parent's, so that one is tested. IsChild
    // is false for the editor window itself, hence the comparison before it.
    const TWinControl* const windowed = control->AsWinControl() ? control->AsWinControl() : control->Parent();
    const HWND window = windowed ? windowed->WindowHandle() : nullptr;
    return EditorHandle && (window == EditorHandle || IsChild(EditorHandle, window));
}

void FillHostParamMenu(TNativeVidavPlug& plug, TMenuItem& item, int param_index, int kept_count,
                       const TNotifyEvent& on_click) {
    // The host may destroy the instance during Request, and Retired is read after that.
    const TPlugPin pin(plug);
    if (kept_count > 0 && item.Items(kept_count - 1)->IsLine())
        item.Items(kept_count - 1)->Visible = false;
    while (item.Count() > kept_count)
        item.Delete(item.Count() - 1);

    // The host ends the list with null: with two entries, numbers 0 and 1 become children and
    // number 2 stops the loop.
    for (int number = 0;; ++number) {
        const auto* const entry =
            reinterpret_cast<const THostMenuEntry*>(plug.Request(THostRequest::GetParamMenuEntry, param_index, number));
        // An instance that was retired during this very call can still bring back an entry, so a
        // null test alone is not enough.
        if (!entry || plug.Retired())
            return;
        TMenuItem* const child = item.GetParentMenu()->CreateMenuItem();
        child->Caption = FromUtf8(entry->Caption ? entry->Caption : "");
        child->Tag = number;
        child->SetChecked(entry->Flags & THostMenuEntry::kChecked);
        child->Enabled = !(entry->Flags & THostMenuEntry::kDisabled);
        child->OnClick = on_click;
        item.Add(child);
    }
}

}  // namespace zazodi
