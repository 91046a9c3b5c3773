#pragma once

#include "controls/frames/vector/frame_look.h"

namespace zazodi {

class TDIB;

// What a body painter works with. The engine holds the face's path, and its stroke band is the rim.
struct TFrameBody {
    TDIB& DIB;
    IAggEngine& Engine;
    const TBtnFrameParams& Params;
    const TFrameLook& Look;
    float OutlineRoom;
    TFrameRect Face;
    // A painter may narrow it.
    TFrameRect Content;
};

void PaintSoberBody(TFrameBody& body);
void PaintChannelBody(TFrameBody& body);
void PaintComboBody(TFrameBody& body);
void PaintDistinctArrowBody(TFrameBody& body);
void PaintFlatBody(TFrameBody& body);
void PaintGlassBody(TFrameBody& body);
void PaintPlainBody(TFrameBody& body);
void PaintTitleBarBody(TFrameBody& body);
void PaintSunkenBody(TFrameBody& body);
void PaintDigiWheelBody(TFrameBody& body);
void PaintLineBody(TFrameBody& body);
void PaintFilledLineBody(TFrameBody& body);
void PaintPadBody(TFrameBody& body);
void PaintSplitPadBody(TFrameBody& body);

}  // namespace zazodi
