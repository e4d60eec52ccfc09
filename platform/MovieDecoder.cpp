#include "platform/MovieDecoder.h"

#include <cstdio>
#include <cstring>

#include "platform/Files.h"
#include "platform/MovieFramePacer.h"
#include "platform/MovieLibrary.h"

namespace {
MovieDecoderFactory factory;
// Set before the first decoder is made; every FFmpeg call below goes through it.
const MovieLibrary* ffmpeg = nullptr;

// The game's movies are Bink and AVI files; nothing else is ever probed for.
constexpr const char* kMovieFormats = "avi,bink";
// The game's movies fit the 800 x 600 screen; a header or a frame claiming far more is damaged.
constexpr int kMaxMovieSide = 4096;
constexpr int kSoundRate = 44100;
// Far above any rate a sound track is recorded at. A damaged header can claim billions, and setting up
// the conversion from such a rate takes the resampler many seconds.
constexpr int kMaxTrackRate = 384000;
// Sound tracks are a clip's length; a damaged header must not make one fill memory.
constexpr size_t kMaxSoundSamples = static_cast<size_t>(kSoundRate) * 2 * 600;
constexpr int kReadBufferSize = 32768;
constexpr double kMonoToStereo[2] = {1.0, 1.0};

int ReadFromFile(void* opaque, uint8_t* buffer, int size) {
    size_t got = std::fread(buffer, 1, static_cast<size_t>(size), static_cast<FILE*>(opaque));
    return got == 0 ? AVERROR_EOF : static_cast<int>(got);
}

int64_t SeekInFile(void* opaque, int64_t offset, int whence) {
    FILE* file = static_cast<FILE*>(opaque);
    if (whence & AVSEEK_SIZE) {
        off_t here = ftello(file);
        if (fseeko(file, 0, SEEK_END) != 0) return -1;
        off_t size = ftello(file);
        fseeko(file, here, SEEK_SET);
        return size;
    }
    whence &= ~AVSEEK_FORCE;
    if (fseeko(file, static_cast<off_t>(offset), whence) != 0) return -1;
    return ftello(file);
}

// One open of the file through FFmpeg's demuxers. The file is handed over as our own byte stream, so
// its name is never read as a URL, and only the movie formats are allowed.
class Demuxer {
  public:
    Demuxer() = default;
    Demuxer(const Demuxer&) = delete;
    Demuxer& operator=(const Demuxer&) = delete;
    ~Demuxer() { Close(); }

    bool Open(const std::string& gamePath, const AVInputFormat* knownFormat) {
        Close();
        file = OpenGameFile(gamePath, "rb");
        if (!file) return false;
        auto* buffer = static_cast<uint8_t*>(ffmpeg->av_malloc(kReadBufferSize));
        if (!buffer) return false;
        io = ffmpeg->avio_alloc_context(buffer, kReadBufferSize, 0, file, ReadFromFile, nullptr, SeekInFile);
        if (!io) {
            ffmpeg->av_free(buffer);
            return false;
        }
        format = ffmpeg->avformat_alloc_context();
        if (!format) return false;
        format->pb = io;
        AVDictionary* options = nullptr;
        ffmpeg->av_dict_set(&options, "format_whitelist", kMovieFormats, 0);
        int result = ffmpeg->avformat_open_input(&format, "", knownFormat, &options);
        ffmpeg->av_dict_free(&options);
        if (result < 0) {
            format = nullptr; // freed by the failed open
            return false;
        }
        return true;
    }

    void Close() {
        if (format) ffmpeg->avformat_close_input(&format);
        if (io) {
            ffmpeg->av_freep(&io->buffer);
            ffmpeg->avio_context_free(&io);
        }
        if (file) std::fclose(file);
        file = nullptr;
    }

    AVFormatContext* format = nullptr;

  private:
    FILE* file = nullptr;
    AVIOContext* io = nullptr;
};

AVCodecContext* OpenCodec(const AVStream* stream) {
    const AVCodec* codec = ffmpeg->avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec) return nullptr;
    AVCodecContext* context = ffmpeg->avcodec_alloc_context3(codec);
    if (!context) return nullptr;
    // One thread: frames come out as soon as their packet goes in, and decoding stays deterministic.
    context->thread_count = 1;
    // Each frame of a stream may declare its own size; one far past the header's is refused before the
    // decoder makes room for it.
    context->max_pixels = static_cast<int64_t>(kMaxMovieSide) * kMaxMovieSide;
    if (ffmpeg->avcodec_parameters_to_context(context, stream->codecpar) < 0 ||
        ffmpeg->avcodec_open2(context, codec, nullptr) < 0)
        ffmpeg->avcodec_free_context(&context);
    return context;
}

