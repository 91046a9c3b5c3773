/*
 * Hands notes from the calling thread to a worker, which starts them in order of arrival.
 */
#include "host/program/note_player.h"

namespace zazodi::host {

TNotePlayer::TNotePlayer(THostedPlug& plug)
    : thread_([this, &plug](const std::stop_token& stop) { Run(stop, plug); }) {}

void TNotePlayer::Play(int note) {
    const std::lock_guard lock(mutex_);
    notes_.push(note);
    notes_waiting_.notify_one();
}

void TNotePlayer::Run(const std::stop_token& stop, THostedPlug& plug) {
    std::unique_lock lock(mutex_);
    // After a stop request the wait still answers true while notes remain, so the queue is emptied
    // first.
    while (notes_waiting_.wait(lock, stop, [this] { return !notes_.empty(); })) {
        plug.PlayNote(notes_.front());
        notes_.pop();
    }
}

}  // namespace zazodi::host
