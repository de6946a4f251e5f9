// The voice clips that the sound address keeps: what clients upload, and what the `voice` GM line makes up.
#pragma once

#include <map>
#include <string>

namespace tavo::sandbox {

struct SoundClips {
  std::map<std::string, std::string> files;  // By clip name.
};

// A short tone as a wave file, which the client plays as it is.
std::string ToneClip(double seconds);

}  // namespace tavo::sandbox
