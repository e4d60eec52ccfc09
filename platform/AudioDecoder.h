#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/PcmSource.h"

// Sound files through libsndfile: WAV in any coding it reads (PCM of 8 to 32 bits, float, the ADPCM
// kinds, mu-law, A-law) and MP3. Files with more than two channels keep their first two.

// Decodes a whole file image. typeHint "mp3" lets an MP3 be read even when nothing in it says so.
// Null on failure, with the reason in error.
std::shared_ptr<const PcmSound> DecodeSoundImage(const std::vector<uint8_t>& image,
                                                 const std::string& typeHint, std::string* error);

// Opens a game path ("..\Sounds\x.mp3") to be decoded as it plays. Null on failure, with the reason
// in error.
std::unique_ptr<PcmSource> OpenSoundFile(const std::string& gamePath, std::string* error);
