#pragma once
// Writes small AVI clips for the movie tests with FFmpeg's own encoders: lossless FFV1 pictures (so
// every decoded pixel can be checked exactly) or lossy ones of another coder, and an optional sound
// track, 16-bit PCM or MP2.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cstdint>
#include <string>
#include <vector>

struct TestAviClip {
    int width = 6;
    int height = 4;
    int frames = 5;
    int framesPerSecond = 10;
    // FFV1 keeps TestAviPixel exactly. Others (Motion JPEG; MPEG-4, written with pictures that refer to
    // earlier and later ones) get a YUV picture that changes from frame to frame, checked against their own
    // first play.
    AVCodecID videoCodec = AV_CODEC_ID_FFV1;
    // Interleaved 16-bit samples; empty for a clip without sound.
    std::vector<int16_t> sound;
    int soundRate = 44100;
    int soundChannels = 2;
    // PCM keeps every sample exact; MP2 comes in frames with headers of their own, as many clips do.
    AVCodecID soundCodec = AV_CODEC_ID_PCM_S16LE;
    // Motion JPEG only: one frame (from 1) coded at a size of its own, as a damaged clip may hold.
    int oddFrame = 0;
    int oddWidth = 0;
    int oddHeight = 0;
};

// Frame n (from 1) of a test clip: every pixel differs from its neighbours and from the other frames.
// Bytes in memory order blue, green, red, alpha.
inline void TestAviPixel(int frame, int x, int y, uint8_t out[4]) {
    out[0] = static_cast<uint8_t>(frame * 20);
    out[1] = static_cast<uint8_t>(x * 30 + 1);
    out[2] = static_cast<uint8_t>(y * 40 + 2);
    out[3] = static_cast<uint8_t>(frame * 10 + x + y);
}

namespace TestAviDetail {
inline bool Encode(AVCodecContext* codec, AVFrame* frame, AVFormatContext* format, AVStream* stream) {
    if (avcodec_send_frame(codec, frame) < 0) return false;
    AVPacket* packet = av_packet_alloc();
    bool ok = true;
    while (ok && avcodec_receive_packet(codec, packet) == 0) {
        av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        ok = av_interleaved_write_frame(format, packet) >= 0;
    }
    av_packet_free(&packet);
    return ok;
}
} // namespace TestAviDetail

