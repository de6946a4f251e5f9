/*
 * Adds up one decaying sine per note, mixed with noise if the rule asks for it, and wraps the
 * samples as a WAV file. Notes start one beat apart and last for one ring, so they overlap where
 * the ring is longer.
 */
#include "standin/sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "standin/words.h"

namespace tavo::standin {
namespace {

constexpr int kRate = 11025;
constexpr double kMaxSeconds = 4;  // Of one beat or one note.
constexpr double kAttackSamples = 40;

size_t SampleCount(const Datum& seconds) {
  return static_cast<size_t>(std::clamp(seconds.Number(), 0.0, kMaxSeconds) * kRate);
}

// Lowest byte first: 11025, or 0x2B11, is written as 11 2B 00 00. For a negative sample the low
// two bytes are its 16-bit two's complement.
void Append(std::string& bytes, size_t value, int width) {
  for (int byte = 0; byte < width; ++byte) bytes += static_cast<char>(value >> (8 * byte));
}

// Mono, 16 bits.
std::string EncodeWav(const std::vector<double>& samples) {
  std::string bytes = "RIFF";
  Append(bytes, 36 + 2 * samples.size(), 4);
  bytes += "WAVEfmt ";
  for (const auto& [value, width] : {std::pair(16, 4), {1, 2}, {1, 2}, {kRate, 4}, {2 * kRate, 4}, {2, 2}, {16, 2}})
    Append(bytes, value, width);
  bytes += "data";
  Append(bytes, 2 * samples.size(), 4);
  // Overlapping notes can add up beyond 1; clamping flattens such peaks, which would otherwise
  // wrap round to the other sign.
  for (const double sample : samples)
    Append(bytes, static_cast<size_t>(std::lround(std::clamp(sample, -1.0, 1.0) * 32767)), 2);
  return bytes;
}

}  // namespace

std::string Synthesize(const Scope& rule) {
  const auto notes = ParseNumbers(Require(rule, "notes").Text());
  if (notes.empty()) throw StyleError("no notes");
  const size_t beat = SampleCount(Lookup(rule, "beat", 0.1));
  const size_t ring = SampleCount(Lookup(rule, "ring", 0.2));
  const double noise = Lookup(rule, "noise").Number();
  const double volume = Lookup(rule, "volume", 0.12).Number();

  // Three notes at the defaults take 2 * 1102 + 2205 = 4409 samples. An empty list has to be
  // refused before this, as size() - 1 would wrap.
  std::vector<double> samples((notes.size() - 1) * beat + ring);
  std::minstd_rand dice;
  std::uniform_real_distribution<double> hiss(-1, 1);
  for (size_t note = 0; note < notes.size(); ++note) {
    // Notes count semitones from 440 Hz: 12 gives 880 and -12 gives 220.
    const double step = 2 * std::numbers::pi * 440 * std::exp2(notes[note] / 12) / kRate;
    for (size_t i = 0; i < ring; ++i) {
      const double at = static_cast<double>(i), left = 1 - at / static_cast<double>(ring);
      const double wave = std::sin(step * at) * (1 - noise) + (noise > 0 ? hiss(dice) * noise : 0);
      samples[note * beat + i] += wave * volume * std::min(at / kAttackSamples, 1.0) * left * left * left;
    }
  }
  return EncodeWav(samples);
}

}  // namespace tavo::standin
