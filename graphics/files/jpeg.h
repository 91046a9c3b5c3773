#pragma once

#include "framework/drawing/ole_graphic.h"

namespace zazodi {

// A JPEG file, decoded by the system and measured in pixels of the screen.
class TTinyGifImage : public TOleGraphic {
public:
    // Works while another program has the file open for writing.
    void LoadFromFile(const std::wstring& file_name) override;
    void LoadFromStream(TStream& stream) override;
};

void RegisterJpegFormat();
void UnregisterJpegFormat();

}  // namespace zazodi
