// The sound address: a POST to /sound/NAME keeps the clip, and a GET of the same path serves it.
#include <cmath>
#include <cstdint>
#include <numbers>

#include "sandbox/sandbox.h"
#include "sandbox/sound_clips.h"
#include "sandbox/web_routes.h"

namespace tavo::sandbox {
namespace {

constexpr char kPrefix[] = "/sound/";
constexpr int kRate = 8000;

// Lowest byte first, as WAV files want it: 8000 is 0x1f40 and is written in two bytes as 40 1f.
void Put(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A clip name is one plain file name.
bool IsClipName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.find("..") == std::string::npos;
}

}  // namespace

std::string ToneClip(double seconds) {
  // At least a tenth of a second, 800 samples. One second gives 8000.
  const auto samples = static_cast<uint32_t>(std::max(seconds, 0.1) * kRate);
  std::string wave = "RIFF";
  // The size counts what follows it: 36 bytes of headers and two bytes a sample, 16036 for one
  // second.
  Put(wave, 36 + samples * 2, 4);
  wave += "WAVEfmt ";
  Put(wave, 16, 4);
  Put(wave, 1, 2);  // PCM
  Put(wave, 1, 2);  // mono
  Put(wave, kRate, 4);
  // Bytes per second, then bytes per sample, then bits per sample; they must agree with each
  // other.
  Put(wave, kRate * 2, 4);
  Put(wave, 2, 2);
  Put(wave, 16, 2);
  wave += "data";
  Put(wave, samples * 2, 4);
  for (uint32_t i = 0; i < samples; ++i) {
    // A 440 Hz sine at a fifth of full scale, so it peaks near 6553.
    const double level = 0.2 * std::sin(2 * std::numbers::pi * 440 * i / kRate);
    // Going through int16_t keeps the two's complement bits of a negative level.
    Put(wave, static_cast<uint16_t>(static_cast<int16_t>(level * 32767)), 2);
  }
  return wave;
}

void InstallSoundRoutes(Sandbox& sandbox) {
  sandbox.web().Route(kPrefix, [&sandbox](const WebRequest& request) -> WebReply {
    // The array's size includes the closing zero, hence the minus 1: "/sound/a" leaves "a".
    const std::string name = request.path.substr(std::size(kPrefix) - 1);
    if (!IsClipName(name)) return {400, ""};
    auto& files = sandbox.game().State<SoundClips>().files;
    if (request.method == "POST") {
      if (request.body.empty()) return {400, ""};
      files[name] = request.body;
      return {200, "ok"};
    }
    const auto file = files.find(name);
    return file == files.end() ? WebReply{404, ""} : WebReply{200, file->second};
  });
}

}  // namespace tavo::sandbox
