// The character's parameters, their names, and the notes that set them.
#include <algorithm>

#include "controls/value/selector.h"
#include "framework/system/text.h"
#include "plugin/character/osd_form.h"
#include "plugin/character/test_plug.h"
#include "plugin/editor/synth_form.h"

namespace zazodi {
namespace {

// The pitch of a voice comes in cents: 6000 gives note 60, and 6049 is rounded to 60 too.
constexpr float kNotesPerCent = 0.01f;
// We make no sound, so there is no voice for the host to keep.
constexpr std::intptr_t kNoVoice = -1;

// In UTF-8 every byte of a character after its first has the form 10xxxxxx.
bool IsUtf8Continuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

void CopyName(const std::wstring& name, char* buffer) {
    const std::string bytes = ToUtf8(name);
    // One byte is kept back for the terminator. If the cut falls inside a character, the loop
    // steps back to its first byte, and the whole character is dropped: with C3 A9 across the
    // limit, it moves from A9 to C3. A name that fits is not shortened, since bytes[size()] is a
    // zero.
    std::size_t length = std::min(bytes.size(), kNameCapacity - 1);
    while (IsUtf8Continuation(bytes[length]))
        --length;
    buffer[bytes.copy(buffer, length)] = '\0';
}

}  // namespace

// --- Parameters

std::int32_t TTestPlug::AccessParam(std::int32_t index, std::int32_t value, std::int32_t flags) noexcept {
    return Serve([&] {
        // An unknown index changes nothing and gives the caller its own value back.
        if (index < 0 || index >= kParamCount)
            return value;
        // X and Y come after the controlled parameters and have no control, so they are scaled as
        // coordinates and leave no control to update.
        TCustomSelector* const control = index < kControlledParamCount ? Editor().ParamControls[index] : nullptr;
        if (flags & kParamScaled)
            value = control ? ScaleToRange(value, control->Min(), control->Max()) : ScaleToCoordinate(value);
        // Setting wins when both flags are given. With neither, `value` stays as it came, and
        // DrainQueue relies on this to bring a control up to date without storing anything.
        if (flags & kParamSet)
            StoreParam(index, value);
        else if (flags & kParamGet)
            value = Params[index];
        if (control && (flags & kParamUpdateControl))
            control->UpdateValue(value, false);
        return value;
    });
}

// The tick applies the visibility and the position.
void TTestPlug::StoreParam(int index, int value) {
    // The array keeps the raw value and the window gets a usable one. With 7 moves, a value of 12
    // stays 12 here while Move becomes 7. The limit is read from the atomic in NoteMap and not
    // from the sheet, because a note may arrive on another thread while the sheet is exchanged.
    Params[index] = value;
    TSynthOSDForm& window = Window();
    switch (index) {
    case kParamMove:
        window.Move = std::clamp(value, kFreestyle, NoteMap.NumMoves.load());
        break;
    case kParamMirror:
        window.Mirror = value > 0;
        break;
    case kParamBlend:
        window.Blend = BlendFraction(value);
        break;
    case kParamSpeed:
        window.Speed = CyclesPerUnit(value);
        break;
    }
}

void TTestPlug::ApplyAllParams() {
    for (int index = 0; index < Info->NumParams; ++index)
        AccessParam(index, Params[index], kParamSet | kParamUpdateControl);
}

// --- Notes

std::intptr_t TTestPlug::StartVoice(const TVoiceParams* voice, std::intptr_t voice_tag) noexcept {
    // A pin is not for this thread, so nothing of the instance is used once the host may have had a say.
    THostCallbacks& host = *Host;
    if (voice)
        Guarded([&] { PlayNote(Round(voice->Pitch * kNotesPerCent)); });
    // The voice is ended even when it was null or PlayNote failed, as no sound follows that could
    // end it later.
    host.EndVoice(voice_tag, 0);
    return kNoVoice;
}

void TTestPlug::PlayNote(int note) {
    const TNoteAction action = NoteMap[note];
    if (action.Kind == TNoteAction::naMove) {
        // Sent only when it differs, so that a run of moves with the same mirroring does not fill
        // the queue with needless updates.
        if (Params[kParamMirror] != action.Mirrored)
            PlayParam(kParamMirror, action.Mirrored);
        PlayParam(kParamMove, action.Move);
    } else if (action.Kind != TNoteAction::naNothing) {
        // Only the parameter changes here, to 1 for show and 0 for hide; FollowParams shows or
        // hides the window on a later tick.
        PlayParam(kParamVisible, action.Kind == TNoteAction::naShow);
    }
}

void TTestPlug::PlayParam(int index, int value) {
    // The value takes effect at once, on whatever thread plays the note. The control must wait for
    // DrainQueue, which runs on the tick.
    StoreParam(index, value);
    Queue.PostMsg(kUpdateControlMessage, index, 0);
}

// --- Names

void TTestPlug::QueryName(TNameSection section, std::int32_t index, std::int32_t value, char* buffer) noexcept {
    Serve([&] {
        // Without a name the buffer stays untouched. A note that does nothing has an empty name,
        // which is written as an empty string.
        if (const std::optional<std::wstring> name = NameOf(section, index, value); name && buffer)
            CopyName(*name, buffer);
    });
}

std::optional<std::wstring> TTestPlug::NameOf(TNameSection section, int index, int value) const {
    const TSynthEditorForm& editor = Editor();
    switch (section) {
    case TNameSection::Param:
        if (index >= 0 && index < kControlledParamCount)
            return GetLongHint(editor.ParamControls[index]->Hint);
        if (index == kParamX || index == kParamY)
            return index == kParamX ? L"X coordinate" : L"Y coordinate";
        break;
    case TNameSection::ParamValue:
        // These are the editor's names and not the sheet's rows: they include Freestyle and lack
        // the drag row, so they can be indexed by move number.
        if (index == kParamMove && value >= 0 && value < editor.MoveNames().Count())
            return editor.MoveNames()[value];
        break;
    case TNameSection::Note:
        if (index >= 0 && index < kNoteCount)
            return NoteName(index);
        break;
    }
    return std::nullopt;
}

std::wstring TTestPlug::NoteName(int note) const {
    const TNoteAction action = NoteMap[note];
    switch (action.Kind) {
    case TNoteAction::naMove:
        return (action.Mirrored ? L"M " : L"") + Editor().MoveNames()[action.Move];
    case TNoteAction::naHide:
        return L"Hide";
    case TNoteAction::naShow:
        return L"Show";
    case TNoteAction::naNothing:
        break;
    }
    return {};
}

}  // namespace zazodi