double StreamFrameRate(const AVStream* stream) {
    if (stream->avg_frame_rate.num > 0 && stream->avg_frame_rate.den > 0)
        return av_q2d(stream->avg_frame_rate);
    if (stream->time_base.num > 0 && stream->time_base.den > 0) return 1.0 / av_q2d(stream->time_base);
    return 0;
}

class FfmpegMovieDecoder final : public MovieDecoder {
  public:
    FfmpegMovieDecoder(std::string path, const MovieOpenOptions& options)
        : gamePath(std::move(path)), withAlpha(options.withAlpha), overrideRate(options.frameRate) {}

    ~FfmpegMovieDecoder() override {
        ffmpeg->avcodec_free_context(&codec);
        ffmpeg->av_packet_free(&packet);
        ffmpeg->av_frame_free(&shown);
        ffmpeg->av_frame_free(&scratch);
        ffmpeg->sws_freeContext(scaler);
    }

    bool Open() {
        packet = ffmpeg->av_packet_alloc();
        shown = ffmpeg->av_frame_alloc();
        scratch = ffmpeg->av_frame_alloc();
        if (!packet || !shown || !scratch) return false;
        if (!demuxer.Open(gamePath, nullptr)) return false;
        inputFormat = demuxer.format->iformat;
        videoStream = ffmpeg->av_find_best_stream(demuxer.format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (videoStream < 0) return false;
        const AVStream* stream = demuxer.format->streams[videoStream];
        width = stream->codecpar->width;
        height = stream->codecpar->height;
        if (width <= 0 || height <= 0 || width > kMaxMovieSide || height > kMaxMovieSide) return false;
        pacer.SetFrameRate(overrideRate > 0 ? overrideRate : StreamFrameRate(stream));
        // The frame count is what the file really holds, so a truncated movie ends where its data does.
        frameCount = 0;
        while (ffmpeg->av_read_frame(demuxer.format, packet) >= 0) {
            if (packet->stream_index == videoStream && packet->size > 0 && ++frameCount == 1) {
                firstPosition = packet->pos;
                firstTimestamp = packet->dts;
            }
            ffmpeg->av_packet_unref(packet);
        }
        if (frameCount == 0 || !Rewind()) return false;
        // The first picture is made while the clip loads, and with it the decoder's buffers and the
        // converter: its first showing then costs a play no more than a restart does. One that does not
        // come is asked for again, and reported, when it is to be shown.
        if (!ReceiveFrame() || !ConvertPicture()) {
            broken = true;
            hasPicture = false;
        }
        return true;
    }

    int Width() const override { return width; }
    int Height() const override { return height; }
    uint32_t FrameCount() const override { return frameCount; }
    uint32_t CurrentFrame() const override { return current; }
    double FrameRate() const override { return pacer.FrameRate(); }

    void GoToFrame(uint32_t frame) override {
        current = frame < 1 ? 1 : (frame > frameCount ? frameCount : frame);
    }
    void NextFrame() override { current = current >= frameCount ? 1 : current + 1; }
    bool IsNextFrameDue() override { return pacer.IsNextFrameDue(); }
    bool ShouldSkipFrame() override { return current < frameCount && pacer.IsBehind(); }
    void ResetPacing() override { pacer.Reset(); }

    bool DecodeFrame() override {
        bool sameFrame = decoded == current && decoded != 0 && !broken;
        if (!sameFrame) {
            // Frames only come in order: going back means reading the file again from its start.
            if ((decoded > current || broken) && !Rewind()) return Fail();
            while (decoded < current)
                if (!ReceiveFrame()) return Fail();
            if (!ConvertPicture()) return Fail();
        }
        pacer.FrameShown(sameFrame);
        return true;
    }

    void CopyFrame(uint8_t* pixels, int pitch) const override {
        const size_t rowBytes = static_cast<size_t>(width) * 4;
        for (int y = 0; y < height; ++y) {
            uint8_t* row = pixels + static_cast<ptrdiff_t>(y) * pitch;
            if (hasPicture)
                std::memcpy(row, picture.data() + static_cast<size_t>(y) * picturePitch, rowBytes);
            else
                std::memset(row, 0, rowBytes);
        }
    }

    bool ReadSoundTrack(std::vector<int16_t>& samples) override;

  private:
    bool Fail() {
        broken = true;
        hasPicture = false;
        return false;
    }

    // Back to before the first frame. Seeking the open file and flushing the decoder costs a fraction
    // of opening both again, and symbol clips restart many times a minute; the full reopen stays for a
    // stream that stopped on an error and for a file that cannot be sought in.
    bool Rewind() {
        decoded = 0;
        draining = false;
        if (!broken && SeekToStart()) return true;
        ffmpeg->avcodec_free_context(&codec);
        broken = false;
        if (!demuxer.Open(gamePath, inputFormat)) return false;
        if (videoStream >= static_cast<int>(demuxer.format->nb_streams)) return false;
        codec = OpenCodec(demuxer.format->streams[videoStream]);
        return codec != nullptr;
    }

    // Seeks to the first picture's packet and hands it to a clean decoder. Only when the packet read is
    // the very one the file starts with, so the frames that follow are those of a fresh open.
    bool SeekToStart() {
        const int64_t target = firstTimestamp != AV_NOPTS_VALUE ? firstTimestamp : 0;
        if (ffmpeg->av_seek_frame(demuxer.format, videoStream, target, AVSEEK_FLAG_BACKWARD) < 0)
            return false;
        bool found = false;
        while (!found && ffmpeg->av_read_frame(demuxer.format, packet) >= 0) {
            found = packet->stream_index == videoStream && packet->size > 0;
            if (!found) ffmpeg->av_packet_unref(packet);
        }
        bool first = found && packet->pos == firstPosition && packet->dts == firstTimestamp;
        if (first) {
            if (codec)
                ffmpeg->avcodec_flush_buffers(codec);
            else
                codec = OpenCodec(demuxer.format->streams[videoStream]);
            first = codec && ffmpeg->avcodec_send_packet(codec, packet) >= 0;
        }
        if (found) ffmpeg->av_packet_unref(packet);
        return first;
    }

    // The next frame of the stream, in showing order. Every pass reads one packet or ends, so a damaged
    // file ends the loop at its last byte at the latest.
    bool ReceiveFrame() {
        for (;;) {
            int result = ffmpeg->avcodec_receive_frame(codec, scratch);
            if (result == 0) {
                ffmpeg->av_frame_unref(shown);
                ffmpeg->av_frame_move_ref(shown, scratch);
                ++decoded;
                return true;
            }
            if (result != AVERROR(EAGAIN) || draining) return false;
            if (ffmpeg->av_read_frame(demuxer.format, packet) < 0) {
                draining = true;
                if (ffmpeg->avcodec_send_packet(codec, nullptr) < 0) return false;
                continue;
            }
            bool ours = packet->stream_index == videoStream && packet->size > 0;
            result = ours ? ffmpeg->avcodec_send_packet(codec, packet) : 0;
            ffmpeg->av_packet_unref(packet);
            if (result < 0) return false;
        }
    }

    // Converts the decoded frame into blue, green, red, alpha rows of the movie's size. The rows are
    // padded: the converter may write a little past a row's last pixel.
    bool ConvertPicture() {
        hasPicture = false;
        if (shown->width <= 0 || shown->height <= 0 || shown->width > kMaxMovieSide ||
            shown->height > kMaxMovieSide)
            return false;
        auto source = static_cast<AVPixelFormat>(shown->format);
        // The converter is made again only when the pictures change shape. The library's own check
        // would make it anew for every frame of a full-range (JPEG) format, which it stores renamed.
        if (!scaler || shown->width != scalerWidth || shown->height != scalerHeight ||
            source != scalerFormat) {
            scaler = ffmpeg->sws_getCachedContext(scaler, shown->width, shown->height, source, width, height,
                                                  AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
            scalerWidth = shown->width;
            scalerHeight = shown->height;
            scalerFormat = source;
        }
        if (!scaler) return false;
        picturePitch = FFALIGN(width * 4, 64);
        picture.resize(static_cast<size_t>(picturePitch) * height + 64);
        uint8_t* planes[4] = {picture.data(), nullptr, nullptr, nullptr};
        int pitches[4] = {picturePitch, 0, 0, 0};
        if (ffmpeg->sws_scale(scaler, shown->data, shown->linesize, 0, shown->height, planes, pitches) !=
            height)
            return false;
        const AVPixFmtDescriptor* descriptor = ffmpeg->av_pix_fmt_desc_get(source);
        bool keepAlpha = withAlpha && descriptor && (descriptor->flags & AV_PIX_FMT_FLAG_ALPHA);
        if (!keepAlpha) {
            for (int y = 0; y < height; ++y) {
                uint8_t* row = picture.data() + static_cast<size_t>(y) * picturePitch;
                for (int x = 0; x < width; ++x)
                    row[x * 4 + 3] = 255;
            }
        }
        hasPicture = true;
        return true;
    }

    std::string gamePath;
    bool withAlpha;
    double overrideRate;
    Demuxer demuxer;
    const AVInputFormat* inputFormat = nullptr;
    int videoStream = -1;
    AVCodecContext* codec = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* shown = nullptr;   // the frame last decoded
    AVFrame* scratch = nullptr; // receives the next one, so a failure leaves the last picture
    SwsContext* scaler = nullptr;
    int scalerWidth = 0; // the pictures the converter was made for
    int scalerHeight = 0;
    AVPixelFormat scalerFormat = AV_PIX_FMT_NONE;
    std::vector<uint8_t> picture; // the current frame, converted
    int picturePitch = 0;
    bool hasPicture = false;
    int width = 0;
    int height = 0;
    uint32_t frameCount = 0;
    int64_t firstPosition = -1;              // where the first picture's packet lies in the file
    int64_t firstTimestamp = AV_NOPTS_VALUE; // and its decoding time
    uint32_t current = 1;
    uint32_t decoded = 0; // number of the frame in `shown`; 0 for none since the last rewind
    bool draining = false;
    bool broken = false; // the stream stopped on an error and must be read again from the start
    MovieFramePacer pacer;
};

// Turns decoded sound frames into 44100 Hz stereo. The layout, sample format and rate a frame
// carries are its own: a stream may switch from stereo to mono, or a damaged packet may decode as
// one mono frame in a stereo track, so the converter follows the frames rather than the codec's
// parameters.
class TrackResampler {
  public:
    explicit TrackResampler(std::vector<int16_t>& samples) : samples(samples) {}
    ~TrackResampler() {
        ffmpeg->swr_free(&resampler);
        ffmpeg->av_channel_layout_uninit(&layout);
    }
    TrackResampler(const TrackResampler&) = delete;
    TrackResampler& operator=(const TrackResampler&) = delete;

    // False when the frame cannot be converted or the track would grow too long.
    bool Add(const AVFrame& frame) {
        if (frame.nb_samples <= 0) return true;
        if (!Matches(frame) && !Configure(frame)) return false;
        return Convert(frame.extended_data, frame.nb_samples);
    }

    // Whatever the converter still holds.
    void Flush() {
        if (resampler) Convert(nullptr, 0);
    }

  private:
    static void LayoutOf(const AVFrame& frame, AVChannelLayout* out) {
        if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
            ffmpeg->av_channel_layout_default(out, frame.ch_layout.nb_channels);
        else
            ffmpeg->av_channel_layout_copy(out, &frame.ch_layout);
    }

    bool Matches(const AVFrame& frame) const {
        if (!resampler || frame.format != format || frame.sample_rate != rate) return false;
        AVChannelLayout incoming{};
        LayoutOf(frame, &incoming);
        bool same = ffmpeg->av_channel_layout_compare(&incoming, &layout) == 0;
        ffmpeg->av_channel_layout_uninit(&incoming);
        return same;
    }

    bool Configure(const AVFrame& frame) {
        Flush();
        ffmpeg->swr_free(&resampler);
        ffmpeg->av_channel_layout_uninit(&layout);
        format = AV_SAMPLE_FMT_NONE;
        rate = 0;
        LayoutOf(frame, &layout);
        const auto sampleFormat = static_cast<AVSampleFormat>(frame.format);
        if (layout.nb_channels < 1 || frame.sample_rate <= 0 || frame.sample_rate > kMaxTrackRate ||
            !ffmpeg->av_get_sample_fmt_name(sampleFormat))
            return false;
        AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        bool ready = ffmpeg->swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_S16, kSoundRate, &layout,
                                                 sampleFormat, frame.sample_rate, 0, nullptr) == 0 &&
                     // A mono track plays at full level on both sides.
                     (layout.nb_channels != 1 || ffmpeg->swr_set_matrix(resampler, kMonoToStereo, 1) == 0) &&
                     ffmpeg->swr_init(resampler) == 0;
        if (!ready) {
            ffmpeg->swr_free(&resampler);
            return false;
        }
        format = frame.format;
        rate = frame.sample_rate;
        return true;
    }

    bool Convert(const uint8_t* const* input, int inputCount) {
        int room = ffmpeg->swr_get_out_samples(resampler, inputCount);
        if (room <= 0) return inputCount == 0;
        size_t old = samples.size();
        if (old + static_cast<size_t>(room) * 2 > kMaxSoundSamples) return false;
        samples.resize(old + static_cast<size_t>(room) * 2);
        uint8_t* output = reinterpret_cast<uint8_t*>(samples.data() + old);
        int made =
            ffmpeg->swr_convert(resampler, &output, room, const_cast<const uint8_t**>(input), inputCount);
        samples.resize(old + static_cast<size_t>(made > 0 ? made : 0) * 2);
        return made >= 0;
    }

    std::vector<int16_t>& samples;
    SwrContext* resampler = nullptr;
    AVChannelLayout layout{}; // what the resampler was set up for
    int format = AV_SAMPLE_FMT_NONE;
    int rate = 0;
};

// Decodes the sound through its own open of the file, so the picture stream keeps its place.
bool FfmpegMovieDecoder::ReadSoundTrack(std::vector<int16_t>& samples) {
    samples.clear();
    Demuxer sound;
    if (!sound.Open(gamePath, inputFormat)) return false;
    int index = ffmpeg->av_find_best_stream(sound.format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (index < 0) return false;
    AVCodecContext* audio = OpenCodec(sound.format->streams[index]);
    if (!audio) return false;
    AVPacket* audioPacket = ffmpeg->av_packet_alloc();
    AVFrame* frame = ffmpeg->av_frame_alloc();
    bool ok = audioPacket && frame;
    {
        TrackResampler resampler(samples);
        auto drainFrames = [&]() {
            while (ffmpeg->avcodec_receive_frame(audio, frame) == 0) {
                bool converted = resampler.Add(*frame);
                ffmpeg->av_frame_unref(frame);
                if (!converted) return false;
            }
            return true;
        };
        // A damaged packet ends the track where it is; what came before still plays.
        while (ok && ffmpeg->av_read_frame(sound.format, audioPacket) >= 0) {
            bool ours = audioPacket->stream_index == index && audioPacket->size > 0;
            if (ours && ffmpeg->avcodec_send_packet(audio, audioPacket) < 0) ok = false;
            ffmpeg->av_packet_unref(audioPacket);
            if (ok && ours) ok = drainFrames();
        }
        if (ok && ffmpeg->avcodec_send_packet(audio, nullptr) == 0) drainFrames();
        resampler.Flush();
    }

    ffmpeg->av_frame_free(&frame);
    ffmpeg->av_packet_free(&audioPacket);
    ffmpeg->avcodec_free_context(&audio);
    return !samples.empty();
}
} // namespace

std::unique_ptr<MovieDecoder> OpenMovieDecoder(const std::string& gamePath, const MovieOpenOptions& options) {
    if (factory) return factory(gamePath, options);
    // A file that is not there needs no FFmpeg to tell: its libraries, which take longer to load than
    // many movies to play, are loaded for the first movie there is.
    if (!GameFileExists(gamePath)) return nullptr;
    // Without FFmpeg no movie can be read: the same as a file that is not a movie.
    ffmpeg = GetMovieLibrary();
    if (!ffmpeg) return nullptr;
    auto decoder = std::make_unique<FfmpegMovieDecoder>(gamePath, options);
    if (!decoder->Open()) return nullptr;
    return decoder;
}

void SetMovieDecoderFactory(MovieDecoderFactory newFactory) {
    factory = std::move(newFactory);
}
