/*
 * Plays each voice on an SDL_mixer channel. The constructor opens the audio subsystem and then the
 * device, with a flag for each so that the destructor undoes only what succeeded. Start links
 * voice and channel in both directions, and ChannelOf checks both links, because the mixer reuses
 * a channel once its sound has ended. A voice that cannot sound still gets an id, on which Stop
 * and SetVolume do nothing audible.
 */
#include "platform/media/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {

SdlAudioBackend::SdlAudioBackend(int channels) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Write(std::string("Audio: no sound device (") + SDL_GetError() + "); the game plays silent");
    return;
  }
  subsystem_ = true;
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Write(std::string("Audio: no sound device (") + Mix_GetError() + "); the game plays silent");
    return;
  }
  open_ = true;
  Uint16 format = 0;
  int outChannels = 0;
  Mix_QuerySpec(&frequency_, &format, &outChannels);
  // Bytes for one sample on every output channel: 16-bit stereo gives 4. ClipLength divides by
  // this.
  bytesPerFrame_ = (SDL_AUDIO_BITSIZE(format) / 8) * outChannels;
  int got = Mix_AllocateChannels(std::max(1, channels));
  // 0 marks a channel not yet taken; voice ids start at 1.
  channelVoice_.assign(static_cast<std::size_t>(got), 0);
}

SdlAudioBackend::~SdlAudioBackend() {
  if (open_) {
    // Channels are halted before their chunks are freed, so none is still reading one.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_)
      if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
  }
  if (subsystem_) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

// Failures are cached as null too, so a bad clip is tried and logged once. The prefix keeps names
// of clips without a file apart from file paths.
Mix_Chunk* SdlAudioBackend::ChunkOf(const AudioClip& clip) {
  const ClipAsset* asset = clip.Asset();
  if (!asset) return nullptr;
  std::string key = asset->file.empty() ? "(memory) " + asset->name : asset->file.string();
  auto it = chunks_.find(key);
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  if (asset->file.empty()) {
    Log::Write("Audio: clip '" + asset->name + "' has no sound file; it plays silent");
  } else {
    chunk = Mix_LoadWAV(asset->file.string().c_str());
    if (!chunk)
      Log::Write("Audio: cannot read clip '" + asset->name + "' from " + asset->file.string() + " (" + Mix_GetError() +
                 "); it plays silent");
  }
  chunks_.emplace(key, chunk);
  return chunk;
}

int SdlAudioBackend::ChannelOf(Voice voice) const {
  auto it = voiceChannel_.find(voice);
  if (it == voiceChannel_.end()) return -1;
  int ch = it->second;
  // Without this test, stopping a finished voice could silence the newer one on its channel.
  if (channelVoice_[static_cast<std::size_t>(ch)] != voice || !Mix_Playing(ch)) return -1;
  return ch;
}

AudioBackend::Voice SdlAudioBackend::Start(const AudioVoiceRequest& r) {
  Voice id = next_++;
  if (!open_) return id;
  Mix_Chunk* chunk = ChunkOf(r.clip);
  if (!chunk) return id;
  int ch = Mix_PlayChannel(-1, chunk, r.loop ? -1 : 0);
  if (ch < 0) {
    if (!warnedBusy_)
      Log::Write("Audio: every channel is busy; '" + r.clip.Name() + "' from '" + r.source + "' is dropped");
    warnedBusy_ = true;
    return id;
  }
  auto slot = static_cast<std::size_t>(ch);
  if (slot >= channelVoice_.size()) channelVoice_.resize(slot + 1, 0);
  // Sounds that end by themselves are never reported here, so their entries go when the channel is
  // reused.
  voiceChannel_.erase(channelVoice_[slot]);  // that voice is over: its channel is free again
  channelVoice_[slot] = id;
  voiceChannel_[id] = ch;
  // Set on every start, since a channel keeps its previous volume. Adding 0.5 rounds: 0.7 of 128
  // is 89.6, which becomes 90.
  Mix_Volume(ch, r.muted ? 0 : static_cast<int>(std::clamp(r.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
  return id;
}

void SdlAudioBackend::Stop(Voice voice) {
  int ch = ChannelOf(voice);
  if (ch >= 0) Mix_HaltChannel(ch);
  voiceChannel_.erase(voice);
}

void SdlAudioBackend::SetVolume(Voice voice, float volume, bool muted) {
  int ch = ChannelOf(voice);
  if (ch >= 0) Mix_Volume(ch, muted ? 0 : static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
}

double SdlAudioBackend::ClipLength(const AudioClip& clip) {
  if (clip.Length() > 0 || !open_ || bytesPerFrame_ <= 0) return clip.Length();
  // Lengths the asset database could not read from a header (OGG): from the decoded sound.
  Mix_Chunk* chunk = ChunkOf(clip);
  if (!chunk) return 0;
  // At 44100 frames per second and 4 bytes per frame, 176400 bytes last one second.
  return static_cast<double>(chunk->alen) / (static_cast<double>(frequency_) * bytesPerFrame_);
}

}  // namespace platform
