/*
 * Drives one plug-in instance and answers what it asks of the host. Outgoing calls go through
 * plug_, which Create sets and Destroy clears; apart from those two, the methods that call out use
 * it unchecked, so they need a successful Create first. Incoming calls arrive at Request,
 * NotifyParamChanged and ShowHint, which either answer directly or pass the matter on to the
 * std::function members, where an unset one is skipped.
 */
#include "host/hosted_plug.h"

#include <shlwapi.h>

#include <new>
#include <utility>

#include "host/utf8.h"

namespace zazodi::host {

namespace {

// Stands for the program's folder in stored paths, so that a state survives moving that folder.
constexpr char kProgramFolderMark[] = "<host>\\";

struct TParamPreset {
    THostMenuEntry Entry;
    std::int32_t ScaledValue;
};

constexpr TParamPreset kParamPresets[] = {
    {{"Set to minimum", 0}, 0},
    {{"Set to middle", 0}, kParamFullScale / 2},
    {{"Set to maximum", 0}, kParamFullScale},
};

const TParamPreset* PresetAt(std::intptr_t entry) {
    return entry >= 0 && entry < std::ssize(kParamPresets) ? &kParamPresets[entry] : nullptr;
}

// The stream takes its own copy of the bytes, so the span need not outlive this call. An empty
// span gives an empty stream that grows as it is written.
UniqueInterface<IStream> MemoryStream(std::span<const std::uint8_t> bytes) {
    UniqueInterface<IStream> stream(SHCreateMemStream(bytes.data(), bytes.size()));
    if (!stream)
        throw std::bad_alloc();
    return stream;
}

}  // namespace

THostedPlug::THostedPlug(HWND main_window) {
    AppWindow = main_window;
}

THostedPlug::~THostedPlug() {
    Destroy();
}

bool THostedPlug::Create(TCreatePlugInstance* create) {
    // Any earlier instance goes first. While create runs, plug_ is still null, so a request made
    // from inside it must not count on plug_.
    Destroy();
    plug_ = create(this, Tag());
    return plug_ != nullptr;
}

void THostedPlug::Destroy() {
    // plug_ is cleared before the instance is destroyed, so callbacks during destruction find it
    // null and a second Destroy does nothing.
    if (TVidavPlug* plug = std::exchange(plug_, nullptr))
        plug->DestroyInstance();
}

HWND THostedPlug::ShowEditor(HWND parent) {
    plug_->HandleRequest(TPlugRequest::ShowEditor, 0, reinterpret_cast<std::intptr_t>(parent));
    return plug_->EditorHandle;
}

void THostedPlug::SetPlaying(bool playing) {
    plug_->HandleRequest(TPlugRequest::SetPlaying, 0, playing);
}

void THostedPlug::PlayNote(int note) {
    const TVoiceParams voice{.Pitch = static_cast<float>(note) * 100};
    plug_->StartVoice(&voice, note);
}

std::string THostedPlug::Name(TNameSection section, int index, int value) {
    // The zeroed buffer makes the name empty when the plug-in writes nothing.
    char name[kNameCapacity] = {};
    plug_->QueryName(section, index, value, name);
    return name;
}

std::vector<std::uint8_t> THostedPlug::SaveState() {
    const auto stream = MemoryStream({});
    plug_->StoreOrLoadState(stream.get(), true);

    ULARGE_INTEGER size{};
    IStream_Size(stream.get(), &size);
    std::vector<std::uint8_t> state(size.LowPart);
    // Storing leaves the stream's position at its end; without going back to the start, the read
    // would get no bytes.
    IStream_Reset(stream.get());
    IStream_Read(stream.get(), state.data(), state.size());
    return state;
}

void THostedPlug::LoadState(std::span<const std::uint8_t> state) {
    plug_->StoreOrLoadState(MemoryStream(state).get(), false);
}

std::intptr_t THostedPlug::Request(std::intptr_t, THostRequest id, std::intptr_t index, std::intptr_t value) {
    switch (id) {
    case THostRequest::GetParamMenuEntry: {
        // Entries 0 to 2 give a pointer to static data, which stays valid after the call. Any
        // other index gives 0.
        const TParamPreset* preset = PresetAt(value);
        return preset ? reinterpret_cast<std::intptr_t>(&preset->Entry) : 0;
    }
    case THostRequest::RunParamMenuEntry:
        if (const TParamPreset* preset = PresetAt(value); preset && plug_)
            plug_->AccessParam(static_cast<int>(index), preset->ScaledValue,
                               kParamSet | kParamUpdateControl | kParamScaled);
        return 0;
    // This and LocateFile are each other's inverse. With the program in C:\Host\, the path
    // C:\Host\Art\a.png is stored as <host>\Art\a.png and later turned back. Both prefixes end in
    // a backslash, so a folder such as C:\Host2 does not match.
    case THostRequest::MakeStorablePath:
        return AnswerPath(value, Narrow(ProgramFolder()), kProgramFolderMark);
    case THostRequest::LocateFile:
        return AnswerPath(value, kProgramFolderMark, Narrow(ProgramFolder()));
    case THostRequest::GetSongPosition:
        // The value is the address of the caller's double, which stays untouched when no
        // SongPosition is set.
        if (SongPosition)
            *reinterpret_cast<double*>(value) = SongPosition();
        return 0;
    case THostRequest::GetMainWindow:
        return reinterpret_cast<std::intptr_t>(AppWindow);
    case THostRequest::GetPathManager:
        return Tag();
    case THostRequest::ShowSettings:
        if (OnShowSettings)
            OnShowSettings();
        return 0;
    // We cache no names or ranges and have no background work, so these notices ask nothing of us.
    case THostRequest::NamesChanged:
    case THostRequest::ValueRangeShrunk:
    case THostRequest::InstanceCreating:
    case THostRequest::InstanceCreated:
    case THostRequest::Idle:
        return 0;
    }
    return 0;
}

void THostedPlug::NotifyParamChanged(std::intptr_t, std::intptr_t index, std::intptr_t value) {
    if (OnParamChanged)
        OnParamChanged(static_cast<int>(index), static_cast<int>(value));
}

void THostedPlug::ShowHint(std::intptr_t, const char* text) {
    if (OnHint)
        OnHint(text);
}

std::intptr_t THostedPlug::AnswerPath(std::intptr_t path, const std::string& old_prefix,
                                      const std::string& new_prefix) {
    // The answer points into this member, so it holds only until the next path request. A path
    // without the old prefix comes back unchanged.
    path_answer_ = reinterpret_cast<const char*>(path);
    if (path_answer_.starts_with(old_prefix))
        path_answer_.replace(0, old_prefix.size(), new_prefix);
    return reinterpret_cast<std::intptr_t>(path_answer_.c_str());
}

}  // namespace zazodi::host
