/*
 * Builds mono clips from formulas: oscillators, seeded noise and band-pass filters, shaped by
 * envelopes. Most generators fill a float buffer sample by sample, scale it to a chosen peak with
 * Normalize and wrap it with Make. The hum and the skid noise take extra care to join end to
 * start, so they can loop. The music loop works out only its length at first and leaves the
 * samples to a deferred source. Noise seeds are fixed or passed in, so the same arguments give the
 * same sound.
 */
#include "platform/audio/audio_synth.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/math.h"

namespace cw {

namespace {

constexpr double kTau = 6.283185307179586;
constexpr float kPeak = 0.85f;

class Noise {
 public:
  // A xorshift generator stays at zero once there, so seed 0 is replaced by 1 and both seeds give
  // the same sequence.
  explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
  float Next() {  // -1..1
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits fit a float exactly; dividing by 2^23 gives 0 to just under 2, and the shift
    // gives -1 to just under 1.
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
  }

 private:
  uint32_t state_;
};

// Biquad band pass (constant peak gain), for squeals and air.
class BandPass {
 public:
  // Only the coefficients change and the history stays, so a filter can be retuned while running.
  // Until the first call they are all zero and the output is silence. The middle input coefficient
  // of this filter is 0, which is why there is no b1_.
  void Set(double frequency, double q, int rate) {
    double w = kTau * frequency / rate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
    b0_ = alpha / a0;
    b2_ = -alpha / a0;
    a1_ = -2 * std::cos(w) / a0;
    a2_ = (1 - alpha) / a0;
  }
  float Process(float x) {
    double y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
  }

