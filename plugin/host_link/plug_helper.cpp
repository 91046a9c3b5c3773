/*
 * Stands between the one Application object and the instances that share it. StartPlugHelper makes
 * the helper, and each instance that connects hooks it to the application's events. Idle events go
 * to the oldest instance, and hints to the open editor that owns the control under the mouse,
 * which TrackHintControl finds on the animation clock.
 */
#include "plugin/host_link/plug_helper.h"

#include <ranges>

#include "framework/controls/control.h"
#include "framework/forms/application.h"
#include "framework/system/module.h"
#include "framework/system/numbers.h"
#include "framework/system/paths.h"
#include "framework/system/text.h"
#include "plugin/host_link/native_plug.h"
#include "runtime/timing/anim_timer_client.h"

namespace zazodi {

void StartPlugHelper() {
    ModuleFolder = ExtractFilePath(GetModuleName(ModuleInstance()));
    FormatSettings.DecimalSeparator = L'.';
    PlugHelper = new TPlugHelper;
    Application->OnIdle = [](TComponent*, bool&) { PlugHelper->HostIdleHook(); };
}

void StopPlugHelper() {
    // The handlers and the clock callback use the helper, so they go before it is deleted.
    Application->OnIdle = nullptr;
    Application->Handle = nullptr;
    Application->OnGetMainFormHandle = nullptr;
    Application->OnHint = nullptr;
    RemoveAnimTimerCallbacksOf(PlugHelper);
    delete std::exchange(PlugHelper, nullptr);
    ModuleFolder.clear();
}

void RetireAllInstances() {
    // Retire takes the instance off the list, so the next one moves to the front.
    while (!PlugHelper->Instances.Empty())
        PlugHelper->Instances[0]->Retire();
}

void TPlugHelper::HookApplication(HWND app_window) {
    Application->OnGetMainFormHandle = [this](HWND& handle) { HostMainWindowHook(handle); };
    Application->OnHint = [this](TComponent*) { ForwardHint(); };
    Application->Handle = app_window;
    Application->ManualHintControl = true;
}

void TPlugHelper::AddOpenEditor(TNativeVidavPlug* plug) {
    if (OpenEditors.Empty())
        AddAnimTimerCallback<&TPlugHelper::TrackHintControl>(this);
    // An editor that is shown again keeps its place in the order that HintTarget searches.
    if (OpenEditors.IndexOf(plug) < 0)
        OpenEditors.Add(plug);
}

void TPlugHelper::RemoveOpenEditor(TNativeVidavPlug* plug) {
    OpenEditors.Remove(plug);
    if (OpenEditors.Empty())
        RemoveAnimTimerCallback<&TPlugHelper::TrackHintControl>(this);
}

void TPlugHelper::HostIdleHook() {
    // One instance speaks for all, so the host gets a single Idle request for each event.
    if (!Instances.Empty())
        Instances[0]->Request(THostRequest::Idle);
}

void TPlugHelper::TrackHintControl() {
    TControl* const control = GetCaptureControl() ? nullptr : FindDragTarget(CursorPos(), true);
    if (!control)
        return;
    // ForwardHint chooses the host by this control, so it is set before the text changes.
    Application->HintControl = control;
    // Spares every tick a copy of the text.
    if (control->Hint != Application->Hint())
        Application->SetHint(control->Hint);
}

void TPlugHelper::ForwardHint() {
    // HintTarget falls back on the first open editor, so the list must not be empty.
    if (!OpenEditors.Empty())
        HintTarget()->SendHint(GetLongHint(Application->Hint()));
}

TNativeVidavPlug* TPlugHelper::HintTarget() const {
    if (TControl* const control = Application->HintControl) {
        for (TNativeVidavPlug* const plug : OpenEditors | std::views::reverse) {
            if (plug->OwnsControl(control))
                return plug;
        }
    }
    return OpenEditors[0];
}

}  // namespace zazodi
