#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/PcmSource.h"

// Sound files through libsndfile: WAV in any coding it reads (PCM of 8 to 32 bits, float, the ADPCM
// kinds, mu-law, A-law) and MP3. Files with more than two channels keep their first two. Anything that
// is neither RIFF/WAVE nor MP3 (an ID3 tag or a frame sync at its start) is refused before libsndfile
// sees it: its other readers are never wanted, and some leak memory on a damaged file.

// A sound held whole has at most as many samples as ten minutes of 44100 Hz stereo (about 100 MB).
// The game's memory samples are effects of a few seconds and its music is streamed, so a file that
// decodes to more is damaged or not meant to be held whole; without a cap a small, highly
// compressible file could fill memory.
constexpr size_t kMaxSoundImageSamples = size_t{44100} * 2 * 600;

// Decodes a whole file image. typeHint "mp3" lets an MP3 be read even when libsndfile cannot tell it
// by itself. Null on failure, with the reason in error; also when it decodes to more than maxSamples.
std::shared_ptr<const PcmSound> DecodeSoundImage(const std::vector<uint8_t>& image,
                                                 const std::string& typeHint, std::string* error,
                                                 size_t maxSamples = kMaxSoundImageSamples);

// Opens a game path ("..\Sounds\x.mp3") to be decoded as it plays. Null on failure, with the reason
// in error.
std::unique_ptr<PcmSource> OpenSoundFile(const std::string& gamePath, std::string* error);
