#pragma once
// Renderers behind SynthesizeGameClip (internal): raw mono float at synth::kSampleRate.
#include <string_view>
#include <vector>

#include "art/synth.h"

namespace sb::art {

// The loop's two layers, each as long as MusicLoopFrames: the menu's bed (bass, chords, lead)
// and the run's drive (drums) that plays over it.
std::vector<float> RenderMusicBed();
std::vector<float> RenderMusicDrive();
size_t MusicLoopFrames();
// One of the effect clips by its game name; empty for an unknown name.
std::vector<float> RenderEffect(std::string_view name);
// Its length in samples without rendering it; 0 for an unknown name.
size_t EffectFrames(std::string_view name);

}  // namespace sb::art
