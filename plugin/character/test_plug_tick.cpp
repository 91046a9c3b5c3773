// What the character does on each tick of the animation clock.
#include <algorithm>

#include "plugin/character/osd_form.h"
#include "plugin/character/sprite_sheet.h"
#include "plugin/character/test_plug.h"
#include "runtime/timing/anim_timer_client.h"

namespace zazodi {
namespace {

constexpr float kFlashFadePerInterval = 0.05f;
constexpr int kGreetingWidth = 32;

}  // namespace

void TTestPlug::AnimationTick() {
    const TPlugPin pin(*this);
    double song_position = 0;
    Request(THostRequest::GetSongPosition, 0, reinterpret_cast<std::intptr_t>(&song_position));
    if (Retired())
        return;

    AdvanceDance(song_position);
    if (Window().Dragging()) {
        Window().Phase = DanglePhase(song_position);
    } else {
        FollowParams();
        CountDownToGreeting();
    }
    FadeFlash();
    // A character that stands still would otherwise send the same picture to the screen on every tick.
    Window().InvalidateIfChanged();
    DrainQueue();
}

void TTestPlug::AdvanceDance(double song_position) {
    TSynthOSDForm& window = Window();
    window.Phase = DancePhase(song_position, window.Speed);
    // This also holds while the song stands still, and when it jumps back.
    const bool cycle_ended = window.Phase <= window.PrevPhase;
    if (cycle_ended || (!window.Sync && window.Move != kFreestyle)) {
        window.ShownRow = window.Mirror ? MirroredRow(NextRow()) : NextRow();
        window.RandomMove = RandomFreestyleRow(sheet_->NumMoves());
    }
    window.PrevPhase = window.Phase;
}

int TTestPlug::NextRow() const {
    if (!SongPlaying)
        return kIdleRow;
    const int move = Window().Move;
    return move == kFreestyle ? Window().RandomMove : move - 1;
}

void TTestPlug::FollowParams() {
    PlaceWindow();
    if (const bool visible = Params[kParamVisible] > 0; Window().Visible_Anim() != visible)
        Window().SetVisible_Anim(visible);
}

// The position is that of the figure's feet; the reflection hangs below it.
void TTestPlug::PlaceWindow() {
    const TRect content = Window().ContentRect();
    const TPoint corner{ScreenCoordinate(Params[kParamX]) - content.Width() / 2,
                        ScreenCoordinate(Params[kParamY]) - content.Height()};
    if (corner != content.TopLeft())
        Window().SetContentRect(content.Moved(corner - content.TopLeft()), true);
}

void TTestPlug::CountDownToGreeting() {
    if (GreetingCountdown > 0 && --GreetingCountdown == 0)
        Window().Say(L"Hi !", kGreetingWidth);
}

void TTestPlug::FadeFlash() {
    float& flash = Window().Flash;
    if (flash > 0) {
        const auto intervals = static_cast<float>(GetSharedAnimTimer().GetSkippedTicks() + 1);
        flash = std::max(flash - intervals * kFlashFadePerInterval, 0.0f);
    }
}

// A flood of notes must not hold the tick up: it takes no more than the ring holds now, and updates each control once.
void TTestPlug::DrainQueue() {
    std::array<bool, kParamCount> out_of_date{};
    for (int left = Queue.Count(); left > 0; --left) {
        const TLFFIFOMsg* const message = Queue.ReadNext();
        if (!message)
            break;
        if (message->Msg == kUpdateControlMessage)
            out_of_date[message->Param1] = true;
    }
    for (int index = 0; index < kParamCount; ++index) {
        if (out_of_date[index])
            AccessParam(index, Params[index], kParamUpdateControl);
    }
}

}  // namespace zazodi
