#pragma once

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <span>
#include <string_view>

namespace Engine {

/// Reads the sound in Ogg Vorbis bytes, which must outlive it.
class Decoder {
public:
    /// Throws `std::runtime_error` unless they begin one mono or stereo stream.
    explicit Decoder(std::string_view bytes);
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder() { ov_clear(&file_); }

    /// Whether every page passes its checksum and the last one ends the stream.
    static bool IsWhole(std::string_view bytes);

    int Channels() const { return file_.vi->channels; }
    int Rate() const { return static_cast<int>(file_.vi->rate); }
    double Seconds() { return ov_time_total(&file_, -1); }

    /// Fills the start of `samples`, channels interleaved, and gives that part: empty at the end.
    std::span<float> Read(std::span<float> samples);
    void Rewind() { ov_raw_seek(&file_, 0); }

private:
    static size_t ReadBytes(void* to, size_t size, size_t count, void* self);
    static int Seek(void* self, ogg_int64_t offset, int whence);
    static long Tell(void* self);

    std::string_view bytes_;
    size_t offset_ = 0;
    OggVorbis_File file_{};
};

}  // namespace Engine
