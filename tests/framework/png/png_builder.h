/*
 * Builds PNG files in memory for the tests. Deflated packs plain rows into the contents of an IDAT
 * chunk, and PngFile writes the signature and then the given chunks in their order.
 */
#pragma once

#include <zlib.h>

#include "framework/png/png_chunks.h"

namespace zazodi::test {

inline std::vector<std::uint8_t> Deflated(png::Bytes plain) {
    uLongf size = compressBound(plain.size());
    std::vector<std::uint8_t> packed(size);
    // compress takes the capacity from size and leaves the packed length there, to which the
    // buffer is then cut.
    compress(packed.data(), &size, plain.data(), plain.size());
    packed.resize(size);
    return packed;
}

// A file of these chunks, all with correct checksums.
inline std::vector<std::uint8_t> PngFile(const std::vector<png::Chunk>& chunks) {
    std::vector<std::uint8_t> file(std::begin(png::kSignature), std::end(png::kSignature));
    for (const png::Chunk& chunk : chunks)
        png::AppendChunk(file, chunk);
    return file;
}

}  // namespace zazodi::test