 private:
  double b0_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

float Wave(Waveform w, double phase) {  // phase in cycles
  // Floor, unlike truncation, also wraps negative phases into 0..1: -0.25 becomes 0.75.
  double f = phase - std::floor(phase);
  switch (w) {
    case Waveform::Sine:
      return static_cast<float>(std::sin(kTau * f));
    case Waveform::Square:
      return f < 0.5 ? 1.0f : -1.0f;
    case Waveform::Saw:
      return static_cast<float>(2 * f - 1);
    case Waveform::Triangle:
      // Rises from -1 to 1 over the first half cycle and falls back over the second; both halves
      // meet at 1 when f is 0.5.
      return static_cast<float>(f < 0.5 ? 4 * f - 1 : 3 - 4 * f);
  }
  return 0;
}

int Samples(float seconds, int rate) {
  // Durations are raised to at least 1 ms and the count to at least one sample, so buffers are not
  // empty.
  return std::max(1, static_cast<int>(std::lround(std::max(seconds, 0.001f) * rate)));
}

void Normalize(std::vector<float>& s, float peak = kPeak) {
  float m = 0;
  for (float v : s) m = std::max(m, std::fabs(v));
  // A silent buffer is left as it is, since dividing by its peak would blow up.
  if (m > 1e-9f)
    for (float& v : s) v *= peak / m;
}

// Blends the extra tail (everything past `length`) into the head, so the end runs into the start.
void CloseLoop(std::vector<float>& s, size_t length) {
  // `s` must be at least `length` long. At i = 0 the head is replaced entirely by s[length], the
  // sample that followed s[length - 1], so the wrap continues the original signal; the head's own
  // samples then take over as t rises.
  size_t fade = s.size() - length;
  for (size_t i = 0; i < fade; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(fade);
    s[i] = s[i] * t + s[length + i] * (1 - t);
  }
  s.resize(length);
}

// Note 69 is 440 Hz and 12 notes make an octave, so 57 gives 220 Hz.
float MidiToHz(int note) { return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f); }

std::shared_ptr<AudioClip> Make(std::string name, std::vector<float> s, int rate) {
  return std::make_shared<AudioClip>(std::move(name), std::move(s), rate);
}

}  // namespace

std::shared_ptr<AudioClip> SynthTone(std::string name, float frequency, float seconds, Waveform wave, int rate) {
  int n = Samples(seconds, rate);
  std::vector<float> s(static_cast<size_t>(n));
  // Capping at half the clip keeps the two fades from overlapping. With an edge of 0 neither test
  // below passes, so there is no division by zero.
  int edge = std::min(n / 2, rate / 200);  // 5 ms fades against clicks
  for (int i = 0; i < n; ++i) {
    float env = 1;
    if (i < edge) env = static_cast<float>(i) / static_cast<float>(edge);
    if (n - 1 - i < edge) env = static_cast<float>(n - 1 - i) / static_cast<float>(edge);
    s[static_cast<size_t>(i)] = Wave(wave, static_cast<double>(frequency) * i / rate) * env * 0.5f;
  }
  return Make(std::move(name), std::move(s), rate);
}

std::shared_ptr<AudioClip> SynthEngineHum(std::string name, float rpm, int cylinders, float seconds, int rate) {
  // In a four-stroke engine each cylinder fires once in two turns: 3000 rpm with 4 cylinders is 50
  // * 4 / 2 = 100 firings a second. The floor of 1 also protects the division by `firing` below.
  double firing = std::max(1.0, static_cast<double>(rpm) / 60.0 * std::max(cylinders, 1) / 2.0);
  // A whole, even number of firing cycles, so the half-frequency rumble also closes the loop.
  int cycles = std::max(2, static_cast<int>(std::lround(firing * seconds / 2)) * 2);
  // The length follows the rounded cycles, not `seconds`: 100 firings a second for 1.012 s rounds
  // to 102 cycles, so the clip lasts 1.02 s.
  int n = std::max(1, static_cast<int>(std::lround(cycles / firing * rate)));
  std::vector<float> s(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    // Phase is taken from i / n instead of from time, because rounding n to whole samples would
    // otherwise leave a small jump at the loop point.
    double p = static_cast<double>(cycles) * i / n;  // firing cycles so far, exactly periodic in n
    double v = std::sin(kTau * p) + 0.55 * std::sin(kTau * 2 * p + 0.7) + 0.3 * std::sin(kTau * 3 * p + 1.9) +
               0.18 * std::sin(kTau * 4 * p + 0.3) + 0.45 * std::sin(kTau * 0.5 * p);
    // Each firing is a pulse: a little louder at the start of its cycle.
    v *= 0.8 + 0.2 * std::cos(kTau * p);
    s[static_cast<size_t>(i)] = static_cast<float>(v);
  }
  Normalize(s, 0.8f);
  return Make(std::move(name), std::move(s), rate);
}

std::shared_ptr<AudioClip> SynthSkidNoise(std::string name, float seconds, int rate) {
  // The extra twentieth of a second is the tail that CloseLoop folds into the head.
  int n = Samples(seconds, rate), fade = rate / 20;
  std::vector<float> s(static_cast<size_t>(n + fade));
  Noise noise(0x5eed);
  BandPass low, high;
  low.Set(850, 3, rate);
  high.Set(1900, 5, rate);
  for (size_t i = 0; i < s.size(); ++i) {
    float x = noise.Next();
    double t = static_cast<double>(i) / rate;
    // Swings the level between 0.5 and 1, 6.5 times a second.
    float wobble = 0.75f + 0.25f * static_cast<float>(std::sin(kTau * 6.5 * t));
    s[i] = (low.Process(x) + 0.6f * high.Process(x)) * wobble;
  }
  // Done before Normalize, so the peak is measured on the samples that remain.
  CloseLoop(s, static_cast<size_t>(n));
  Normalize(s, 0.7f);
  return Make(std::move(name), std::move(s), rate);
}

std::shared_ptr<AudioClip> SynthCrash(std::string name, float seconds, uint32_t seed, int rate) {
  int n = Samples(seconds, rate);
  std::vector<float> s(static_cast<size_t>(n));
  // The multiplication wraps as unsigned arithmetic and spreads neighbouring seeds apart; seed 0
  // starts the noise at 1.
  Noise noise(seed * 747796405u + 1);
  BandPass body;
  body.Set(600, 0.7, rate);
  const double partials[] = {523.0, 1187.0, 2011.0, 2890.0};
  const double decays[] = {0.35, 0.22, 0.15, 0.1};
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / rate;
    // Pitch is the slope of the phase, 55 + 60t: it starts at 55 Hz and has climbed to 67 Hz after
    // 0.2 s, while the level dies away.
    double thump = std::sin(kTau * (55 * t + 30 * t * t)) * std::exp(-t / 0.18);
    double burst = body.Process(noise.Next()) * 2.5 * std::exp(-t / 0.12);
    double metal = 0;
    // Each partial has a quarter of the level, and the higher ones die sooner, so the ring darkens
    // as it fades.
    for (int k = 0; k < 4; ++k) metal += std::sin(kTau * partials[k] * t) * std::exp(-t / decays[k]) * 0.25;
    // The fade keeps the clip from stopping on a click.
    double tail = std::min(1.0, (n - 1 - i) / (0.02 * rate));
    s[static_cast<size_t>(i)] = static_cast<float>((thump + burst + metal) * tail);
  }
  Normalize(s);
  return Make(std::move(name), std::move(s), rate);
}

