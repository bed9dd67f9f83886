#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

namespace driftshot {

struct SoundRecord;

/// An open OpenAL output, and the clips that have been decoded for it.
class AudioDevice {
 public:
  enum class Output { Speakers, Loopback };

  /// Null if there is no such output.
  static std::unique_ptr<AudioDevice> Open(Output output);

  /// Takes over a device and its context.
  AudioDevice(Output output, ALCdevice* device, ALCcontext* context);
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();

  /// The whole of a sound, decoded when first asked for.
  ALuint BufferOf(const SoundRecord& sound);

  /// Mixes the next stretch of a loopback output. Speakers give nothing.
  std::vector<float> Render(float seconds);

 private:
  Output m_Output;
  ALCdevice* m_Device;
  ALCcontext* m_Context;
  std::unordered_map<const SoundRecord*, ALuint> m_Buffers;
};

/// Gives a buffer what a `SoundFile` has read.
void FillBuffer(ALuint buffer, std::span<const std::int16_t> samples);

}  // namespace driftshot
