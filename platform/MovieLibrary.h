#pragma once
// FFmpeg, opened when the first movie is: linking it would make every start of the game load its
// many shared libraries, most of which a session never uses. The functions the movie code calls are
// looked up once and reached through this table; the types come from FFmpeg's own headers, so a
// mismatch with the libraries' declarations does not compile.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#define VANTARO_MOVIE_FUNCTIONS(X)                                                                           \
    X(avutil, av_malloc)                                                                                     \
    X(avutil, av_free)                                                                                       \
    X(avutil, av_freep)                                                                                      \
    X(avutil, av_dict_set)                                                                                   \
    X(avutil, av_dict_free)                                                                                  \
    X(avutil, av_frame_alloc)                                                                                \
    X(avutil, av_frame_free)                                                                                 \
    X(avutil, av_frame_unref)                                                                                \
    X(avutil, av_frame_move_ref)                                                                             \
    X(avutil, av_pix_fmt_desc_get)                                                                           \
    X(avutil, av_channel_layout_default)                                                                     \
    X(avutil, av_channel_layout_copy)                                                                        \
    X(avutil, av_channel_layout_compare)                                                                     \
    X(avutil, av_channel_layout_uninit)                                                                      \
    X(avutil, av_get_sample_fmt_name)                                                                        \
    X(avutil, av_log_set_level)                                                                              \
    X(swresample, swr_alloc_set_opts2)                                                                       \
    X(swresample, swr_set_matrix)                                                                            \
    X(swresample, swr_init)                                                                                  \
    X(swresample, swr_free)                                                                                  \
    X(swresample, swr_get_out_samples)                                                                       \
    X(swresample, swr_convert)                                                                               \
    X(swscale, sws_getCachedContext)                                                                         \
    X(swscale, sws_scale)                                                                                    \
    X(swscale, sws_freeContext)                                                                              \
    X(avcodec, avcodec_find_decoder)                                                                         \
    X(avcodec, avcodec_alloc_context3)                                                                       \
    X(avcodec, avcodec_parameters_to_context)                                                                \
    X(avcodec, avcodec_open2)                                                                                \
    X(avcodec, avcodec_free_context)                                                                         \
    X(avcodec, avcodec_send_packet)                                                                          \
    X(avcodec, avcodec_receive_frame)                                                                        \
    X(avcodec, avcodec_flush_buffers)                                                                        \
    X(avcodec, av_packet_alloc)                                                                              \
    X(avcodec, av_packet_free)                                                                               \
    X(avcodec, av_packet_unref)                                                                              \
    X(avformat, avio_alloc_context)                                                                          \
    X(avformat, avio_context_free)                                                                           \
    X(avformat, avformat_alloc_context)                                                                      \
    X(avformat, avformat_open_input)                                                                         \
    X(avformat, avformat_close_input)                                                                        \
    X(avformat, av_find_best_stream)                                                                         \
    X(avformat, av_read_frame)                                                                               \
    X(avformat, av_seek_frame)

// The five libraries by file name, in the order they are opened (each after those it needs).
struct MovieLibraryNames {
    const char* avutil;
    const char* swresample;
    const char* swscale;
    const char* avcodec;
    const char* avformat;
};

// The names of the libraries the game was built against, major versions included, so an
// incompatible FFmpeg is never picked up.
MovieLibraryNames BuiltMovieLibraryNames();

struct MovieLibrary {
#define VANTARO_MOVIE_MEMBER(library, name) decltype(&::name) name = nullptr;
    VANTARO_MOVIE_FUNCTIONS(VANTARO_MOVIE_MEMBER)
#undef VANTARO_MOVIE_MEMBER

    // Opens the libraries through the system's loader and finds every function. False, with every
    // library it opened closed again, when one is missing or lacks a function.
    bool Load(const MovieLibraryNames& names);
};

// The game's FFmpeg, opened on the first call; null, on this and every later call, when it cannot be.
const MovieLibrary* GetMovieLibrary();
