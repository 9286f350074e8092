/*
 * Runs the block through a wet path on a copy, steered by a second copy that serves as the key,
 * and mixes the result back into the block, which meanwhile holds the dry signal. process() frames
 * this with trim, output gain and the choice of what is heard, and processWet() orders the stages
 * so that the key is filtered and linked before the dynamics read it. The scratch buffers hold
 * their contents between stages, so no stage may borrow one that is still needed.
 */
#include "engine/TapeEngine.h"

#include "engine/MidSide.h"

namespace
{
using P = EngineParameter;

constexpr double pairRelease = 10.0;
constexpr float keyHighPassQ = 0.5f, lowestKeyHighPassHz = 10.0f;
} // namespace

void TapeEngine::prepare (const juce::dsp::ProcessSpec& spec)
{
    context.setSampleRate (spec.sampleRate);

    for (auto* buffer : { &workBuffer, &keyBuffer, &dryBuffer, &midSideBuffer })
        buffer->prepare (spec);

    for (auto* pair : { &busPair, &outputPair })
    {
        pair->setRelease (pairRelease);
        pair->prepare (spec);
    }

    for (auto& group : groups)
        group.prepare (spec);

    keyHighPass.setQ (keyHighPassQ);
    keyHighPass.prepare (spec);
    keySvf.setType (juce::dsp::StateVariableTPTFilterType::highpass);
    keySvf.prepare (spec);

    section1.prepare (spec);
    section2.prepare (spec);
    dynamics.prepare (spec);
    harmonics.prepare (spec);

    // Some stages take several parameters together, so all are stored before any is applied.
    for (const auto& [parameter, value] : TapeEngineDefaults)
        parameters[size_t (parameter)] = value;

    for (const auto& [parameter, value] : TapeEngineDefaults)
        setParameter (parameter, value);
}

void TapeEngine::snapFilters()
{
    keyHighPass.reset();

    for (auto& group : groups)
        group.snapFilters();
}

void TapeEngine::process (const SampleBlock& block)
{
    if (! isOn (P::skipInputTrim))
        applyDecibels (block, getParameter (P::inputTrimDb));

    // Both copies are taken after the trim but before the dry delay, so only the dry signal is
    // held back.
    const auto work = workBuffer.copyOf (block);
    const auto key = keyBuffer.copyOf (block);

    if (getParameter (P::oversampling) > 0.5f)
    {
        // The work signal passes both sections, so the dry one has to wait for the sum of their
        // latencies.
        section1.delayDry (block);
        section2.delayDry (block);
    }

    // Taken after the trim and the delay, so the difference below compares signals with the same
    // level and timing.
    if (isOn (P::deltaOutput))
        dryBuffer.copyOf (block);

    processWet (work, key);
    mix (block, work);

    if (isOn (P::outputPairOn))
        outputPair.process (block);

    applyDecibels (block, getParameter (P::outputGainDb));

    if (isOn (P::deltaOutput))
        block.replaceWithDifferenceOf (dryBuffer.shapedLike (block), block);

    // By now the key has been through its filters, groups and link, so this plays what the
    // dynamics heard. It also overrides the delta output.
    if (isOn (P::listenKey))
        block.copyFrom (key);

    if (isOn (P::invertOutput))
        block.negate();
}

void TapeEngine::processWet (const SampleBlock& work, const SampleBlock& key)
{
    if (isOn (P::invertWork))
        work.negate();

    processBusPair (BusPosition::start, work);
    processBusPair (BusPosition::key, key);
    takeComponent (work);
    section1.process (work);
    filterKey (key);
    processGroups (work, key);
    linkKey (key);
    dynamics.process (work, key);
    processBaseSaturator (work);
    updateDrift();
    processBusPair (BusPosition::afterBaseSaturator, work);
    section2.process (work);
    returnComponent (work);
}

void TapeEngine::processBusPair (BusPosition position, const SampleBlock& block)
{
    // The parameter matches at most one position, so the pair runs at most once in a block and its
    // state follows a single signal.
    if (is (P::busPosition, position))
        busPair.process (block);
}

bool TapeEngine::worksOnOneComponent (const ConstSampleBlock& work) const
{
    return work.getNumChannels() > 1
           && (is (P::midSideMode, MidSideMode::mid) || is (P::midSideMode, MidSideMode::side));
}

