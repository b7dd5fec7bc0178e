/*
 * Keeps what is loaded, played and logged in plain members; a clip's handle is its index in
 * clipNames, which PlayClip turns back into the recorded name.
 */
#include "engine/platform.h"

#include <cstdio>

namespace engine {

int RecordingAudio::LoadClip(const std::string& name, const std::string& path) {
  if (path.empty()) return -1;
  clipNames.push_back(name);
  return int(clipNames.size()) - 1;
}

void RecordingAudio::PlayClip(int clip, int, float volume) {
  // Drops the -1 that LoadClip gives for an empty path.
  if (clip < 0 || clip >= int(clipNames.size())) return;
  plays.push_back({clipNames[size_t(clip)], volume});
}

void RecordingAudio::SetChannelVolume(int, float) {}

void RecordingAudio::PlayMusic(const std::string& path, float volume) {
  music = path;
  musicVolume = volume;
}

void HeadlessPlatform::LogLine(const std::string& line) {
  logLines.push_back(line);
  if (echoLog) std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace engine
