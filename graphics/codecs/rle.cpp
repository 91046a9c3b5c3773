/*
 * Unpacks run-length data by walking a write position over the target. The loop reads two bytes at
 * a time: a count and its pixels, or a zero and an escape code. The cursor does the clipping,
 * while the loop keeps reads inside the data and stops once the position has passed the last row.
 */
#include "graphics/codecs/rle.h"

#include <algorithm>

#include "graphics/packed_indices.h"

namespace zazodi {
namespace {

enum RleEscape { kEndOfLine, kEndOfBitmap, kDelta };

// The write position. It may leave the image; pixels put there are dropped.
class RleCursor {
public:
    explicit RleCursor(const TRleTarget& target) : target_(target) {}

    bool PastLastRow() const { return row_ >= target_.Height; }

    void NextLine() {
        column_ = 0;
        ++row_;
    }

    void Move(int columns, int rows) {
        column_ += columns;
        row_ += rows;
    }

    // `source_byte(n)` is the n-th byte of the run, holding one pixel or two.
    template <typename SourceByte>
    void Put(int count, SourceByte source_byte) {
        // Row 0 is the bottom one. The caller must have checked PastLastRow, or this would point
        // before the target.
        std::uint8_t* const line = target_.Bits + (target_.Height - 1 - row_) * target_.Stride;
        // With a width of 10, a run of 5 at column 8 writes 2 pixels and leaves the column at 13;
        // the next run then writes none, as runs do not wrap to another row.
        const auto inside = static_cast<int>(std::clamp<std::int64_t>(target_.Width - column_, 0, count));
        const int bits = target_.BitCount;
        const int per_byte = 8 / bits;
        for (int i = 0; i < inside; ++i) {
            const std::uint8_t byte = source_byte(i / per_byte);
            WriteIndex(line, column_ + i, bits, ReadIndex(&byte, i % per_byte, bits));
        }
        column_ += count;
    }

private:
    const TRleTarget& target_;
    std::int64_t column_ = 0;
    std::int64_t row_ = 0;
};

}  // namespace

void ExpandRle(std::span<const std::uint8_t> data, const TRleTarget& target) {
    const std::size_t pixels_per_byte = target.BitCount == 8 ? 1 : 2;
    RleCursor cursor(target);
    while (data.size() >= 2 && !cursor.PastLastRow()) {
        const std::uint8_t first = data[0];
        const std::uint8_t second = data[1];
        data = data.subspan(2);

        if (first > 0) {
            cursor.Put(first, [second](int) { return second; });
        } else if (second == kEndOfLine) {
            cursor.NextLine();
        } else if (second == kEndOfBitmap) {
            return;
        } else if (second == kDelta) {
            if (data.size() < 2)
                return;
            cursor.Move(data[0], data[1]);
            data = data.subspan(2);
        } else {
            const std::size_t count = std::min<std::size_t>(second, data.size() * pixels_per_byte);
            cursor.Put(static_cast<int>(count), [data](int n) { return data[n]; });
            // Literal pixels are padded to an even number of bytes: 5 pixels at 4 bits fill 3
            // bytes and take up 4. Data that ends before the padding is simply used up.
            const std::size_t bytes = (count + pixels_per_byte - 1) / pixels_per_byte;
            data = data.subspan(std::min(bytes + bytes % 2, data.size()));
        }
    }
}

}  // namespace zazodi
