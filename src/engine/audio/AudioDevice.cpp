/*
 * Owns an OpenAL device with its context, for speakers or for mixing into memory, and caches one
 * buffer per sound. `Open` does the steps that can fail, so a constructed device holds a working
 * context. Sources that use the buffers have to be gone before the device is destroyed, since
 * OpenAL does not delete a buffer that is still attached.
 */
#include "engine/audio/AudioDevice.hpp"

#include <cmath>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "engine/audio/SoundFile.hpp"
#include "engine/resources/ResourceRecords.hpp"

namespace driftshot {
namespace {

// Many sounds at once can add up to more than full scale; the limiter turns them down instead of letting them crackle.
constexpr ALCint kSpeakerSettings[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
// `Render` depends on this format: it reserves room for stereo floats at `kRate`.
constexpr ALCint kLoopbackSettings[] = {ALC_FREQUENCY,
                                        SoundFile::kRate,
                                        ALC_FORMAT_CHANNELS_SOFT,
                                        ALC_STEREO_SOFT,
                                        ALC_FORMAT_TYPE_SOFT,
                                        ALC_FLOAT_SOFT,
                                        0};

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(Output output) {
  const bool speakers = output == Output::Speakers;
  ALCdevice* device = speakers ? alcOpenDevice(nullptr) : alcLoopbackOpenDeviceSOFT(nullptr);
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, speakers ? kSpeakerSettings : kLoopbackSettings);
  if (!context) {
    // Nothing owns the device yet, so it has to be closed by hand.
    alcCloseDevice(device);
    return nullptr;
  }
  return std::make_unique<AudioDevice>(output, device, context);
}

AudioDevice::AudioDevice(Output output, ALCdevice* device, ALCcontext* context)
    : m_Output(output), m_Device(device), m_Context(context) {
  // OpenAL calls act on the current context, which belongs to the whole process, so the device may
  // be opened on another thread.
  alcMakeContextCurrent(m_Context);
}

AudioDevice::~AudioDevice() {
  // Deleting buffers needs the context to be current still, and a context must be destroyed before
  // its device is closed.
  for (const auto& [sound, buffer] : m_Buffers) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(m_Context);
  alcCloseDevice(m_Device);
}

ALuint AudioDevice::BufferOf(const SoundRecord& sound) {
  // The key is the record's address, so records must stay in place as long as the device lives.
  const auto [entry, isNew] = m_Buffers.try_emplace(&sound);
  if (isNew) {
    alGenBuffers(1, &entry->second);
    FillBuffer(entry->second, SoundFile(sound.file).ReadAll());
  }
  return entry->second;
}

std::vector<float> AudioDevice::Render(float seconds) {
  if (m_Output != Output::Loopback) return {};
  const auto frames = static_cast<ALCsizei>(std::lround(seconds * SoundFile::kRate));
  // A frame holds one sample per channel, so 100 stereo frames need 200 floats.
  std::vector<float> samples(static_cast<size_t>(frames) * SoundFile::kChannels);
  alcRenderSamplesSOFT(m_Device, samples.data(), frames);
  return samples;
}

void FillBuffer(ALuint buffer, std::span<const std::int16_t> samples) {
  // OpenAL copies the samples, so the caller may drop them afterwards, as `BufferOf` does with its
  // temporary.
  alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
               SoundFile::kRate);
}

}  // namespace driftshot
