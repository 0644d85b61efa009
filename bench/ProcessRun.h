#pragma once
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

// Runs a program with extra environment settings (they replace inherited ones of the same name), its
// output thrown away unless asked for.
struct ProcessRun {
    // -1 when it could not be started or did not exit normally.
    int status = -1;
    // Largest resident set in kilobytes, of the program or any child it waited for.
    long peakKilobytes = 0;

    static ProcessRun Start(const std::vector<std::string>& args,
                            const std::vector<std::string>& extraEnvironment) {
        return Wait(Spawn(args, extraEnvironment));
    }

    // Starts it and returns at once: its process id, or -1. Inherited settings named in dropped are
    // left out; its standard output goes to output when one is given.
    static pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnvironment,
                       const std::vector<std::string>& dropped = {}, int output = -1) {
        std::vector<std::string> names = dropped;
        for (const std::string& e : extraEnvironment) names.push_back(e.substr(0, e.find('=')));
        std::vector<char*> argv, envp;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        for (char** e = environ; *e; ++e)
            if (!Named(*e, names)) envp.push_back(*e);
        for (const std::string& e : extraEnvironment) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (output >= 0)
            posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
        else
            posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        return spawned == 0 ? pid : -1;
    }

    static ProcessRun Wait(pid_t pid) {
        ProcessRun run;
        if (pid < 0) return run;
        int raw = 0;
        rusage usage{};
        wait4(pid, &raw, 0, &usage);
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.peakKilobytes = usage.ru_maxrss;
        return run;
    }

private:
    static bool Named(const char* setting, const std::vector<std::string>& names) {
        for (const std::string& n : names)
            if (std::string(setting).rfind(n + "=", 0) == 0) return true;
        return false;
    }
};
