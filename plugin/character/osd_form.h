#pragma once

#include <atomic>

#include "forms/layered/layered_form_ex.h"
#include "plugin/character/character_painter.h"
#include "plugin/model/dance.h"

namespace zazodi {

class TDropFileTarget;
class TTestPlug;

// The window in which the character dances. The plug-in's tick keeps the fields up to date; this paints what they say.
class TSynthOSDForm : public TLayeredFormEx {
public:
    explicit TSynthOSDForm(TTestPlug* plug) : Plug(plug) {}

    // Fixes the size of the content, which is one frame of the sprite sheet.
    void SetFrameSize(TSize size);
    // Hides the window, and applies Clickable and OnDesktop.
    void ApplyPlacement();
    void ShowIfVisible();
    // Floats a text up from the character's head. `width` is a guess, by which it is centred.
    void Say(const std::wstring& text, int width);
    // For changes that reach the picture only through the fields below. Whatever else changes it repaints by itself.
    void InvalidateIfChanged();

    // Null once the instance has retired.
    TTestPlug* Plug;
    TDropFileTarget* DropFileTarget = nullptr;

    bool Clickable = true;
    // A child of the desktop stays when the host is minimised.
    bool OnDesktop = true;
    // A new move waits for the end of the cycle.
    bool Sync = true;
    int Reflect = 64;
    float Blend = 0.25f;
    // Dance cycles for each unit of the song position.
    float Speed = 0.5f;
    // The thread that plays notes writes these two.
    std::atomic<int> Move = kFreestyle;
    std::atomic<bool> Mirror = false;

    float Phase = 0;
    float PrevPhase = 0;
    // Negative when mirrored.
    int ShownRow = kIdleRow;
    // The row that Freestyle will take next.
    int RandomMove = kIdleRow;
    float Flash = 0;

protected:
    void ReadLayout() override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void WMDwmCompositionChanged(TMessage& message) override { DefaultHandler(message); }

private:
    void FormCreate();
    void FormDestroy() { Plug = nullptr; }
    void FormPaint();
    void FormMouseDown(TMouseButton button, TShiftState shift);
    void BoundsChanged();
    void DropFileTargetDrop();

    TCharacterPicture CurrentPicture() const;
    TCharacterPose CurrentPose() const;
    void ReportPosition();

    TCharacterPicture painted_;
};

}  // namespace zazodi
