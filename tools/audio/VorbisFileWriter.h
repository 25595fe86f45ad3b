// Writes Ogg Vorbis files for the content tools (header only: each tool is
// one translation unit built by hand, see its own header comment).
#pragma once

#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <functional>
#include <string>

namespace VorbisFileWriter {

inline bool writePages(ogg_stream_state& stream, FILE* out, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        if (std::fwrite(page.header, 1, page.header_len, out) != size_t(page.header_len)) return false;
        if (std::fwrite(page.body, 1, page.body_len, out) != size_t(page.body_len)) return false;
    }
    return true;
}

// Encodes frames sample frames of `channels` channels at `rate`; sample(c, i)
// gives channel c of frame i in [-1, 1]. 0 frames gives a stream with
// headers and no audio; the last page's granule position makes a decoder
// return exactly `frames` frames. serial is the Ogg stream's serial number.
inline bool writeVorbis(const std::string& path, int channels, long rate, long frames, float quality, int serial,
                        const std::function<float(int, long)>& sample) {
    FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) return false;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, quality) != 0) {
        std::fclose(out);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    bool ok = writePages(stream, out, true);

    const long chunk = 1024;
    for (long done = 0; ok;) {
        const long count = (frames - done < chunk) ? frames - done : chunk;
        if (count > 0) {
            float** pcm = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (long i = 0; i < count; ++i) {
                for (int c = 0; c < channels; ++c) pcm[c][i] = sample(c, done + i);
            }
        }
        // A count of 0 marks the end of the stream.
        vorbis_analysis_wrote(&dsp, static_cast<int>(count));
        done += count;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                ok = ok && writePages(stream, out, false);
            }
        }
        if (count == 0) break;
    }
    ok = ok && writePages(stream, out, true);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return std::fclose(out) == 0 && ok;
}

}  // namespace VorbisFileWriter
