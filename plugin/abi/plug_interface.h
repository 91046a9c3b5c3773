#pragma once

// The boundary between the plug-in and its host. Every offset and slot position here is fixed.
// Text that crosses it is zero-terminated UTF-8.

#include <cstddef>
#include <cstdint>

#include "base/win32.h"

struct IStream;

namespace zazodi {

// What the plug-in asks of the host.
enum class THostRequest : std::intptr_t {
    RunParamMenuEntry = 0,  // Index: parameter; Value: entry number
    NamesChanged = 3,       // Value: the TNameSection to query again
    ValueRangeShrunk = 8,   // the new sprite sheet has fewer moves than the old one
    InstanceCreating = 13,
    LocateFile = 14,         // Value: a stored path that names no file; answers the path to use
    GetParamMenuEntry = 18,  // Index: parameter; Value: entry number; answers a THostMenuEntry, null after the last
    MakeStorablePath = 28,   // Value: a path; answers the text to store for it
    InstanceCreated = 29,
    GetSongPosition = 37,  // Value: a double that the host fills
    GetMainWindow = 46,    // answers a window handle
    ShowSettings = 53,     // Value: 1
    Idle = 59,
    GetPathManager = 71,  // answers a host object that the plug-in only keeps
};

// What the host asks of the plug-in. Any other number is answered with 0.
enum class TPlugRequest : std::intptr_t {
    ShowEditor = 0,       // Value: the window to show the editor in, or 0 to hide it
    SetPlaying = 12,      // Value: 1 while the song plays
    GetFileName = 15,     // Index 0; answers the sprite sheet's path, or null for the default sheet
    LoadFile = 18,        // Value: the path of a sprite sheet
    NavigateMenu = 23,    // Index: navigation code; Value: amount; answers 1 when an open menu took it
    GetEditorColor = 33,  // Index 0
    TakeSnapshot = 35,    // Value: a TEditorSnapshot
};

enum class TNameSection : std::int32_t { Param, ParamValue, Note };

// The flags of AccessParam.
inline constexpr std::int32_t kParamSet = 1;
inline constexpr std::int32_t kParamGet = 2;
inline constexpr std::int32_t kParamFromEditor = 4;
inline constexpr std::int32_t kParamUpdateControl = 16;
inline constexpr std::int32_t kParamScaled = 32;  // the value runs from 0 to kParamFullScale
inline constexpr std::int32_t kParamFullScale = 65536;

// The most that QueryName writes, the terminator included.
inline constexpr std::size_t kNameCapacity = 256;

#pragma pack(push, 1)
struct TPlugInfo {
    std::int32_t InterfaceVersion;
    const char* LongName;
    const char* ShortName;
    std::int32_t Flags;
    std::int32_t NumParams;
    std::int32_t Reserved[64];  // the record's true size is the host's; whatever it reads here is zero
};
#pragma pack(pop)

struct TVoiceParams {
    std::byte Unread[8];
    float Pitch;  // in cents: the note number times 100
};

// The pixels are 24-bit, blue first, bottom-up, with no gaps between the rows.
struct TEditorSnapshot {
    void* Pixels;
    std::int32_t MaxWidth;
    std::int32_t MaxHeight;
    std::int32_t Unused;
    std::int32_t Width;  // the plug-in renders only while this is 0
    std::int32_t Height;
};

struct THostMenuEntry {
    static constexpr std::int32_t kDisabled = 1;
    static constexpr std::int32_t kChecked = 2;

    const char* Caption;
    std::int32_t Flags;
};

// Owned by the host. Every call begins with the tag that the host gave to CreatePlugInstance.
class THostCallbacks {
public:
    virtual std::intptr_t Request(std::intptr_t tag, THostRequest id, std::intptr_t index, std::intptr_t value) = 0;
    virtual void NotifyParamChanged(std::intptr_t tag, std::intptr_t index, std::intptr_t value) = 0;
    virtual void ShowHint(std::intptr_t tag, const char* text) = 0;
    virtual void UncalledSlot3() {}
    virtual void UncalledSlot4() {}
    virtual void EndVoice(std::intptr_t voice_tag, std::intptr_t zero) = 0;

    std::byte Unread[8]{};
    HWND AppWindow = nullptr;

protected:
    ~THostCallbacks() = default;
};

// Owned by the host, which ends it with DestroyInstance. Only StartVoice may be called off the
// user-interface thread. The destructor is not virtual here because it would take two table slots.
class TVidavPlug {
public:
    virtual void DestroyInstance() noexcept = 0;
    virtual std::intptr_t HandleRequest(TPlugRequest id, std::intptr_t index, std::intptr_t value) noexcept = 0;
    virtual void HostCall2() noexcept {}
    virtual void StoreOrLoadState(IStream* stream, std::int32_t save) noexcept = 0;
    virtual void QueryName(TNameSection section, std::int32_t index, std::int32_t value, char* buffer) noexcept = 0;
    virtual std::intptr_t HandleEvent(std::int32_t /*id*/, std::int32_t /*value*/) noexcept { return 0; }
    virtual std::int32_t AccessParam(std::int32_t index, std::int32_t value, std::int32_t flags) noexcept = 0;
    virtual std::intptr_t HostCall7() noexcept = 0;
    virtual void HostCall8() noexcept {}
    virtual std::intptr_t StartVoice(const TVoiceParams* voice, std::intptr_t voice_tag) noexcept = 0;
    virtual void HostCall10() noexcept {}
    virtual void HostCall11() noexcept {}
    virtual std::intptr_t HostCall12() noexcept { return 0; }
    virtual std::intptr_t HostCall13() noexcept = 0;
    virtual std::intptr_t HostCall14() noexcept = 0;
    virtual std::intptr_t HostCall15() noexcept = 0;
    virtual std::intptr_t HostCall16() noexcept = 0;
    virtual std::intptr_t HostCall17() noexcept = 0;
    virtual std::intptr_t HostCall18() noexcept = 0;
    virtual std::intptr_t HostCall19() noexcept = 0;

    std::intptr_t HostTag = 0;
    const TPlugInfo* Info = nullptr;
    HWND EditorHandle = nullptr;
    std::byte Reserved[136]{};
    THostCallbacks* Host = nullptr;

protected:
    ~TVidavPlug() = default;
};

// The library's one export. Answers null after telling the user why.
using TCreatePlugInstance = TVidavPlug*(THostCallbacks* host, std::intptr_t tag);

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(offsetof(TVidavPlug, HostTag) == 8 && offsetof(TVidavPlug, Info) == 16 &&
              offsetof(TVidavPlug, EditorHandle) == 24 && offsetof(TVidavPlug, Host) == 168 &&
              sizeof(TVidavPlug) == 176);
static_assert(offsetof(THostCallbacks, AppWindow) == 16);
#pragma GCC diagnostic pop
static_assert(offsetof(TPlugInfo, LongName) == 4 && offsetof(TPlugInfo, ShortName) == 12 &&
              offsetof(TPlugInfo, Flags) == 20 && offsetof(TPlugInfo, NumParams) == 24);
static_assert(offsetof(TVoiceParams, Pitch) == 8);
static_assert(offsetof(TEditorSnapshot, MaxWidth) == 8 && offsetof(TEditorSnapshot, MaxHeight) == 12 &&
              offsetof(TEditorSnapshot, Width) == 20 && offsetof(TEditorSnapshot, Height) == 24);
static_assert(offsetof(THostMenuEntry, Flags) == 8);

}  // namespace zazodi
