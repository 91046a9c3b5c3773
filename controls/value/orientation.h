/*
 * Names the two ways in which a track bar can lie.
 */
#pragma once

namespace zazodi {

enum TTrackBarOrientation { trHorizontal, trVertical };

}  // namespace zazodi
