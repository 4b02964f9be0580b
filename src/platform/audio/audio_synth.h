#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"

namespace cw {

// Sounds made from code, so the game has engine, tyre, crash, interface and music sounds without
// sample files. Every clip is deterministic (same arguments, same samples); loops are built to
// join without a click. Peaks stay below 0.9.

enum class Waveform { Sine, Square, Saw, Triangle };

std::shared_ptr<AudioClip> SynthTone(std::string name, float frequency, float seconds, Waveform wave = Waveform::Sine,
                                     int rate = AudioClip::kDefaultRate);
// The steady note of an engine at `rpm` (its firing frequency and harmonics, with a rumble
// below); a loop, pitched up and down by the car as its revs change.
std::shared_ptr<AudioClip> SynthEngineHum(std::string name, float rpm, int cylinders = 4, float seconds = 1,
                                          int rate = AudioClip::kDefaultRate);
// Tyre squeal: band-passed noise with a wobble; a loop.
std::shared_ptr<AudioClip> SynthSkidNoise(std::string name, float seconds = 1, int rate = AudioClip::kDefaultRate);
// A hit: a thump, a noise burst and ringing metal, dying away.
std::shared_ptr<AudioClip> SynthCrash(std::string name, float seconds = 0.9f, uint32_t seed = 1,
                                      int rate = AudioClip::kDefaultRate);
// A short interface tick.
std::shared_ptr<AudioClip> SynthClick(std::string name, int rate = AudioClip::kDefaultRate);
// Rushing air rising in pitch (nitro, boosts).
std::shared_ptr<AudioClip> SynthWhoosh(std::string name, float seconds = 1.2f, int rate = AudioClip::kDefaultRate);
// `bars` bars of 4/4 at `bpm`: drums, bass, chords and an arpeggio; exactly that long, a loop.
std::shared_ptr<AudioClip> SynthMusicLoop(std::string name, float bpm = 112, int bars = 4, uint32_t seed = 1,
                                          int rate = AudioClip::kDefaultRate);

}  // namespace cw