std::shared_ptr<AudioClip> SynthClick(std::string name, int rate) {
  // Over 30 ms a 4 ms decay falls below a thousandth of its start, so no closing fade is needed.
  int n = Samples(0.03f, rate);
  std::vector<float> s(static_cast<size_t>(n));
  Noise noise(7);
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / rate;
    s[static_cast<size_t>(i)] =
        static_cast<float>((std::sin(kTau * 2200 * t) + 0.2 * noise.Next()) * std::exp(-t / 0.004));
  }
  Normalize(s, 0.6f);
  return Make(std::move(name), std::move(s), rate);
}

std::shared_ptr<AudioClip> SynthWhoosh(std::string name, float seconds, int rate) {
  int n = Samples(seconds, rate);
  std::vector<float> s(static_cast<size_t>(n));
  Noise noise(99);
  BandPass air;
  for (int i = 0; i < n; ++i) {
    double u = static_cast<double>(i) / n;
    // Retuning every 64 samples saves a sine and cosine per sample. The centre climbs with the
    // square of progress: 300 Hz at the start, 975 Hz halfway, close to 3000 Hz at the end. Sample
    // 0 also tunes the filter before its first use.
    if (i % 64 == 0) air.Set(300 + 2700 * u * u, 1.2, rate);
    // A half-sine swell, with the first eighth held down further so the sound enters softly.
    double env = std::sin(kPi * u) * std::min(1.0, u * 8);
    s[static_cast<size_t>(i)] = static_cast<float>(air.Process(noise.Next()) * env);
  }
  Normalize(s, 0.7f);
  return Make(std::move(name), std::move(s), rate);
}

namespace {
// Expects bpm and bars already limited by SynthMusicLoop, and n as the full loop length in
// samples.
std::vector<float> MusicLoopSamples(float bpm, int bars, uint32_t seed, int rate, int n);
}  // namespace

std::shared_ptr<AudioClip> SynthMusicLoop(std::string name, float bpm, int bars, uint32_t seed, int rate) {
  // Limited before the length is computed and the values captured, so the promised length and the
  // later samples agree. At 120 bpm a beat is 0.5 s, so 4 bars last 8 s, or 176400 samples at
  // 22050.
  bpm = Clamp(bpm, 40.0f, 240.0f);
  bars = std::max(bars, 1);
  double beat = 60.0 / bpm;
  int n = std::max(1, static_cast<int>(std::lround(bars * 4 * beat * rate)));
  // Made when first played to a device: a headless run only needs the loop's length.
  return AudioClip::Deferred(std::move(name), n, rate,
                             [bpm, bars, seed, rate, n] { return MusicLoopSamples(bpm, bars, seed, rate, n); });
}

