/*
 * Loads sprite sheets and shares them through a cache, in which one path stands for one sheet. The
 * names file decides the number of rows, and the image is then divided evenly into rows and
 * columns. Users take and give back sheets with AcquireSpriteSheet and ReleaseSpriteSheet, which
 * count the references; the last release deletes the sheet.
 */
#include "plugin/character/sprite_sheet.h"

#include <memory>

#include "base/numeric.h"
#include "controls/metrics/disp_metrics.h"
#include "framework/components/guard.h"
#include "framework/system/errors.h"
#include "framework/system/paths.h"
#include "runtime/windows/file_tools.h"
#include "runtime/windows/windows_tools.h"

namespace zazodi {
namespace {

constexpr int kBlankFrameSize = 64;

std::wstring NamesFileOf(const std::wstring& image_file) {
    return ChangeFileExt(image_file, L".txt");
}

// A failure to load the default artwork yields a blank sheet, so there is something to paint. With
// other files the exception goes on to the caller.
std::unique_ptr<TSpriteSheet> LoadNewSheet(const std::wstring& file_name) {
    auto sheet = std::make_unique<TSpriteSheet>();
    if (!SamePath(file_name, DefaultArtworkPath))
        sheet->LoadSheet(file_name);
    else if (!Guarded([&] { sheet->LoadSheet(file_name); }))
        sheet->MakeBlank();
    return sheet;
}

TSpriteSheet* CachedSheet(const std::wstring& file_name) {
    for (TSpriteSheet* const sheet : SpriteSheetCache) {
        if (SamePath(sheet->FileName, file_name))
            return sheet;
    }
    auto sheet = LoadNewSheet(file_name);
    SpriteSheetCache.Add(sheet.get());
    // The cache holds a plain pointer; from here on the reference count, raised by
    // AcquireSpriteSheet, decides how long the sheet lives.
    return sheet.release();
}

}  // namespace

void TSpriteSheet::LoadSheet(const std::wstring& file_name) {
    // A new number for each load tells sheets apart even when one is allocated at the address of a
    // deleted one.
    Generation = NewGeneration();
    FileName = file_name;
    // The names come first, because both the image's minimum height and the frame height depend on
    // Rows.
    LoadNames();
    LoadImage32();
    MeasureFrames();
    ReduceForScreen();
    if (Bitmap.Width() % FrameWidth != 0 || Bitmap.Height() % FrameHeight != 0)
        HintMessageBox(L"Error|Bitmap size is incorrect.", MB_ICONERROR);
}

// Leaves FileName as it is: after a failed LoadSheet it already holds the path, by which the cache
// finds the blank sheet again.
void TSpriteSheet::MakeBlank() {
    Generation = NewGeneration();
    Names.Clear();
    Rows = 1;
    Bitmap.Clear();
    Bitmap.SetSizeEx(Columns * kBlankFrameSize, kBlankFrameSize, 32);
    MeasureFrames();
}

std::uint64_t TSpriteSheet::NewGeneration() {
    static std::uint64_t generations = 0;
    return ++generations;
}

bool TSpriteSheet::IsDefault() const {
    return SamePath(FileName, DefaultArtworkPath);
}

TRect TSpriteSheet::FrameRect(int row, int column) const {
    // A row out of range gives the nearest existing one; the column is not checked.
    return Bounds(column * FrameWidth, std::clamp(row, 0, Rows - 1) * FrameHeight, FrameWidth, FrameHeight);
}

void TSpriteSheet::LoadNames() {
    const std::wstring own_names = NamesFileOf(FileName);
    Names.LoadFromFile(SafeFileExists(own_names) ? own_names : NamesFileOf(DefaultArtworkPath));
    // At least one row, since the frame height is divided by this.
    Rows = std::max(1, Names.Count());
}

void TSpriteSheet::LoadImage32() {
    Bitmap.LoadFromFile(FileName);
    if (Bitmap.GetEmpty())
        throw EInvalidGraphic(ExtractFileName(FileName) + L" holds no image.");
    Bitmap.SetBitCount(32);
    // Grows a tiny image to at least one pixel per frame, so that no frame measures 0.
    Bitmap.ResizeKeep(std::max(Bitmap.Width(), Columns), std::max(Bitmap.Height(), Rows));
}

void TSpriteSheet::MeasureFrames() {
    FrameWidth = Bitmap.Width() / Columns;
    FrameHeight = Bitmap.Height() / Rows;
}

void TSpriteSheet::ReduceForScreen() {
    const double scale = static_cast<double>(MainMetrics.PPI) / Bitmap.EffectiveDPI();
    // Sheets are shrunk for a screen of lower resolution than the image, but not enlarged.
    if (scale >= 1)
        return;
    // Each factor is adjusted so that the frames keep a whole number of pixels.
    const auto factor = [scale](int frame_length, int frames, int image_length) {
        // For 8 frames of 101 pixels at a scale of 0.75, a frame becomes 76 pixels and the factor
        // 608 / 808, slightly above 0.75.
        return static_cast<double>(std::max(1, Round(frame_length * scale))) * frames / image_length;
    };
    const double x_factor = factor(FrameWidth, Columns, Bitmap.Width());
    Bitmap.Rescale(x_factor, factor(FrameHeight, Rows, Bitmap.Height()));
    Bitmap.DPI = Round(x_factor * MainMetrics.PPI);
    MeasureFrames();
}

// If loading throws, the caller keeps its old sheet and no count has changed.
void AcquireSpriteSheet(TSpriteSheet*& sheet, const std::wstring& file_name) {
    const std::wstring name = SafeFileExists(file_name) ? file_name : DefaultArtworkPath;
    if (sheet && SamePath(sheet->FileName, name))
        return;
    // Loading may show a message box, behind which the old sheet goes on being painted.
    TSpriteSheet* const acquired = CachedSheet(name);
    ++acquired->RefCount;
    ReleaseSpriteSheet(sheet);
    sheet = acquired;
}

void ReleaseSpriteSheet(TSpriteSheet*& sheet) {
    // Clears the caller's pointer before anything is deleted; a null sheet is accepted.
    TSpriteSheet* const released = std::exchange(sheet, nullptr);
    if (released && --released->RefCount < 1) {
        // Leaves the cache before it is deleted, or a later search would read a freed sheet.
        SpriteSheetCache.Remove(released);
        delete released;
    }
}

void FreeSpriteSheetCache() {
    DebugMessage(L"Something went wrong while closing Zazodi, please contact us.", !SpriteSheetCache.Empty());
    SpriteSheetCache.Clear();
}

}  // namespace zazodi