// Writes the clip to a path on disk. False when any step fails.
inline bool WriteTestAvi(const std::string& path, const TestAviClip& clip) {
    AVFormatContext* format = nullptr;
    if (avformat_alloc_output_context2(&format, nullptr, "avi", path.c_str()) < 0) return false;
    bool ok = true;

    const bool exact = clip.videoCodec == AV_CODEC_ID_FFV1;
    const AVCodec* videoCodec = avcodec_find_encoder(clip.videoCodec);
    if (!videoCodec) return false;
    AVCodecContext* video = avcodec_alloc_context3(videoCodec);
    AVStream* videoStream = avformat_new_stream(format, nullptr);
    video->width = clip.width;
    video->height = clip.height;
    // FFV1 takes blue, green, red, alpha in memory on this machine.
    const AVPixelFormat pictureFormat = exact                                  ? AV_PIX_FMT_RGB32
                                        : clip.videoCodec == AV_CODEC_ID_MJPEG ? AV_PIX_FMT_YUVJ420P
                                                                               : AV_PIX_FMT_YUV420P;
    video->pix_fmt = pictureFormat;
    if (clip.videoCodec == AV_CODEC_ID_MPEG4) {
        video->gop_size = 4;
        video->max_b_frames = 2;
    }
    video->time_base = AVRational{1, clip.framesPerSecond};
    videoStream->time_base = video->time_base;
    videoStream->avg_frame_rate = AVRational{clip.framesPerSecond, 1};
    ok = ok && avcodec_open2(video, videoCodec, nullptr) >= 0 &&
         avcodec_parameters_from_context(videoStream->codecpar, video) >= 0;

    AVCodecContext* audio = nullptr;
    AVStream* audioStream = nullptr;
    if (ok && !clip.sound.empty()) {
        const AVCodec* audioCodec = avcodec_find_encoder(clip.soundCodec);
        audio = avcodec_alloc_context3(audioCodec);
        audioStream = avformat_new_stream(format, nullptr);
        audio->sample_fmt = AV_SAMPLE_FMT_S16;
        audio->sample_rate = clip.soundRate;
        av_channel_layout_default(&audio->ch_layout, clip.soundChannels);
        audio->time_base = AVRational{1, clip.soundRate};
        if (clip.soundCodec == AV_CODEC_ID_MP2) audio->bit_rate = 64000;
        audioStream->time_base = audio->time_base;
        ok = avcodec_open2(audio, audioCodec, nullptr) >= 0 &&
             avcodec_parameters_from_context(audioStream->codecpar, audio) >= 0;
    }

    ok = ok && avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE) >= 0;
    ok = ok && avformat_write_header(format, nullptr) >= 0;

    AVFrame* frame = av_frame_alloc();
    for (int n = 1; ok && n <= clip.frames; ++n) {
        const bool odd = n == clip.oddFrame;
        const int width = odd ? clip.oddWidth : clip.width, height = odd ? clip.oddHeight : clip.height;
        AVCodecContext* coder = video;
        if (odd) {
            coder = avcodec_alloc_context3(videoCodec);
            coder->width = width;
            coder->height = height;
            coder->pix_fmt = pictureFormat;
            coder->time_base = video->time_base;
            ok = avcodec_open2(coder, videoCodec, nullptr) >= 0;
        }
        frame->format = pictureFormat;
        frame->width = width;
        frame->height = height;
        ok = ok && av_frame_get_buffer(frame, 0) >= 0;
        for (int y = 0; ok && y < height; ++y)
            for (int x = 0; x < width; ++x) {
                if (exact) {
                    TestAviPixel(n, x, y, frame->data[0] + y * frame->linesize[0] + x * 4);
                    continue;
                }
                frame->data[0][y * frame->linesize[0] + x] = static_cast<uint8_t>(n * 25 + x * 3 + y * 2);
                if (x % 2 == 0 && y % 2 == 0) {
                    frame->data[1][y / 2 * frame->linesize[1] + x / 2] =
                        static_cast<uint8_t>(128 + n * 9 - x);
                    frame->data[2][y / 2 * frame->linesize[2] + x / 2] =
                        static_cast<uint8_t>(128 - n * 7 + y);
                }
            }
        frame->pts = n - 1;
        ok = ok && TestAviDetail::Encode(coder, frame, format, videoStream);
        av_frame_unref(frame);
        if (coder != video) avcodec_free_context(&coder);
    }
    ok = ok && TestAviDetail::Encode(video, nullptr, format, videoStream);

    if (ok && audio) {
        const int channels = clip.soundChannels;
        const int total = static_cast<int>(clip.sound.size()) / channels;
        // A coder with a fixed frame size gets whole frames, the last one padded with silence.
        const int chunk = audio->frame_size > 0 ? audio->frame_size : 1024;
        for (int at = 0; ok && at < total; at += chunk) {
            int given = total - at < chunk ? total - at : chunk;
            int count = audio->frame_size > 0 ? chunk : given;
            frame->format = AV_SAMPLE_FMT_S16;
            frame->sample_rate = clip.soundRate;
            frame->nb_samples = count;
            av_channel_layout_default(&frame->ch_layout, channels);
            ok = av_frame_get_buffer(frame, 0) >= 0;
            if (ok) {
                auto* out = reinterpret_cast<int16_t*>(frame->data[0]);
                for (int i = 0; i < count * channels; ++i)
                    out[i] = i < given * channels ? clip.sound[at * channels + i] : 0;
                frame->pts = at;
                ok = TestAviDetail::Encode(audio, frame, format, audioStream);
            }
            av_frame_unref(frame);
        }
        ok = ok && TestAviDetail::Encode(audio, nullptr, format, audioStream);
    }
    av_frame_free(&frame);

    ok = ok && av_write_trailer(format) >= 0;
    if (format->pb) avio_closep(&format->pb);
    avcodec_free_context(&video);
    avcodec_free_context(&audio);
    avformat_free_context(format);
    return ok;
}
