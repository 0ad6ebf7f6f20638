/*
 * Builds a clip from WAV bytes, taking its length and format from the parsed header.
 */
#include "engine/audio_clip.h"

#include "engine/wav_header.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::string bytes,
                                              std::string* error) {
  // The header is parsed before the bytes are moved into the clip, since the move gives them away.
  auto info = ParseWavHeader(bytes, error);
  if (!info) return nullptr;
  return std::make_shared<AudioClip>(std::move(name), info->length, info->channels, info->frequency,
                                     std::move(bytes));
}

}  // namespace engine
