#pragma once

#include <juce_core/juce_core.h>

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

/** A program run beside the test, whose standard output and error are collected.

    juce::ChildProcess allocates between the fork and the exec. If another thread holds the allocator's lock at the
    fork, as a sanitizer's may, the child waits for it for ever. posix_spawn does nothing of the kind.
*/
class SpawnedProcess
{
public:
    explicit SpawnedProcess (const juce::StringArray& command)
    {
        int pipeEnds[2];

        if (command.isEmpty() || pipe (pipeEnds) != 0)
            return;

        // Everything that the child is given is made before it exists.
        std::vector<std::string> words;
        std::vector<char*> argv;
        words.reserve (size_t (command.size()));
        argv.reserve (size_t (command.size()) + 1);

        for (const auto& word : command)
            words.push_back (word.toStdString());

        for (auto& word : words)
            argv.push_back (word.data());

        argv.push_back (nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init (&actions);
        posix_spawn_file_actions_adddup2 (&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2 (&actions, pipeEnds[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose (&actions, pipeEnds[0]);
        posix_spawn_file_actions_addclose (&actions, pipeEnds[1]);

        if (posix_spawn (&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            pid = -1;

        posix_spawn_file_actions_destroy (&actions);
        close (pipeEnds[1]);
        output = pipeEnds[0];
    }

    ~SpawnedProcess()
    {
        if (pid > 0 && ! finished)
        {
            kill (pid, SIGKILL);
            waitpid (pid, nullptr, 0);
        }

        if (output >= 0)
            close (output);
    }

    SpawnedProcess (const SpawnedProcess&) = delete;
    SpawnedProcess& operator= (const SpawnedProcess&) = delete;

    bool hasStarted() const noexcept { return pid > 0; }

    /** Waits for the program to end, and returns all that it wrote. */
    juce::String readAllOutput()
    {
        juce::MemoryOutputStream text;
        char buffer[4096];

        for (ssize_t got = 0; output >= 0 && (got = read (output, buffer, sizeof (buffer))) != 0;)
            if (got > 0)
                text.write (buffer, size_t (got));

        finish();
        return text.toString();
    }

    /** Waits for the program to end. -1 if it did not start, or did not exit by itself. */
    int getExitCode()
    {
        finish();
        return WIFEXITED (status) ? WEXITSTATUS (status) : -1;
    }

private:
    void finish()
    {
        if (pid > 0 && ! finished)
            finished = waitpid (pid, &status, 0) == pid;
    }

    pid_t pid = -1;
    int output = -1, status = -1;
    bool finished = false;
};
