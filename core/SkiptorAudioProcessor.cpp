#include "core/SkiptorAudioProcessor.h"

#include "core/SkiptorParameter.h"
#include "editor/MainGUI.h"
#include "persistence/HostStateDocument.h"
#include "persistence/SharedFolder.h"

#include "kernels/KernelCatalogue.h"
#include "params/ParameterApplier.h"
#include "params/ParameterConversions.h"
#include "params/ParameterLayout.h"
#include "params/ParameterReadBack.h"

#include <algorithm>
#include <limits>

SkiptorAudioProcessor::SkiptorAudioProcessor()
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                                .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      model (std::make_unique<gatevox::ProcessorModel> (gatevox::userWaveFileText)), renderLoop (*model),
      globalSettings (model->globalOptions, gatevox::sharedFolder())
{
    globalSettings.load();
    model->applyDefaultRoute();

    gatevox::refreshParameterValues (*model);
    for (std::size_t index = 0; index < blankValues.size(); ++index)
        blankValues[index] = model->parameterValues[index];

    for (int index = 0; index < gatevox::numAutomationParameters; ++index)
        addParameter (new SkiptorParameter (*this, index));
}

SkiptorAudioProcessor::~SkiptorAudioProcessor()
{
    cancelPendingUpdate();
}

float SkiptorAudioProcessor::blankValue (int index) const noexcept
{
    return blankValues[static_cast<std::size_t> (std::clamp (index, 0, gatevox::numAutomationParameters - 1))];
}

// A load is not a performance: no host may record it as automation.
// - VST2 hosts read every value again after the display update; a value sent
//   to them would be recorded (audioMasterAutomate), so none is.
// - VST3 hosts read every value again after a state restore. After a window
//   load, JUCE's wrapper offers no message that says "values changed" short
//   of an edit; a value sent from outside the message thread reaches the host
//   as the processor's output parameter change instead, with no edit and no
//   gesture, so the rebuild worker's thread sends them.
// - LV2 hosts learn only the values they are sent, as patch:Set messages,
//   which carry no gesture.
void SkiptorAudioProcessor::publishModelToHost (LoadOrigin origin)
{
    gatevox::refreshParameterValues (*model);
    if (wrapperType == wrapperType_LV2)
        tellHostEveryValue();
    else if (wrapperType == wrapperType_VST3 && origin == LoadOrigin::window)
        loadNoticesWaiting.store (true, std::memory_order_release);
    updateHostDisplay (ChangeDetails().withParameterInfoChanged (true));
}

void SkiptorAudioProcessor::tellHostEveryValue()
{
    for (auto* parameter : getParameters())
        parameter->sendValueChangedMessageToListeners (parameter->getValue());
}

void SkiptorAudioProcessor::tellHostEditedValue (int index)
{
    auto* parameter = getParameters()[index];
    if (parameter == nullptr)
        return;
    model->parameterValues[static_cast<std::size_t> (index)] = gatevox::reportedParameterValue (*model, index);
    parameter->beginChangeGesture();
    parameter->sendValueChangedMessageToListeners (parameter->getValue());
    parameter->endChangeGesture();
}

void SkiptorAudioProcessor::publishDependents (int index)
{
    // The steps follow the edited pattern and layer: hosts show their new
    // values but never record them, since playing such a recording back
    // would write steps.
    if (index == gatevox::parameterIndex::layer || index == gatevox::parameterIndex::selectedPattern)
    {
        hostDisplayStale.store (true, std::memory_order_relaxed);
        return;
    }

    // The VST3 and LV2 wrappers drop a plug-in's notices while they apply a
    // host's write, and this may be the audio thread: the notices wait for
    // the message thread.
    const auto dependents = gatevox::dependentParameters (index);
    for (int i = 0; i < dependents.count; ++i)
        parameterNoticeWaiting[static_cast<std::size_t> (dependents.indices[static_cast<std::size_t> (i)])].store (
            true, std::memory_order_relaxed);
    if (dependents.count > 0)
        parameterNoticesWaiting.store (true, std::memory_order_release);
}

void SkiptorAudioProcessor::forwardHostNotices()
{
    if (loadNoticesWaiting.exchange (false, std::memory_order_acquire))
        tellHostEveryValue();
    if (hostDisplayStale.load (std::memory_order_relaxed) || parameterNoticesWaiting.load (std::memory_order_relaxed))
        triggerAsyncUpdate();
}

