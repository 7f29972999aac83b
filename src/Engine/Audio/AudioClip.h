#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// A short mono sound held in memory as float samples in [-1, 1]. Clips are shared between the
// sources that play them; the audio system converts them to the device's format on first use.
class AudioClip {
public:
    AudioClip(std::string name, std::vector<float> samples, int sampleRate);

    static AudioClipPtr Create(std::string name, std::vector<float> samples, int sampleRate);

    const std::string& Name() const { return _name; }
    const std::vector<float>& Samples() const { return _samples; }
    int SampleRate() const { return _sampleRate; }
    // Seconds at pitch 1.
    float Duration() const;
    // Largest absolute sample value.
    float Peak() const;
    // Unique for the life of the process; keys the device-side copies of the clip.
    std::uint64_t Id() const { return _id; }

private:
    std::string _name;
    std::vector<float> _samples;
    int _sampleRate;
    std::uint64_t _id;
};

}  // namespace Engine
