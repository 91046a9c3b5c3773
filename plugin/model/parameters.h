#pragma once

#include <cstdint>

namespace zazodi {

// The host's parameters, by index. Those before kParamX have a control in the editor, whose Tag is the index.
enum TParamIndex : int { kParamMove, kParamMirror, kParamVisible, kParamBlend, kParamSpeed, kParamX, kParamY };
inline constexpr int kParamCount = kParamY + 1;
inline constexpr int kControlledParamCount = kParamX;

inline constexpr int kMaxBlend = 256;
inline constexpr int kMaxReflect = 256;
// These two ranges reach equally far below 0.
inline constexpr int kMaxSpeed = 96;
inline constexpr int kMaxCoordinate = 8192;

// From the host's scale of 0 to 65536. A value beyond that scale gives one beyond the range.
int ScaleToRange(std::int32_t scaled, int min, int max);
int ScaleToCoordinate(std::int32_t scaled);

// What a parameter's value does. The host and a stored state may supply any value, so each is held to its range.
float BlendFraction(int value);
// Dance cycles for each unit of the song position.
float CyclesPerUnit(int value);
int ScreenCoordinate(int value);

}  // namespace zazodi
