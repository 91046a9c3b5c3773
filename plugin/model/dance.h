#pragma once

// From the song position to the frames of the sprite sheet.
namespace zazodi {

// A row of the sheet is one cycle of a dance.
inline constexpr int kFramesPerRow = 8;
// Shown while the song is stopped.
inline constexpr int kIdleRow = 0;
// The move that picks another row for every cycle. Any other move m is row m - 1.
inline constexpr int kFreestyle = 0;

// A negative row number stands for the mirror image of a row.
constexpr int MirroredRow(int row) {
    return ~row;
}

constexpr int UnmirroredRow(int row) {
    return row < 0 ? ~row : row;
}

// Both lie in 0 to below 1, whatever the position.
float DancePhase(double song_position, float cycles_per_unit);
float DanglePhase(double song_position);

// The two frames to show, and how much of the first; the second makes up the rest of 255.
struct TFrameMix {
    static constexpr int kUnmixed = 255;

    int Frame = 0;
    int NextFrame = 1;
    int Alpha = kUnmixed;

    friend constexpr bool operator==(const TFrameMix&, const TFrameMix&) = default;
};

// `blend` is the share of each frame's time in which it fades into the next.
TFrameMix MixAt(float phase, float blend);

// Any move's row but the idle one, where there is a choice.
int RandomFreestyleRow(int num_moves);

}  // namespace zazodi
