#include "forms/layered/generic_anim.h"

#include "controls/metrics/ui_settings.h"
#include "framework/forms/application.h"
#include "runtime/timing/anim_timer_client.h"
#include "runtime/windows/windows_tools.h"

namespace zazodi {
namespace {

constexpr int kLeastFancyAnimations = 2;

}  // namespace

TQuickList<TGenericAnimForm> AnimForms;

void TGenericAnimForm::TearDown() {
    RemoveAnimTimerCallbacksOf(this);
    AnimForms.Remove(this);
    TBaseAnimForm::TearDown();
}

void TGenericAnimForm::FrameTick() {
    const TKeepAlive keep(this);
    ElapsedMs = Elapsed;
    if (FrameProc && !FrameProc(*this) && Elapsed != 0)
        Finish();
    else
        Elapsed += GetAnimTimerElapsed();
}

TGenericAnimForm* CreateAnimForm(const TRect& rect, TDIB* bitmap, TAnimFrameProc frame_proc) {
    if (!UpdateLayeredWindowFunc || FancyAnimations < kLeastFancyAnimations)
        return nullptr;
    UniqueComponent<TGenericAnimForm> form(Create<TGenericAnimForm>(Application));
    form->SetBounds(rect, true);
    form->StartPoint = rect.TopLeft();
    form->StartRect = rect;
    if (bitmap) {
        bitmap->SetBitCount(32);
        bitmap->CopyRectTo(*form->Bitmap(), 0, 0, bitmap->GetBoundsRect());
    }
    form->FrameProc = frame_proc;
    if (!AddAnimTimerCallback<&TGenericAnimForm::FrameTick>(form.get(), true))
        return nullptr;
    WakeAnimTimer();
    if (!form->CreateHandle())
        return nullptr;
    AnimForms.Add(form.get());
    return form.release();
}

TGenericAnimForm* CreateAnimFormAt(TPoint point, TDIB& bitmap, TAnimFrameProc frame_proc) {
    return CreateAnimForm(bitmap.GetBoundsRect().Moved(point), &bitmap, frame_proc);
}

void FreeAnimForms() {
    while (!AnimForms.Empty())
        AnimForms[AnimForms.Count() - 1]->Free();
    AnimForms.Clear();
}

}  // namespace zazodi
