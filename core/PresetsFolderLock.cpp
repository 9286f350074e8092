#include "core/PresetsFolderLock.h"

namespace
{
// A POSIX file lock belongs to the whole process, so the threads of one host have to take turns as well.
std::timed_mutex threadMutex;

// JUCE locks the file at this path, except on Windows, where the path only names a mutex.
juce::String lockName (const juce::File& presetsFolder)
{
    return presetsFolder.getSiblingFile (".presets.lock").getFullPathName();
}

// File::replaceWithData does not notice a full disk, and would put the stump in place of a good file.
bool writeWhole (const juce::File& file, const juce::MemoryBlock& content)
{
    constexpr size_t unbuffered = 0;
    juce::FileOutputStream stream (file, unbuffered);

    if (! stream.openedOk() || ! stream.write (content.getData(), content.getSize()))
        return false;

    stream.flush();
    return stream.getStatus().wasOk();
}
} // namespace

PresetsFolderLock::PresetsFolderLock (const juce::File& presetsFolder)
    : threadLock (threadMutex, std::defer_lock),
      processLock (lockName (presetsFolder))
{
    // On the steady clock, libstdc++ waits with a call that ThreadSanitizer does not know.
    using Clock = std::chrono::system_clock;
    const auto deadline = Clock::now() + longestWait;

    if (threadLock.try_lock_until (deadline))
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds> (deadline - Clock::now());
        held = processLock.enter (std::max (0, int (left.count())));
    }
}

bool PresetsFolderLock::replace (const juce::File& file, const juce::MemoryBlock& content) const
{
    if (! held || file.isDirectory())
        return false;

    if (juce::MemoryBlock present; file.loadFileAsData (present) && present == content)
        return true;

    const juce::TemporaryFile temporary (file, juce::TemporaryFile::useHiddenFile);

    return file.getParentDirectory().createDirectory().wasOk() && writeWhole (temporary.getFile(), content)
           && temporary.overwriteTargetFileWithTemporary();
}
