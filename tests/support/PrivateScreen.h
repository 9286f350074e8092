#pragma once

#ifdef __linux__
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

/** A bare X server for this process alone, which it uses in place of the display it was given.

    Tests that run side by side on one display share its keyboard focus, and each of their clicks takes it for itself. A
    window that loses the focus in the middle of a click lets the click go, because its button asks the system where the
    pointer is, and a test's pointer is not the system's. A menu opened while the process has no focus closes at once.
    When the focus moves depends on how the other processes are scheduled, so a busy machine loses such clicks.
*/
class PrivateScreen final
{
public:
    PrivateScreen()
    {
        int channel[2];

        if (pipe2 (channel, O_CLOEXEC) != 0)
            fail ("no pipe for the X server");

        server = fork();

        if (server == 0)
        {
            prctl (PR_SET_PDEATHSIG, SIGKILL); // it ends with the tests, however they end

            if (const auto quiet = open ("/dev/null", O_WRONLY); quiet >= 0)
                dup2 (quiet, STDERR_FILENO);

            // It picks a free display number, and writes it into the pipe once it takes connections.
            const auto displayFd = std::to_string (dup (channel[1]));
            execlp ("Xvfb", "Xvfb", "-displayfd", displayFd.c_str(), "-screen", "0", "2560x1800x24", "-nolisten", "tcp",
                    "-noreset", static_cast<char*> (nullptr));
            _exit (127);
        }

        close (channel[1]);
        std::string number;

        for (char c = 0; read (channel[0], &c, 1) == 1 && c != '\n';)
            number += c;

        close (channel[0]);

        if (server < 0 || number.empty())
            fail ("Xvfb did not start");

        setenv ("DISPLAY", (":" + number).c_str(), 1);
    }

    ~PrivateScreen()
    {
        kill (server, SIGTERM);
        waitpid (server, nullptr, 0);
    }

    PrivateScreen (const PrivateScreen&) = delete;
    PrivateScreen& operator= (const PrivateScreen&) = delete;

private:
    [[noreturn]] static void fail (const char* why)
    {
        std::fprintf (stderr, "%s\n", why);
        std::exit (EXIT_FAILURE);
    }

    pid_t server = -1;
};
#endif
