/*
 * Decodes Ogg Vorbis from memory by giving libvorbisfile callbacks that treat the bytes as a file.
 * `offset_` is the position in that file, shared by `ReadBytes`, `Seek` and `Tell`, and `Read`
 * hands out the decoded samples in order. `IsWhole` stands apart: it needs no decoder and walks
 * the Ogg pages itself.
 */
#include "engine/audio/Decoder.h"

#include <cstdio>
#include <stdexcept>

namespace Engine {

Decoder::Decoder(std::string_view bytes) : bytes_(bytes) {
    // The library keeps `this` for its callbacks, so the object must stay at its address. The null
    // is the close callback: the bytes are not owned here.
    if (ov_open_callbacks(this, &file_, nullptr, 0, {&ReadBytes, &Seek, nullptr, &Tell}) != 0) {
        throw std::runtime_error("it is not an Ogg Vorbis sound");
    }
    constexpr long kHighestRate = 192'000;
    if (ov_streams(&file_) != 1 || Channels() > 2 || file_.vi->rate > kHighestRate) {
        // The destructor does not run when a constructor throws, so the file has to be cleared
        // here.
        ov_clear(&file_);
        throw std::runtime_error("only one mono or stereo stream of up to 192 kHz can be played");
    }
}

bool Decoder::IsWhole(std::string_view bytes) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    const auto size = static_cast<long>(bytes.size());
    bool ended = false;
    int found = -1;
    if (char* buffer = ogg_sync_buffer(&sync, size)) {
        bytes.copy(buffer, bytes.size());
        ogg_sync_wrote(&sync, size);
        // The call gives 1 for a page, 0 when it needs more data and -1 when it had to skip bytes,
        // as after a bad checksum. A cut inside the last page also ends with 0, but then the last
        // complete page does not end the stream, so both conditions are needed.
        for (ogg_page page; (found = ogg_sync_pageout(&sync, &page)) > 0;) {
            ended = ogg_page_eos(&page) != 0;
        }
    }
    ogg_sync_clear(&sync);
    return found == 0 && ended;
}

std::span<float> Decoder::Read(std::span<float> samples) {
    const int channels = Channels();
    float** planes = nullptr;
    // The library counts frames, not samples: 512 floats hold 256 stereo frames or 512 mono ones.
    // It may give fewer than asked. Both 0 at the end and a negative error code leave the result
    // empty.
    const long frames =
        ov_read_float(&file_, &planes, static_cast<int>(samples.size()) / channels, nullptr);
    size_t filled = 0;
    for (long frame = 0; frame < frames; ++frame) {
        for (int channel = 0; channel < channels; ++channel) {
            samples[filled++] = planes[channel][frame];
        }
    }
    return samples.first(filled);
}

size_t Decoder::ReadBytes(void* to, size_t size, size_t count, void* self) {
    Decoder& decoder = *static_cast<Decoder*>(self);
    // `copy` throws when the offset lies past the end, which `Seek` rules out. At the end itself
    // it copies 0 bytes, which the library takes as the end of the file.
    const size_t read = decoder.bytes_.copy(static_cast<char*>(to), size * count, decoder.offset_);
    decoder.offset_ += read;
    return read / size;
}

int Decoder::Seek(void* self, ogg_int64_t offset, int whence) {
    Decoder& decoder = *static_cast<Decoder*>(self);
    if (whence == SEEK_CUR) offset += Tell(self);
    if (whence == SEEK_END) offset += std::ssize(decoder.bytes_);
    if (offset < 0 || offset > std::ssize(decoder.bytes_)) return -1;
    decoder.offset_ = static_cast<size_t>(offset);
    return 0;
}

long Decoder::Tell(void* self) {
    return static_cast<long>(static_cast<Decoder*>(self)->offset_);
}

}  // namespace Engine