void SkiptorAudioProcessor::handleAsyncUpdate()
{
    if (parameterNoticesWaiting.exchange (false, std::memory_order_acquire))
        for (std::size_t index = 0; index < parameterNoticeWaiting.size(); ++index)
            if (parameterNoticeWaiting[index].exchange (false, std::memory_order_relaxed))
                getParameters()[static_cast<int> (index)]->sendValueChangedMessageToListeners (
                    model->parameterValues[index]);
    if (hostDisplayStale.exchange (false, std::memory_order_relaxed))
        updateHostDisplay (ChangeDetails().withParameterInfoChanged (true));
}

void SkiptorAudioProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    gatevox::writeHostStateBlock (*model, getSampleRate(), destination);
}

void SkiptorAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    gatevox::restoreHostStateBlock (*model, data, sizeInBytes);
    editHistory.forgetAll();
    publishModelToHost (LoadOrigin::host);
}

gatevox::PresetResult SkiptorAudioProcessor::savePreset (const juce::String& name)
{
    return gatevox::savePreset (*model, gatevox::defaultPresetFolder(), name, getSampleRate());
}

juce::StringArray SkiptorAudioProcessor::presetNames() const
{
    return gatevox::listPresets (gatevox::defaultPresetFolder());
}

bool SkiptorAudioProcessor::changeGlobalOption (gatevox::GlobalOptions::Option option, float value)
{
    return globalSettings.change (option, value);
}

void SkiptorAudioProcessor::setParameterFromHost (int index, float value)
{
    gatevox::setParameter (*model, index, value,
                           isNonRealtime() ? gatevox::RebuildTiming::now : gatevox::RebuildTiming::deferred);
    publishDependents (index);
}

const juce::String SkiptorAudioProcessor::getInputChannelName (int channelIndex) const
{
    if (channelIndex == 0)
        return "ChannelLeft";
    if (channelIndex == 1)
        return "ChannelRight";
    return "Channel" + juce::String (channelIndex + 1);
}

const juce::String SkiptorAudioProcessor::getOutputChannelName (int channelIndex) const
{
    return juce::String (channelIndex + 1);
}

juce::AudioProcessorEditor* SkiptorAudioProcessor::createEditor()
{
    return new gatevox::MainGUI (*this);
}

bool SkiptorAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    return layouts.getMainInputChannelSet() == juce::AudioChannelSet::stereo() &&
           layouts.getMainOutputChannelSet() == juce::AudioChannelSet::stereo();
}

void SkiptorAudioProcessor::prepareToPlay (double sampleRate, int)
{
    model->prepareToPlay (sampleRate);
    transportFollower.reset();
}

std::optional<gatevox::HostPosition> SkiptorAudioProcessor::hostPosition (int numSamples)
{
    auto* hostPlayHead = getPlayHead();
    if (hostPlayHead == nullptr)
        return std::nullopt;

    gatevox::HostReport report;
    if (const auto position = hostPlayHead->getPosition())
    {
        // A host that leaves out the tempo keeps the last one.
        report.present = true;
        report.bpm = position->getBpm().orFallback (std::numeric_limits<double>::quiet_NaN());
        if (const auto ppq = position->getPpqPosition())
            report.ppq = *ppq;
        if (const auto frame = position->getTimeInSamples())
            report.frame = *frame;
        report.playing = position->getIsPlaying();
    }
    return transportFollower.follow (report, numSamples, getSampleRate());
}

void SkiptorAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    juce::ScopedNoDenormals noDenormals;

    const int numSamples = buffer.getNumSamples();
    if (numSamples <= 0 || buffer.getNumChannels() == 0)
        return;

    auto* left = buffer.getWritePointer (0);
    auto* right = getTotalNumInputChannels() > 1 && buffer.getNumChannels() > 1 ? buffer.getWritePointer (1) : left;
    if (!renderLoop.process (left, right, numSamples, hostPosition (numSamples)))
        return;

    for (int c = getTotalNumInputChannels(); c < juce::jmin (getTotalNumOutputChannels(), buffer.getNumChannels()); ++c)
        buffer.clear (c, 0, numSamples);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new SkiptorAudioProcessor();
}
