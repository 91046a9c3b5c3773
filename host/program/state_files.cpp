/*
 * Saves the plug-in's state to a file of the user's choice and loads it back, as raw bytes with
 * nothing added. A cancelled dialog ends either function quietly.
 */
#include "host/program/state_files.h"

#include <commdlg.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/errors.h"

namespace zazodi::host {

namespace {

// Empty when the user cancels.
std::filesystem::path AskForFile(HWND owner, BOOL(WINAPI* dialog)(OPENFILENAMEW*), DWORD flags) {
    // The zeroed buffer makes the dialog open with no file name filled in.
    wchar_t file[4096] = {};
    OPENFILENAMEW request{.lStructSize = sizeof request,
                          .hwndOwner = owner,
                          .lpstrFilter = L"Zazodi state (*.zazodi)\0*.zazodi\0",
                          .lpstrFile = file,
                          .nMaxFile = std::size(file),
                          .Flags = flags | OFN_NOCHANGEDIR | OFN_HIDEREADONLY | OFN_DONTADDTORECENT,
                          .lpstrDefExt = L"zazodi"};
    // A dialog that fails also answers false, and so counts as cancelled.
    return dialog(&request) ? file : L"";
}

}  // namespace

void SaveStateToFile(HWND owner, THostedPlug& plug) {
    const auto file = AskForFile(owner, GetSaveFileNameW, OFN_OVERWRITEPROMPT);
    if (file.empty())
        return;
    // Taken before the file is opened, because opening it empties what was there.
    const std::vector<std::uint8_t> state = plug.SaveState();
    std::ofstream out(file, std::ios::binary);
    // The flush forces buffered bytes out, so that a full disk is noticed here and not lost in the
    // destructor.
    if (!out.write(reinterpret_cast<const char*>(state.data()), std::ssize(state)).flush())
        throw Exception(L"Cannot write " + file.wstring());
}

void LoadStateFromFile(HWND owner, THostedPlug& plug) {
    const auto file = AskForFile(owner, GetOpenFileNameW, OFN_FILEMUSTEXIST);
    if (file.empty())
        return;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw Exception(L"Cannot read " + file.wstring());
    plug.LoadState(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {}));
}

}  // namespace zazodi::host
