#pragma once

#include "core/Identifiers.h"
#include "core/ParameterMirrors.h"
#include "core/ProcessWideSettings.h"
#include "core/StateTree.h"
#include "core/TapeSwitches.h"
#include "engine/InternalParameters.h"

class BlockProcessor;

/** The plug-in as the host and the editor see it. */
class PluginProcessor final : public juce::AudioProcessor,
                              public juce::AudioProcessorValueTreeState::Listener,
                              public juce::MultiTimer
{
public:
    enum TimerId
    {
        changeWatcherTimer = 1, // shows the red dot when a parameter has changed
        requestTimer = 2,       // does what other threads have asked of the message thread
        fadeDownTimer = 15,
        fadeUpTimer = 16
    };

    /** Tidies the presets folder, which lies under the documents folder, and starts from the Default preset. */
    explicit PluginProcessor (const juce::File& documentsFolder);
    ~PluginProcessor() override;

    //==================================================================================================================
    const juce::String getName() const override { return productName; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    double getTailLengthSeconds() const override { return 0.0; }
    bool supportsDoublePrecisionProcessing() const override { return true; }
    bool isBusesLayoutSupported (const BusesLayout&) const override;
    juce::AudioProcessorParameter* getBypassParameter() const override { return &getHostParameter (Param::bypass); }

    // Some hosts fail on a plug-in with no program, so it has one, with a name; the presets are files of their own.
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return "Default"; }
    void changeProgramName (int, const juce::String&) override {}

    bool hasEditor() const override { return true; }
    juce::AudioProcessorEditor* createEditor() override;

    void getStateInformation (juce::MemoryBlock& destination) override { destination = stateTree.save(); }
    void setStateInformation (const void* data, int size) override;

    /** Counts the states loaded: a host's restore, a compare switch, a preset. Any thread. */
    juce::uint32 getStateLoadCount() const noexcept { return stateTree.getLoadCount(); }

    void prepareToPlay (double sampleRate, int maximumBlockSize) override;
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    void processBlock (juce::AudioBuffer<double>&, juce::MidiBuffer&) override;
    void processBlockBypassed (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    void processBlockBypassed (juce::AudioBuffer<double>&, juce::MidiBuffer&) override;

    void timerCallback (int timerId) override;

    //==================================================================================================================
    juce::RangedAudioParameter& getHostParameter (Param) const;

    /** The parameter's latest plain value. Any thread. */
    float getMirror (Param param) const { return mirrors.get (param); }
    bool isOn (Param param) const { return mirrors.isOn (param); }

    /** The one way from a parameter to the sound. Any thread: it only stores the value and raises flags. */
    void parameterChanged (const juce::String& id, float value) override;

    /** Sends every parameter's current value through parameterChanged(). */
    void resendParameters();

    /** The momentary bypass: an inactive control keeps its value, but the sound takes a neutral one. */
    void setControlActive (const juce::String& id, bool active);
    bool isControlActive (const juce::String& id) const;

    /** While this is on, any parameter change marks the preset as modified. Message thread. */
    void setChangeWatcherRunning (bool shouldRun);

    /** The highest input or output level since the last call, in dB, or nothing if no block has come since. */
    std::optional<float> readAndResetRmsLevel (bool isOutput, int channel);

    /** How long all the audio that has been played through lasts, in seconds. Any thread. */
    double getPlayedSeconds() const;

    /** How long the part of it that an offline render handed over lasts, in seconds. Any thread. */
    double getRenderedSeconds() const;

    /** How long the longest block that the host prepared for plays, in seconds; 0 before then. Any thread. */
    double getPreparedBlockSeconds() const;

    /** How far each band of the dynamic EQ has lately moved from flat, in dB. Any thread. */
    std::array<double, numBands> getHeldBandGains() const;
    void resetHeldBandGains();

    //==================================================================================================================
    /** A setting of this instance, saved with the project. */
    juce::var getExtraSetting (juce::StringRef key) const { return stateTree.getSetting (key); }
    void setExtraSetting (const juce::var& value, const juce::String& key) { stateTree.setSetting (key, value); }

    /** A setting of the whole machine. These read and write files; see SharedSettings. */
    juce::var getDefaultSetting (const juce::String& key) const;
    void setDefaultSetting (const juce::var& value, const juce::String& key) const;
    void setSettingInPresets (const juce::var& value, const juce::String& key) const;

    /** Brings the machine's settings, which every preset carries, into this instance's state as the Default preset
        holds them now, so that a preset saved from here cannot turn them back. */
    void takeMachineSettings();

    /** Names the preset file that the state was last loaded from or saved to. Only one outside the presets folder is
        kept, by its path: those inside are found by their index and name, as a project moved to another machine needs.
    */
    void setPresetFile (const juce::File&);

    /** Whether the state names a preset file outside the presets folder, one that can be reached from here or not. */
    bool namesPresetElsewhere() const;

    /** That file, if its path is one that Save may take; else no file. */
    juce::File getPresetFileElsewhere() const;

    void refreshSystemInfo();

    //==================================================================================================================
    static constexpr bool fxDimmingDefault = true;

    const juce::File documentsFolder;
    const juce::File presetsFolder;
    juce::AudioProcessorValueTreeState valueTreeState;

    std::atomic<bool> hostIsPlaying { false };
    std::atomic<bool> presetModified { false };

    // What the editor has to find again when it is reopened. Message thread only.
    juce::MemoryBlock compareStateA, compareStateB;
    int compareSlot = 0;          // 0 while A is live, 1 while B is
    float layoutHeight = 100.0f;  // in design units
    bool settingsChanged = false; // the host has yet to hear that the project changed
    juce::String wrapperTypeName, osName;

private:
    void loadDefaultPreset();
    bool isElsewhere (const juce::File&) const; // outside the presets folder
    void handleRequests();
    void startTapeSwitchFade();
    void updateLatency();
    bool updateHostIsPlaying();

    StateTree stateTree { valueTreeState };
    ParameterMirrors mirrors;
    TapeSwitches tapeSwitches { mirrors };
    const std::unique_ptr<BlockProcessor> audio;

    std::atomic<bool> fxDimming { fxDimmingDefault };
    std::atomic<bool> watchingForChanges { false };
    std::atomic<bool> hissDimToStore { false };
    std::atomic<int> latencyRequests { 0 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginProcessor)
};
