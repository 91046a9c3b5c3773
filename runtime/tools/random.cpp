#include "runtime/tools/random.h"

#include <chrono>
#include <random>

namespace zazodi {

int Random(int count) {
    static std::minstd_rand generator(std::chrono::steady_clock::now().time_since_epoch().count());
    return std::uniform_int_distribution(0, count - 1)(generator);
}

}  // namespace zazodi