/** Puts the mid or the side into both channels, and keeps the other aside. */
void TapeEngine::takeComponent (const SampleBlock& work)
{
    if (! worksOnOneComponent (work))
        return;

    // This buffer has to stay untouched until returnComponent(), which takes the other component
    // from it.
    const auto midSide = midSideBuffer.copyOf (work);
    encodeMidSide (midSide);

    for (const size_t channel : { 0, 1 })
        roundToSingle (channelOf (midSide, channel));

    const auto component = midSide.getSingleChannelBlock (is (P::midSideMode, MidSideMode::mid) ? 0 : 1);

    for (const size_t channel : { 0, 1 })
        work.getSingleChannelBlock (channel).copyFrom (component);
}

void TapeEngine::returnComponent (const SampleBlock& work)
{
    if (! worksOnOneComponent (work))
        return;

    const auto midSide = midSideBuffer.shapedLike (work);

    // With the other component cleared, a processed mid comes out equally in both channels, and a
    // processed side comes out with opposite signs.
    if (is (P::singleComponent, 1))
        midSide.clear();

    // Left 0.8 and right 0.2 give a mid of 0.5 and a side of 0.3. If processing turns the mid into
    // 0.4, decoding gives 0.7 and 0.1.
    midSide.getSingleChannelBlock (is (P::midSideMode, MidSideMode::mid) ? 0 : 1)
        .copyFrom (work.getSingleChannelBlock (0));
    decodeMidSide (work.copyFrom (midSide));
}

void TapeEngine::filterKey (SampleBlock key)
{
    // Below 10 Hz the high-pass is skipped altogether, whichever filter is selected.
    if (getParameter (P::keyHighPassHz) < lowestKeyHighPassHz)
        return;

    if (isOn (P::keySvf))
        keySvf.process (juce::dsp::ProcessContextReplacing (key));
    else
        keyHighPass.process (key);
}

void TapeEngine::processGroups (const SampleBlock& work, const SampleBlock& key)
{
    const std::array signals { work, work, key, key };

    // Each group takes its band before any group changes a signal. In a single loop, the second
    // group on a signal would take its band from what the first had already altered.
    for (size_t i = 0; i < groups.size(); ++i)
        groups[i].copyBand (signals[i]);

    for (size_t i = 0; i < groups.size(); ++i)
        groups[i].process (signals[i]);
}

/** Pulling the channels towards their mean is the same as turning their difference down. */
void TapeEngine::linkKey (const SampleBlock& key) const
{
    if (! isOn (P::keyLink) || key.getNumChannels() != 2)
        return;

    encodeMidSide (key);
    // At 97 percent the difference is multiplied by 0.03, so channels at 1 and 0 become 0.515 and
    // 0.485. At 100 percent they are equal.
    key.getSingleChannelBlock (1).multiplyBy (1.0 - getParameter (P::keyLinkPercent) / 100.0);
    decodeMidSide (key);
}

void TapeEngine::processBaseSaturator (const SampleBlock& work)
{
    const auto cubic = isOn (P::grSaturation);
    const auto drive = getParameter (P::baseDrive) / 100.0;
    // The level is corrected by curve and drive: at 25 percent the cubic one gets -0.475 dB and
    // the sine one 0.025 dB.
    const auto makeUpDb = cubic ? -0.3 - 0.7 * drive : 0.1 - 0.3 * drive;

    (cubic ? baseSaturators.cubic : baseSaturators.sine).process (work);
    applyDecibels (work, makeUpDb);
}

/** Leaves the mix in the dry block. The harmonics and the last stages of the wet path come before it or after it. */
void TapeEngine::mix (const SampleBlock& dry, const SampleBlock& work)
{
    const auto finishesBeforeMix = is (P::busOnWet, 1);
    const double dryShare = getParameter (P::dryShare);

    if (finishesBeforeMix)
        finishWet (work);

    // The two switches are opposites, so the harmonics are added once per block, either to the wet
    // signal alone or to the finished mix.
    if (! isOn (P::harmonicsAfterMix))
        harmonics.addTo (work);

    // A fully wet mix is a plain copy. A dry share of 0.25 instead adds 0.25 of the dry signal to
    // 0.75 of the wet.
    if (dryShare == 0.0)
        dry.copyFrom (work);
    else
        dry.multiplyBy (dryShare).addProductOf (work, 1.0 - dryShare);

    if (isOn (P::harmonicsAfterMix))
        harmonics.addTo (dry);

    // Here the last bus position and the wet gain act on the whole mix, including its dry share
    // and any harmonics added to it.
    if (! finishesBeforeMix)
        finishWet (dry);
}

void TapeEngine::finishWet (const SampleBlock& block)
{
    processBusPair (BusPosition::end, block);
    applyDecibels (block, getParameter (P::wetGainDb));
}
