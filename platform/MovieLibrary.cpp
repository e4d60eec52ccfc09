#include "platform/MovieLibrary.h"

#include <dlfcn.h>

#include <mutex>

#define VANTARO_MOVIE_STRING(x) #x
#define VANTARO_MOVIE_SONAME(base, major) "lib" base ".so." VANTARO_MOVIE_STRING(major)

MovieLibraryNames BuiltMovieLibraryNames() {
    return {VANTARO_MOVIE_SONAME("avutil", LIBAVUTIL_VERSION_MAJOR),
            VANTARO_MOVIE_SONAME("swresample", LIBSWRESAMPLE_VERSION_MAJOR),
            VANTARO_MOVIE_SONAME("swscale", LIBSWSCALE_VERSION_MAJOR),
            VANTARO_MOVIE_SONAME("avcodec", LIBAVCODEC_VERSION_MAJOR),
            VANTARO_MOVIE_SONAME("avformat", LIBAVFORMAT_VERSION_MAJOR)};
}

bool MovieLibrary::Load(const MovieLibraryNames& names) {
    struct Opened {
        const char* name;
        void* handle = nullptr;
    };
    Opened avutil{names.avutil}, swresample{names.swresample}, swscale{names.swscale}, avcodec{names.avcodec},
        avformat{names.avformat};
    Opened* all[] = {&avutil, &swresample, &swscale, &avcodec, &avformat};
    bool ok = true;
    for (Opened* library : all) {
        // Every function is bound at once, so a library that lacks one is refused here rather than
        // failing in the middle of a movie.
        library->handle = dlopen(library->name, RTLD_NOW | RTLD_LOCAL);
        if (!library->handle) {
            ok = false;
            break;
        }
    }
#define VANTARO_MOVIE_FIND(library, function)                                                                \
    if (ok) {                                                                                                \
        function = reinterpret_cast<decltype(function)>(dlsym(library.handle, #function));                   \
        ok = function != nullptr;                                                                            \
    }
    VANTARO_MOVIE_FUNCTIONS(VANTARO_MOVIE_FIND)
#undef VANTARO_MOVIE_FIND
    if (!ok) {
        *this = MovieLibrary{};
        for (Opened* library : all)
            if (library->handle) dlclose(library->handle);
    }
    // Once loaded the libraries stay for the life of the process: decoders and FFmpeg's own tables
    // live in them.
    return ok;
}

const MovieLibrary* GetMovieLibrary() {
    static MovieLibrary library;
    static bool loaded = false;
    static std::once_flag once;
    std::call_once(once, [] {
        loaded = library.Load(BuiltMovieLibraryNames());
        // Damaged movies are handled by the game; FFmpeg's own complaints would only clutter the console.
        if (loaded) library.av_log_set_level(AV_LOG_QUIET);
    });
    return loaded ? &library : nullptr;
}
