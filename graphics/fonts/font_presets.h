#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/fonts/quick_font.h"

namespace zazodi {

// Where font files are sought, each with a trailing backslash: the Windows fonts folder, then our own.
inline std::vector<std::wstring> FontFolders;
inline std::vector<std::unique_ptr<TQuickFont>> FontPresets;

void AddFontFolder(const std::wstring& folder);
// The first of FontFolders; empty before start-up.
std::wstring WindowsFontsFolder();

// The path of a font file given with or without folder and extension. A file that exists nowhere is placed in the
// first folder, and the font cache finds a substitute.
std::wstring LocateFontFile(std::wstring file);

// The index in FontPresets, ignoring ASCII case, or -1.
int FindFontPreset(std::wstring_view name);

// Sets the folders, then builds the presets.
void InitFontPresets();
// From Segoe UI where the first folder has it, else from Open Sans.
void BuildFontPresets();
void FreeFontPresets();

// Loads the font-cache library and builds the presets. Later steps need FontCacheLibraryReady.
void InitQuickFonts();
void DoneQuickFonts();

}  // namespace zazodi
