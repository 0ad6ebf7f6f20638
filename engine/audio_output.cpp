/*
 * Holds the installed sound output, shared by the whole process, and a play log that belongs to
 * the current runtime. Replacing the output leaves the log as it is.
 */
#include "engine/audio_output.h"

#include "engine/runtime_local.h"

namespace engine {

namespace {

std::shared_ptr<AudioOutput>& Installed() {
  static std::shared_ptr<AudioOutput> output;
  return output;
}

struct PlayLogState {
  std::vector<AudioPlayRecord> entries;
  void Tick() {}
};

PlayLogState& LogState() {
  return RuntimeLocal<PlayLogState>::Get(FramePhase::LateUpdate);
}

}  // namespace

void AudioOutput::Install(std::shared_ptr<AudioOutput> output) {
  Installed() = std::move(output);
}

AudioOutput& AudioOutput::Current() {
  static AudioOutput silent;
  auto& installed = Installed();
  // Callers get a working object even when nothing is installed; its methods do nothing.
  return installed ? *installed : silent;
}

const std::vector<AudioPlayRecord>& AudioPlayLog::Entries() {
  return LogState().entries;
}

void AudioPlayLog::Add(AudioPlayRecord record) {
  auto& entries = LogState().entries;
  // At 10000 entries the oldest 5000 go, leaving 5001 after the add. Count therefore sees only the
  // plays still kept.
  if (entries.size() >= 10000)
    entries.erase(entries.begin(), entries.begin() + 5000);  // bounded on long runs
  entries.push_back(std::move(record));
}

void AudioPlayLog::Clear() {
  LogState().entries.clear();
}

int AudioPlayLog::Count(const std::string& clip) {
  int n = 0;
  for (auto& e : Entries())
    if (e.clip == clip) ++n;
  return n;
}

}  // namespace engine
