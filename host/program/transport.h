/*
 * Computes the song position on demand from a steady clock: the beats at the last anchor plus the
 * minutes since then times the tempo. At 120, 30 seconds add 60 beats.
 */
#pragma once

#include <chrono>

namespace zazodi::host {

// The position of an endless song, in beats.
class TTransport {
public:
    bool Playing() const { return playing_; }
    int Tempo() const { return tempo_; }

    double Position() const {
        const std::chrono::duration<double, std::ratio<60>> minutes = Clock::now() - anchor_time_;
        return playing_ ? anchor_position_ + minutes.count() * tempo_ : 0;
    }

    // The song always starts from its beginning.
    void SetPlaying(bool playing) {
        Anchor(0);
        playing_ = playing;
    }

    void SetTempo(int beats_per_minute) {
        // Must precede the new tempo, or the time already played would be recounted at it and the
        // position would jump.
        Anchor(Position());
        tempo_ = beats_per_minute;
    }

private:
    using Clock = std::chrono::steady_clock;

    void Anchor(double position) {
        anchor_position_ = position;
        anchor_time_ = Clock::now();
    }

    bool playing_ = false;
    int tempo_ = 120;
    double anchor_position_ = 0;
    Clock::time_point anchor_time_;
};

}  // namespace zazodi::host
