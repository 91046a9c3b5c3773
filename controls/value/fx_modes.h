#pragma once

// What drives the effect level ("FX") that wheels and buttons fade in and out for their painters.
namespace zazodi {

enum TFXWhen { FX_OnPress, FX_OnOver, FX_OnDemand };
enum TFXBlink { FX_NoBlink, FX_BlinkOnPress, FX_BlinkOnOver };

}  // namespace zazodi