namespace {
std::vector<float> MusicLoopSamples(float bpm, int bars, uint32_t seed, int rate, int n) {
  double beat = 60.0 / bpm;
  std::vector<float> s(static_cast<size_t>(n), 0.0f);
  // One generator feeds the arpeggio, snare and hats in turn, so changing the order or number of
  // draws changes the rest of the loop for a given seed.
  Noise noise(seed);
  // i - VI - III - VII in A minor, one chord a bar.
  const int chords[4][3] = {{57, 60, 64}, {53, 57, 60}, {60, 64, 67}, {55, 59, 62}};
  const int roots[4] = {45, 41, 48, 43};
  // Capping at n keeps rounded end times from writing past the buffer.
  auto at = [&](double t) { return std::min(n, static_cast<int>(t * rate)); };
  // Adds a note [start, end) with attack and release inside it, so nothing spills past the loop.
  auto note = [&](double start, double end, float hz, Waveform w, float gain, double attack, double release) {
    for (int i = at(start); i < at(end); ++i) {
      double t = static_cast<double>(i) / rate - start, len = end - start;
      // The smallest of full level, attack ramp and release ramp wins. `at` rounds down, so the
      // first t can be slightly negative; the max with 0 below keeps that sample from going
      // inverted.
      double env = std::min({1.0, t / attack, (len - t) / release});
      s[static_cast<size_t>(i)] += Wave(w, hz * t) * static_cast<float>(std::max(0.0, env)) * gain;
    }
  };
  std::vector<int> arpeggio(8);
  // Maps -1..1 to a chord index of 0, 1 or 2. The eight steps are drawn once and repeat in each
  // bar, following its chord.
  for (int& a : arpeggio) a = static_cast<int>((noise.Next() + 1) * 1.5f) % 3;
  for (int bar = 0; bar < bars; ++bar) {
    const int* chord = chords[bar % 4];
    double b0 = bar * 4 * beat;
    for (int k = 0; k < 3; ++k) note(b0, b0 + 4 * beat, MidiToHz(chord[k]), Waveform::Triangle, 0.09f, 0.08, 0.08);
    for (int e = 0; e < 8; ++e) {  // bass in eighths, octave jumps on the off-beats
      double t0 = b0 + e * beat / 2;
      // Sounds for 90% of its eighth, leaving a gap before the next: 0.225 s of 0.25 s at 120 bpm.
      note(t0, t0 + beat / 2 * 0.9, MidiToHz(roots[bar % 4] + (e % 2 ? 12 : 0)), Waveform::Saw, 0.12f, 0.005, 0.04);
      int tone = chord[arpeggio[static_cast<size_t>(e)]] + 12;
      // A sixteenth long, so it fills half its step, an octave above the chord.
      note(t0, t0 + beat / 4, MidiToHz(tone), Waveform::Square, 0.035f, 0.003, 0.05);
    }
    for (int q = 0; q < 4; ++q) {
      double t0 = b0 + q * beat;
      // The pitch drops from 120 Hz towards 50 Hz, as the phase's slope is 50 + 70 * exp(-t /
      // 0.05). At 240 bpm a beat is 0.25 s, which cuts the drum short of its 0.3 s.
      for (int i = at(t0); i < at(t0 + std::min(0.3, beat)); ++i) {  // kick
        double t = static_cast<double>(i) / rate - t0;
        s[static_cast<size_t>(i)] += static_cast<float>(
            std::sin(kTau * (50 * t + 70 * 0.05 * (1 - std::exp(-t / 0.05)))) * std::exp(-t / 0.12) * 0.5);
      }
      // q counts from 0, so the odd values are the second and fourth beats.
      if (q % 2 == 1)  // snare on 2 and 4
        for (int i = at(t0); i < at(t0 + std::min(0.2, beat)); ++i) {
          double t = static_cast<double>(i) / rate - t0;
          s[static_cast<size_t>(i)] +=
              static_cast<float>((noise.Next() * 0.6 + std::sin(kTau * 185 * t) * 0.4) * std::exp(-t / 0.06) * 0.3);
        }
      double h0 = t0 + beat / 2;  // hats on the off-beats
      for (int i = at(h0); i < at(h0 + std::min(0.05, beat / 2)); ++i) {
        double t = static_cast<double>(i) / rate - h0;
        s[static_cast<size_t>(i)] += static_cast<float>(noise.Next() * std::exp(-t / 0.012) * 0.12);
      }
    }
  }
  // Parts are summed freely and may pass 1; tanh bends the peaks smoothly below it, and Normalize
  // then sets the final level.
  for (float& v : s) v = std::tanh(v * 1.2f);
  Normalize(s, 0.8f);
  return s;
}
}  // namespace

}  // namespace cw
