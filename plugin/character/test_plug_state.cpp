// The character's state in the host's project.
#include "plugin/character/test_plug.h"

#include <objidl.h>

#include <algorithm>

#include "base/scope_exit.h"
#include "controls/button/check_box.h"
#include "controls/slider/vector_slider.h"
#include "framework/system/text.h"
#include "plugin/character/osd_form.h"
#include "plugin/character/sprite_sheet.h"
#include "plugin/editor/synth_form.h"
#include "plugin/model/state_format.h"
#include "runtime/windows/file_tools.h"

namespace zazodi {
namespace {

// Only malformed bytes fail to come back from a conversion.
bool IsValidUtf8(const std::string& bytes) {
    // A lone FF, for example, is read as U+FFFD and comes back as EF BF BD, which differs from
    // what went in.
    return ToUtf8(FromUtf8(bytes)) == bytes;
}

}  // namespace

void TTestPlug::StoreOrLoadState(IStream* stream, std::int32_t save) noexcept {
    const auto write = [stream](const void* bytes, std::size_t count) { stream->Write(bytes, count, nullptr); };
    const auto read = [stream](void* bytes, std::size_t count) { stream->Read(bytes, count, nullptr); };
    if (stream)
        Serve([&] { save ? WriteState(write, CaptureState()) : RestoreState(ReadState(read)); });
}

TPlugState TTestPlug::CaptureState() {
    const TSynthEditorForm& editor = Editor();
    TPlugState state{.Reflect = editor.ReflectAWheel->Value(),
                     .Sync = editor.SyncBox->Checked(),
                     .Clickable = editor.ClickableBox->Checked(),
                     .OnDesktop = editor.OnDesktopBox->Checked(),
                     .StayOnTop = editor.StayOnTopBox->Checked()};
    // Each value is loaded on its own, so a note that plays meanwhile may show up in some of the
    // copies and not in others.
    std::ranges::copy(Params, state.Params.begin());
    // The default sheet is stored as an empty path, which LocateSheet turns into the default
    // artwork of the installation that opens the project.
    if (!sheet_->IsDefault())
        state.SheetPath = ToUtf8(TranslatePath(THostRequest::MakeStorablePath, ToUtf8(sheet_->FileName)));
    return state;
}

// The parameters come first, since loading the sheet already places the window by X and Y. They
// are applied again at the end, because AdoptSheet has set the window and the list to the initial
// move, and the stored move can only be limited properly once the new sheet's number of moves is
// known.
void TTestPlug::RestoreState(const TPlugState& state) {
    for (int index = 0; index < kParamCount; ++index)
        Params[index] = state.Params[index];

    std::wstring sheet_file;
    {
        const ScopedValue restoring(Restoring, true);
        Window().Hide();
        RestoreEditorSettings(state);
        sheet_file = LocateSheet(state.SheetPath);
        // Run after all the settings are in place, because ClickableBoxClick reads three boxes
        // together and recreates the window from them.
        Editor().ReflectAWheelChange();
        Editor().ClickableBoxClick();
    }
    // If this fails, the old sheet stays and the rest of the state is still applied.
    LoadSpriteSheet(sheet_file);
    PlaceWindow();
    Window().SetVisible_Anim(Params[kParamVisible] > 0);
    ApplyAllParams();
    // A negative count never reaches zero in CountDownToGreeting, so a restored character does not
    // say hello.
    GreetingCountdown = kNoGreeting;
}

void TTestPlug::RestoreEditorSettings(const TPlugState& state) {
    const TSynthEditorForm& editor = Editor();
    editor.ReflectAWheel->UpdateValue(state.Reflect, true);
    editor.SyncBox->SetDownAndClick(state.Sync, true);
    editor.ClickableBox->SetDownAndClick(state.Clickable, true);
    editor.OnDesktopBox->SetDownAndClick(state.OnDesktop, true);
    editor.StayOnTopBox->SetDownAndClick(state.StayOnTop, true);
}

std::wstring TTestPlug::LocateSheet(const std::string& stored_path) {
    if (stored_path.empty() || !IsValidUtf8(stored_path))
        return DefaultArtworkPath;
    const std::wstring file_name = FromUtf8(stored_path);
    // The host is asked only when the file is not where the project says, for instance after the
    // project was moved to another computer.
    return SafeFileExists(file_name) ? file_name : TranslatePath(THostRequest::LocateFile, stored_path);
}

// A host without an answer leaves the path as it was. Whatever in the answer is not UTF-8 becomes replacement
// characters, so that a stored answer always reads back as a path.
std::wstring TTestPlug::TranslatePath(THostRequest request, const std::string& path) {
    // The answer is a pointer to the host's text and is converted at once. If the host has dropped
    // the character during the request, the answer is ignored and the path stays as it was.
    const std::intptr_t answer = Request(request, 0, reinterpret_cast<std::intptr_t>(path.c_str()));
    return FromUtf8(answer && !Retired() ? reinterpret_cast<const char*>(answer) : path);
}

}  // namespace zazodi
