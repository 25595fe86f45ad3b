// Writes the small Ogg Vorbis files that the streaming tests play, into the
// folder given as the only argument (tests/fixtures/audio). Build and run:
//     c++ -O2 tools/audio/makeTestTones.cpp -lvorbisenc -lvorbis -logg -o makeTestTones
//     ./makeTestTones tests/fixtures/audio
// The output is committed, so the tests need no encoder.
//
// Each file is a sine tone with a fixed number of sample frames; the last
// page's granule position makes a decoder return exactly that many.
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool writePages(ogg_stream_state& stream, FILE* out, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        if (std::fwrite(page.header, 1, page.header_len, out) != size_t(page.header_len)) return false;
        if (std::fwrite(page.body, 1, page.body_len, out) != size_t(page.body_len)) return false;
    }
    return true;
}

// frames of a tone at the given frequency on every channel (0 frames gives a
// stream with headers and no audio).
bool writeTone(const std::string& path, int channels, long rate, long frames, double frequency) {
    FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) return false;

    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, 0.0f) != 0) {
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
    ogg_stream_init(&stream, 1);

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    bool ok = writePages(stream, out, true);

    const long chunk = 1024;
    for (long done = 0; done <= frames && ok;) {
        const long count = (frames - done < chunk) ? frames - done : chunk;
        if (count > 0) {
            float** pcm = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (long i = 0; i < count; ++i) {
                const double t = static_cast<double>(done + i) / rate;
                const float value = static_cast<float>(0.5 * std::sin(2.0 * M_PI * frequency * t));
                for (int c = 0; c < channels; ++c) pcm[c][i] = value;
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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    bool ok = writeTone(folder + "/toneMono8k.ogg", 1, 8000, 2000, 440.0);
    ok = writeTone(folder + "/toneStereo11k.ogg", 2, 11025, 1500, 660.0) && ok;
    ok = writeTone(folder + "/noAudio.ogg", 1, 8000, 0, 440.0) && ok;
    if (!ok) std::fprintf(stderr, "could not write the tones\n");
    return ok ? 0 : 1;
}
