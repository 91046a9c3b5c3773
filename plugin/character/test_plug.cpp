// The character's life, its requests and its sprite sheet.
#include "plugin/character/test_plug.h"

#include "controls/value/selector.h"
#include "forms/wallpaper/wp_control_form.h"
#include "framework/system/paths.h"
#include "framework/system/text.h"
#include "plugin/character/osd_form.h"
#include "plugin/character/sprite_sheet.h"
#include "plugin/editor/synth_form.h"
#include "runtime/timing/anim_timer_client.h"
#include "runtime/tools/random.h"

namespace zazodi {
namespace {

constexpr char kProductName[] = "Zazodi";
// What the bits mean is the host's affair.
constexpr std::int32_t kPlugFlags = 0x00600451;

// The first move after the idle one.
constexpr int kInitialMove = 2;
constexpr TPoint kInitialPosition{400, 500};
// So that several characters do not stand on each other.
constexpr int kInitialSpread = 400;
// Shows which of the characters an editor belongs to.
constexpr float kEditorShownFlash = 0.7f;

// The comparison is made in upper case, so "dance.png" passes, while "dance.jpeg" and a name
// without an extension do not.
bool HasSheetExtension(const std::wstring& file_name) {
    const std::wstring extension = UpperCase(ExtractFileExt(file_name));
    return extension == L".PNG" || extension == L".BMP" || extension == L".JPG";
}

}  // namespace

constinit const TPlugInfo PlugInfo{.InterfaceVersion = 1,
                                   .LongName = kProductName,
                                   .ShortName = kProductName,
                                   .Flags = kPlugFlags,
                                   .NumParams = kParamCount};

// --- Life

TTestPlug* TTestPlug::CreateInstance(std::intptr_t tag, THostCallbacks& host) noexcept {
    TTestPlug* created = nullptr;
    // An error in here is shown and ends here; `created` is set only after SetUp has finished, so
    // the caller gets either a complete character or null.
    Guarded([&] {
        // NOLINTNEXTLINE(bugprone-unhandled-exception-at-new): the guard catches it.
        auto* const plug = new TTestPlug(tag, host);
        try {
            plug->SetUp();
        } catch (...) {
            // Takes the half-built instance down before the error travels on, since nobody else
            // has a pointer to it yet.
            plug->DestroyInstance();
            throw;
        }
        created = plug;
    });
    return created;
}

// The order matters. The window belongs to the editor form, so the form comes first, and
// AdoptSheet needs both of them as well as a sheet. The tick is registered last, because
// AnimationTick uses all of these without checking for them.
void TTestPlug::SetUp() {
    ConnectToHost();
    Info = &PlugInfo;
    EditorForm = CreateUnique<TSynthEditorForm>(*this);
    Editor().Window = CreateUnique<TSynthOSDForm>(this);

    StartGreetingCountdown();
    AcquireSpriteSheet(sheet_, DefaultArtworkPath);
    AdoptSheet();
    Window().SetVisible_Anim(true);

    // Read after AdoptSheet, which has selected the initial move in the list, so that the
    // parameters start out equal to what the controls show. X and Y have no control and get their
    // values below.
    for (int index = 0; index < kControlledParamCount; ++index)
        Params[index] = Editor().ParamControls[index]->Value();
    Params[kParamX] = kInitialPosition.X + Random(kInitialSpread);
    Params[kParamY] = kInitialPosition.Y;
    ApplyAllParams();
    AddAnimTimerCallback<&TTestPlug::AnimationTick>(this);
}

// The form or its window is missing when SetUp failed early, and then there is nothing to take
// back. Otherwise the window loses its way back to the instance, and the panel leaves the host's
// window.
void TTestPlug::Withdraw() {
    if (!EditorForm || !Editor().Window)
        return;
    Window().Plug = nullptr;
    Window().Hide();
    Editor().SynthPanel->AttachToWindow(nullptr);
}

TTestPlug::~TTestPlug() {
    ReleaseSpriteSheet(sheet_);
}

TSynthEditorForm& TTestPlug::Editor() const {
    return static_cast<TSynthEditorForm&>(*EditorForm);
}

TSynthOSDForm& TTestPlug::Window() const {
    return *Editor().Window;
}

// --- Requests

std::intptr_t TTestPlug::HandleRequest(TPlugRequest id, std::intptr_t index, std::intptr_t value) noexcept {
    return Serve([&] {
        // The base class goes first, and a zero from it counts as no answer. AnswerRequest
        // therefore sees just the requests that the base left at zero.
        const std::intptr_t answer = TNativeVidavPlug::HandleRequest(id, index, value);
        return answer != 0 ? answer : AnswerRequest(id, index, value);
    });
}

std::intptr_t TTestPlug::AnswerRequest(TPlugRequest id, std::intptr_t index, std::intptr_t value) {
    switch (id) {
    case TPlugRequest::ShowEditor:
        ShowEditor(reinterpret_cast<HWND>(value));
        return 0;
    case TPlugRequest::SetPlaying:
        // Any value but 1 counts as stopped, and NextRow then keeps to the idle row.
        SongPlaying = value == 1;
        return 0;
    case TPlugRequest::GetFileName:
        return index == 0 ? reinterpret_cast<std::intptr_t>(SheetPathForHost()) : 0;
    case TPlugRequest::LoadFile:
        LoadHostFile(reinterpret_cast<const char*>(value));
        return 0;
    case TPlugRequest::GetEditorColor:
        return index == 0 ? Editor().SynthPanel->Color().Value : 0;
    default:
        return 0;
    }
}

void TTestPlug::ShowEditor(HWND parent) {
    TWPControlForm& panel = *Editor().SynthPanel;
    if (parent) {
        panel.AttachToWindow(parent);
        Window().Flash = kEditorShownFlash;
    } else {
        // Without a parent the panel goes back to the form that owns it, so it outlives the host's
        // window.
        panel.AttachToControl(nullptr, &Editor());
    }
    // Read after the move, so that the host gets the handle that the panel has in its new place.
    EditorHandle = panel.Handle();
}

void TTestPlug::LoadHostFile(const char* path) {
    // A null path becomes an empty name, which has no extension. Files of other kinds are passed
    // over without a message.
    if (const std::wstring file_name = FromUtf8(path ? path : ""); HasSheetExtension(file_name))
        LoadSpriteSheet(file_name);
}

const char* TTestPlug::SheetPathForHost() {
    if (sheet_->IsDefault())
        return nullptr;
    reported_path_ = ToUtf8(sheet_->FileName);
    return reported_path_.c_str();
}

// --- The sprite sheet

void TTestPlug::LoadSpriteSheet(const std::wstring& file_name) {
    // The host may drop the character while it handles a request; the pin keeps the instance in
    // existence until this method returns.
    const TPlugPin pin(*this);
    // Taken before the exchange, which puts another sheet in `sheet_`. Going from 9 names to 6
    // tells the host that the range shrank; going from 6 to 9 does not.
    const int old_name_count = sheet_->Names.Count();
    if (Retired() || !Guarded([&] { AcquireSpriteSheet(sheet_, file_name); }))
        return;
    if (sheet_->Names.Count() < old_name_count)
        Request(THostRequest::ValueRangeShrunk);
    AdoptSheet();
}

void TTestPlug::AdoptSheet() {
    Editor().ListMoves(sheet_->Names, kInitialMove);
    NoteMap.NumMoves = sheet_->NumMoves();

    TSynthOSDForm& window = Window();
    // The rows that were chosen for the old sheet may not exist in the new one, so all three are
    // chosen again. With 8 rows there are 7 moves, and Move becomes 2, which is row 1.
    window.ShownRow = kIdleRow;
    window.Move = std::min(sheet_->NumMoves(), kInitialMove);
    window.RandomMove = RandomFreestyleRow(sheet_->NumMoves());
    window.SetFrameSize({sheet_->FrameWidth, sheet_->FrameHeight});
    // Comes after the frame size, because the corner is worked out from the size of the content.
    // The feet thus stay on the same point when the new frames are larger or smaller.
    PlaceWindow();
    // Note names contain move names, so the ones that the host has read are out of date now.
    Request(THostRequest::NamesChanged, 0, static_cast<std::intptr_t>(TNameSection::Note));
}

}  // namespace zazodi
